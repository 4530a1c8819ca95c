/*
 * Builds every shape as a flat list of triangle corners and hands the list to the painter in a
 * single fillTriangles call. Curves take their number of pieces from circleSegments, and lists of
 * varying length grow in buffers borrowed through ScratchPoints, which go back when the function
 * returns. Shapes without any area return before the painter is called. Angles run clockwise on
 * screen because y grows downwards.
 */
#include "platform/render/painter_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/scratch_points.h"

namespace platform {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

void addTriangle(std::vector<Vec2>& out, Vec2 a, Vec2 b, Vec2 c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// A fan of `segments` triangles around `centre` from angle `from` to `to`, through points at
// `radii` along axes turned by `angle`.
void addArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float angle, float from, float to,
            int segments) {
    // The turn of the axes is the same for every point, so its sine and cosine are taken once; `t`
    // runs round the ellipse before that turn is applied.
    float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](float t) {
        Vec2 p{std::cos(t) * radii.x, std::sin(t) * radii.y};
        return Vec2{centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c};
    };
    Vec2 previous = at(from);
    for (int i = 1; i <= segments; ++i) {
        // Each angle is worked out from `i` rather than by adding a step, so rounding errors do
        // not build up towards `to`.
        Vec2 next = at(from + (to - from) * static_cast<float>(i) / static_cast<float>(segments));
        addTriangle(out, centre, previous, next);
        previous = next;
    }
}

void addDisc(std::vector<Vec2>& out, Vec2 centre, float radius) {
    addArc(out, centre, {radius, radius}, 0, 0, kTwoPi, circleSegments(radius));
}

// The corners must follow the outline in order, since the quad is split along the line from `a` to
// `c`.
void addQuad(std::vector<Vec2>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    addTriangle(out, a, b, c);
    addTriangle(out, a, c, d);
}

}  // namespace

int circleSegments(float radius) {
    // About one segment per four pixels of circumference keeps edges smooth without waste.
    float pieces = std::ceil(kTwoPi * std::max(radius, 0.0f) / 4.0f);
    // Radius 10 gives 62.8 / 4, rounded up to 16 pieces. Radius 5 would give 8 and is raised to
    // 12; radius 100 would give 158 and is held at 96.
    return static_cast<int>(std::clamp(pieces, 12.0f, 96.0f));
}

void fillConvex(Painter& painter, std::span<const Vec2> polygon, Color color) {
    if (polygon.size() < 3) return;
    ScratchPoints triangles;
    // A fan from the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. On a
    // concave outline such a fan could spill outside the shape.
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        addTriangle(*triangles, polygon[0], polygon[i], polygon[i + 1]);
    painter.fillTriangles(*triangles, color);
}

void fillRect(Painter& painter, Rect rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const Vec2 corners[] = {
        {rect.x, rect.y}, {rect.x + rect.w, rect.y},          {rect.x + rect.w, rect.y + rect.h},
        {rect.x, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    painter.fillTriangles(corners, color);
}

void fillRoundedRect(Painter& painter, Rect rect, float radius, Color color) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // The radius is held to half the shorter side: a 100 by 40 box asked for radius 30 gets 20 and
    // becomes a pill. A negative radius becomes 0 and takes the plain rectangle path.
    float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (r <= 0.0f) {
        fillRect(painter, rect, color);
        return;
    }
    // One fan from the centre through the outline: every triangle shares its edges exactly
    // with its neighbours, so no rasterizer leaves a hairline between pieces or blends a
    // translucent colour twice where pieces would overlap.
    float left = rect.x + r, top = rect.y + r, right = rect.x + rect.w - r,
          bottom = rect.y + rect.h - r;
    int segments = std::max(3, circleSegments(r) / 4);
    float quarter = kTwoPi / 4.0f;
    // The order must match the angles below: the first quarter turn goes from right to down, which
    // is the bottom right corner, and the others follow clockwise.
    const Vec2 centres[] = {{right, bottom}, {left, bottom}, {left, top}, {right, top}};
    ScratchPoints outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segments; ++i) {
            float t = quarter * (static_cast<float>(corner) +
                                 static_cast<float>(i) / static_cast<float>(segments));
            Vec2 p{centres[corner].x + std::cos(t) * r, centres[corner].y + std::sin(t) * r};
            // A pill's two half circles meet on its centre line; the point is there once.
            if (!outline->empty() && (p - outline->back()).length() < 1e-4f) continue;
            outline->push_back(p);
        }
    // When the height is exactly twice `r`, the last point falls on the first. It is dropped so
    // that the closing triangle is not an empty sliver.
    if ((outline->front() - outline->back()).length() < 1e-4f) outline->pop_back();
    Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    ScratchPoints triangles;
    // The modulo joins the last outline point back to the first and closes the shape.
    for (size_t i = 0; i < outline->size(); ++i)
        addTriangle(*triangles, centre, (*outline)[i], (*outline)[(i + 1) % outline->size()]);
    painter.fillTriangles(*triangles, color);
}

void fillCircle(Painter& painter, Vec2 centre, float radius, Color color) {
    if (radius <= 0) return;
    ScratchPoints triangles;
    addDisc(*triangles, centre, radius);
    painter.fillTriangles(*triangles, color);
}

void fillEllipse(Painter& painter, Vec2 centre, Vec2 radii, Color color, float angle) {
    if (radii.x <= 0 || radii.y <= 0) return;
    ScratchPoints triangles;
    addArc(*triangles, centre, radii, angle, 0, kTwoPi, circleSegments(std::max(radii.x, radii.y)));
    painter.fillTriangles(*triangles, color);
}

void fillRing(Painter& painter, Vec2 centre, float inner_radius, float outer_radius, Color color) {
    // A stroke wider than the circle gives a negative inner radius: radius 2 with width 6 asks for
    // -1 to 5. Holding it at 0 fills the whole disc.
    float inner = std::max(inner_radius, 0.0f);
    if (outer_radius <= inner) return;
    int segments = circleSegments(outer_radius);
    ScratchPoints triangles;
    auto point = [&](float radius, int i) {
        float t = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec2{centre.x + std::cos(t) * radius, centre.y + std::sin(t) * radius};
    };
    for (int i = 0; i < segments; ++i)
        addQuad(*triangles, point(inner, i), point(outer_radius, i), point(outer_radius, i + 1),
                point(inner, i + 1));
    painter.fillTriangles(*triangles, color);
}

void strokeCircle(Painter& painter, Vec2 centre, float radius, float width, Color color) {
    fillRing(painter, centre, radius - width * 0.5f, radius + width * 0.5f, color);
}

void strokePolyline(Painter& painter, std::span<const Vec2> points, float width, Color color) {
    if (points.empty() || width <= 0) return;
    float half = width * 0.5f;
    ScratchPoints triangles;
    // A disc on every point makes the joins and both caps round.
    addDisc(*triangles, points[0], half);
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        Vec2 d = b - a;
        float length = d.length();
        // Points this close give no usable direction, and the division by `length` below would
        // blow up for equal points.
        if (length <= 1e-4f) continue;
        // `n` is perpendicular to the segment and half the width long: for d = (10, 0) and width 4
        // it is (0, 2), so the quad reaches 2 pixels to either side.
        Vec2 n{-d.y / length * half, d.x / length * half};
        addQuad(*triangles, a + n, b + n, b - n, a - n);
        addDisc(*triangles, b, half);
    }
    painter.fillTriangles(*triangles, color);
}

}  // namespace platform
