/*
 * Samples a smooth curve through control points, storing a position, tangent and normal for each
 * sample. The constructor and the Update overloads check their input, store it and call
 * GenerateSplinePoints, which lets InitializeProperties trim the old samples and then appends the
 * rest segment by segment. Open splines whose points changed keep their unchanged leading samples,
 * which relies on the saved copy of the points and resolution last sampled.
 */
#include "core/catmull_rom.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/math/vec.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {

// Exactly equal, so a kept sample is the one a full rebuild would make (-0 is not 0).
bool sameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Unlike Vec3::normalized, the threshold is on the length itself.
Vec3 normalise(Vec3 v) {
    float length = v.length();
    return length > 1e-5f ? v / length : Vec3{};
}

}  // namespace

CatmullRom::CatmullRom(std::vector<Vec3> points, int res, bool closed) {
    if (points.size() < 3 || res < 2)
        throw std::invalid_argument(
            "Catmull Rom Error: Too few control points or resolution too small");
    controlPoints = std::move(points);
    resolution = res;
    closedLoop = closed;
    GenerateSplinePoints();
}

// Checks come before any member changes, so a throw leaves the spline as it was. An open spline
// accepts a single point here, but that makes no segment and GetPoints then throws.
void CatmullRom::Update(std::vector<Vec3> points) {
    if (points.empty()) throw std::invalid_argument("Invalid control points");
    // A closed spline reads three neighbours per segment.
    if (closedLoop && points.size() < 3) throw std::invalid_argument("Invalid control points");
    // A route being drawn only grows at its end: segment i reads control points i - 1 to
    // i + 2, so the segments before the first changed point, less two, come out the same.
    size_t same = 0;
    // Growing from 6 points to 7 with the first 6 unchanged gives same = 6, so segments 0 to 3
    // stay. Segment 4 is redone: it used to be the last, with its own end tangent and step.
    if (!closedLoop && resolution == sampled_resolution_) {
        const size_t shared = std::min(points.size(), sampled_from_.size());
        while (same < shared && sameBits(points[same], sampled_from_[same])) ++same;
    }
    controlPoints = std::move(points);
    GenerateSplinePoints(same > 2 ? same - 2 : 0);
}

void CatmullRom::Update(int res, bool closed) {
    // The last segment divides by resolution - 1, so a resolution of 1 would divide by zero.
    if (res <= 1) throw std::invalid_argument("Invalid Resolution. Make sure it's >= 1");
    if (closed && controlPoints.size() < 3) throw std::invalid_argument("Invalid control points");
    resolution = res;
    closedLoop = closed;
    GenerateSplinePoints();
}

// Positions are copied at the call, so transforms that move later affect the curve only after
// another Update.
void CatmullRom::Update(const std::vector<const Transform*>& transforms) {
    if (transforms.empty()) throw std::invalid_argument("Invalid control points");
    std::vector<Vec3> points;
    points.reserve(transforms.size());
    for (const Transform* t : transforms) {
        if (!t) throw std::invalid_argument("Invalid control points");
        points.push_back(t->position());
    }
    Update(std::move(points));
}

// The reference is to the live vector; a later Update changes its contents and may invalidate
// iterators into it.
const std::vector<CatmullRomPoint>& CatmullRom::GetPoints() const {
    if (splinePoints.empty()) throw std::logic_error("Spline not Initialized!");
    return splinePoints;
}

bool CatmullRom::ValidatePoints() const {
    if (splinePoints.empty()) throw std::logic_error("Spline not initialized!");
    return true;
}

size_t CatmullRom::InitializeProperties(size_t kept) {
    size_t segments = closedLoop ? controlPoints.size() : controlPoints.size() - 1;
    const size_t res = static_cast<size_t>(std::max(resolution, 1));
    // Limits the kept count to segments that both exist in the new curve and are fully sampled.
    // With resolution 10, keeping 4 segments leaves 40 samples.
    kept = std::min({kept, segments, splinePoints.size() / res});
    splinePoints.erase(splinePoints.begin() + static_cast<std::ptrdiff_t>(kept * res),
                       splinePoints.end());
    splinePoints.reserve(res * segments);
    sampled_from_ = controlPoints;
    sampled_resolution_ = resolution;
    return kept;
}

void CatmullRom::GenerateSplinePoints(size_t kept) {
    const auto& p = controlPoints;
    const size_t count = p.size();
    const size_t segments = closedLoop ? count : count - 1;
    for (size_t i = InitializeProperties(kept); i < segments; ++i) {
        bool closedFinal = closedLoop && i == count - 1;
        Vec3 start = p[i];
        Vec3 end = closedFinal ? p[0] : p[i + 1];
        // Tangents are half the vector between a point's two neighbours. An open end lacks one
        // neighbour, so half the segment itself is used.
        Vec3 m0;
        if (i == 0)
            m0 = closedLoop ? end - p[count - 1] : end - start;
        else
            m0 = end - p[i - 1];
        Vec3 m1;
        if (closedLoop)
            m1 = p[(i + 2) % count] - start;
        else if (i + 2 < count)
            m1 = p[i + 2] - start;
        else
            m1 = end - start;
        m0 = m0 * 0.5f;
        m1 = m1 * 0.5f;
        bool finalSegment = i == segments - 1;
        // Inner segments stop short of t = 1, because the next one starts at that point. At
        // resolution 5 they step by 0.2 up to 0.8, while the last steps by 0.25 and reaches 1.
        float step = 1.0f / static_cast<float>(finalSegment ? resolution - 1 : resolution);
        for (int j = 0; j < resolution; ++j)
            splinePoints.push_back(Evaluate(start, end, m0, m1, static_cast<float>(j) * step));
    }
}

CatmullRomPoint CatmullRom::Evaluate(Vec3 start, Vec3 end, Vec3 m0, Vec3 m1, float t) {
    Vec3 position = CalculatePosition(start, end, m0, m1, t);
    Vec3 tangent = CalculateTangent(start, end, m0, m1, t);
    return {position, tangent, NormalFromTangent(tangent)};
}

// Cubic Hermite blend: t = 0 gives start and t = 1 gives end. At 0.5 the weights are 0.5 for each
// end, 0.125 for m0 and -0.125 for m1.
Vec3 CatmullRom::CalculatePosition(Vec3 start, Vec3 end, Vec3 m0, Vec3 m1, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * start + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * end +
           (t3 - t2) * m1;
}

// The derivative of CalculatePosition, scaled to unit length, or zero where the curve has almost
// no speed, as between coincident points.
Vec3 CatmullRom::CalculateTangent(Vec3 start, Vec3 end, Vec3 m0, Vec3 m1, float t) {
    float t2 = t * t;
    return normalise((6 * t2 - 6 * t) * start + (3 * t2 - 4 * t + 1) * m0 +
                     (-6 * t2 + 6 * t) * end + (3 * t2 - 2 * t) * m1);
}

// Horizontal, at right angles to the tangent and 0.5 long; a vertical or zero tangent gives a zero
// normal.
Vec3 CatmullRom::NormalFromTangent(Vec3 tangent) {
    return normalise(cross(tangent, Vec3::up())) * 0.5f;
}

}  // namespace game
