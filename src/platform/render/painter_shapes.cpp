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

// The points of an ellipse of `radii` along axes turned by `angle`, from angle `from`
// to `to` in `segments` steps, both ends included.
void addArcPoints(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float angle, float from,
                  float to, int segments) {
    float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i <= segments; ++i) {
        float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 p{std::cos(t) * radii.x, std::sin(t) * radii.y};
        out.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
    }
}

// A convex polygon cut into horizontal slices, walking down both sides from its top
// corner. A software rasterizer scans each triangle's whole bounding box: a slice's box is
// about one slice high, where a fan's boxes each reach across the shape. Every pixel is
// still covered once, since the triangles share their edges exactly. Two triangles making
// an upright rectangle would be drawn by SDL's software renderer as a rectangle, whose
// edges it rounds otherwise than a triangle's (a gap or a doubled row beside the next
// slice): such a slice is cut in four about its middle.
void addConvex(std::vector<Vec2>& out, std::span<const Vec2> polygon) {
    const size_t n = polygon.size();
    if (n < 3) return;
    size_t top = 0;
    for (size_t i = 1; i < n; ++i)
        if (polygon[i].y < polygon[top].y) top = i;
    auto next = [n](size_t i) { return (i + 1) % n; };
    auto previous = [n](size_t i) { return (i + n - 1) % n; };
    // `a` walks forwards and `b` backwards; the edge between them is the slice's top.
    size_t a = top, b = top, left = n - 1;
    if (polygon[next(top)].y == polygon[top].y) {
        a = next(top);
        --left;
    } else if (polygon[previous(top)].y == polygon[top].y) {
        b = previous(top);
        --left;
    } else {
        addTriangle(out, polygon[top], polygon[next(top)], polygon[previous(top)]);
        a = next(top);
        b = previous(top);
        left -= 2;
    }
    while (left > 0) {
        const size_t na = next(a), nb = previous(b);
        const Vec2 pa = polygon[a], pb = polygon[b], qa = polygon[na], qb = polygon[nb];
        if (left >= 2 && pa.y == pb.y && qa.y == qb.y && pa.x == qa.x && pb.x == qb.x) {
            const Vec2 middle{(pa.x + pb.x) * 0.5f, (pa.y + qa.y) * 0.5f};
            addTriangle(out, pb, pa, middle);
            addTriangle(out, pa, qa, middle);
            addTriangle(out, qa, qb, middle);
            addTriangle(out, qb, pb, middle);
            a = na;
            b = nb;
            left -= 2;
            continue;
        }
        if (qa.y <= qb.y) {
            addTriangle(out, pa, qa, pb);
            a = na;
        } else {
            addTriangle(out, pb, pa, qb);
            b = nb;
        }
        --left;
    }
}

bool isConvex(std::span<const Vec2> polygon) {
    bool turns_left = false, turns_right = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()],
             c = polygon[(i + 2) % polygon.size()];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        turns_left |= cross > 0;
        turns_right |= cross < 0;
    }
    return !(turns_left && turns_right);
}

void addEllipse(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float angle, int segments) {
    ScratchPoints outline;
    addArcPoints(*outline, centre, radii, angle, 0, kTwoPi, segments);
    outline->pop_back();  // the first point again
    addConvex(out, *outline);
}

void addDisc(std::vector<Vec2>& out, Vec2 centre, float radius) {
    addEllipse(out, centre, {radius, radius}, 0, circleSegments(radius));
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
    // Four corners make two triangles whichever way they are cut; a shape that is not
    // convex after all keeps the fan from its first corner it has always been drawn with.
    if (polygon.size() > 4 && isConvex(polygon)) {
        addConvex(*triangles, polygon);
    } else {
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            addTriangle(*triangles, polygon[0], polygon[i], polygon[i + 1]);
    }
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
    float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (r <= 0.0f) {
        fillRect(painter, rect, color);
        return;
    }
    // One convex outline cut into triangles that share their edges exactly, so no
    // rasterizer leaves a hairline between pieces or blends a translucent colour twice where
    // pieces would overlap.
    float left = rect.x + r, top = rect.y + r, right = rect.x + rect.w - r,
          bottom = rect.y + rect.h - r;
    int segments = std::max(3, circleSegments(r) / 4);
    float quarter = kTwoPi / 4.0f;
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
    if ((outline->front() - outline->back()).length() < 1e-4f) outline->pop_back();
    ScratchPoints triangles;
    addConvex(*triangles, *outline);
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
    addEllipse(*triangles, centre, radii, angle, circleSegments(std::max(radii.x, radii.y)));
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
