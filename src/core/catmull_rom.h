#pragma once

#include <vector>

#include "core/engine_types.h"
#include "platform/math/vec.h"

namespace game {

struct CatmullRomPoint {
    Vec3 position;
    Vec3 tangent;  // unit length, or zero where the curve stops
    Vec3 normal;   // tangent x up, length 0.5, or zero for a vertical or zero tangent

    CatmullRomPoint(Vec3 position, Vec3 tangent, Vec3 normal)
        : position(position), tangent(tangent), normal(normal) {}
};

// A uniform Catmull-Rom spline through control points, sampled `resolution` times per
// segment. Segment i starts on control point i; only the last segment also samples its end.
// Refused arguments throw std::invalid_argument before anything changes.
class CatmullRom {
  public:
    CatmullRom(std::vector<Vec3> controlPoints, int resolution, bool closedLoop);

    // New control points; one point gives no samples, two give one segment. Only the
    // segments the change reaches are evaluated again.
    void Update(std::vector<Vec3> controlPoints);
    void Update(int resolution, bool closedLoop);
    // The world positions of the transforms become the control points.
    void Update(const std::vector<const Transform*>& controlPoints);

    // The samples; throws when there are none.
    const std::vector<CatmullRomPoint>& GetPoints() const;
    bool ValidatePoints() const;

    int resolution;
    bool closedLoop;
    std::vector<CatmullRomPoint> splinePoints;
    std::vector<Vec3> controlPoints;

  private:
    // Keeps the samples of the first `kept` segments as they are (fewer if there are not
    // that many) and returns how many it kept.
    size_t InitializeProperties(size_t kept);
    void GenerateSplinePoints(size_t kept = 0);
    static CatmullRomPoint Evaluate(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t);
    static Vec3 CalculatePosition(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t);
    static Vec3 CalculateTangent(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t);
    static Vec3 NormalFromTangent(Vec3 tangent);

    // What the samples were made from, which may differ from the public fields.
    std::vector<Vec3> sampled_from_;
    int sampled_resolution_ = 0;
};

}  // namespace game
