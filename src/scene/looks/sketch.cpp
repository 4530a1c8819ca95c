/*
 * Turns shapes given in sketch units into screen points for the painter. The constructor projects
 * the origin and two axes once; at() then places points, while pixels_ converts lengths such as
 * stroke widths and radii. Rectangles and ellipses end up in polygon, which fills convex outlines,
 * whereas ring and star are not convex and build triangle lists instead. Colours without alpha
 * draw nothing. The free functions at the end do the colour arithmetic.
 */
#include "scene/looks/sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/painter_shapes.h"
#include "platform/render/scratch_points.h"

namespace game::scene::looks {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kMinSegments = 8;
constexpr int kMaxSegments = 28;

// Unit circle points, made once for every piece count a look may ask for.
const std::vector<Vec2>& unitCircle(int pieces) {
    // Built on the first call and shared from then on. Entries 0 to 7 stay empty, and the clamp on
    // return keeps them from being handed out.
    static const auto tables = [] {
        std::array<std::vector<Vec2>, kMaxSegments + 1> t;
        for (int n = kMinSegments; n <= kMaxSegments; ++n)
            for (int i = 0; i < n; ++i) {
                float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
                t[static_cast<size_t>(n)].push_back({std::cos(a), std::sin(a)});
            }
        return t;
    }();
    return tables[static_cast<size_t>(std::clamp(pieces, kMinSegments, kMaxSegments))];
}

}  // namespace

Sketch::Sketch(const platform::LookContext& ctx, Vec3 right, Vec3 ahead) : painter_(ctx.painter) {
    origin_ = ctx.toScreen({0, 0, 0});
    // Subtracting the projected origin leaves the screen offset of each axis alone, without the
    // object's position.
    right_ = ctx.toScreen(right) - origin_;
    ahead_ = ctx.toScreen(ahead) - origin_;
    // One average scale serves both directions: axes of 90 and 70 pixels give 80. Stroke widths
    // and piece counts are therefore approximate when the two differ.
    pixels_ = (right_.length() + ahead_.length()) / 2;
}

int Sketch::segments(float radius) const {
    return std::clamp(platform::circleSegments(radius * pixels_), kMinSegments, kMaxSegments);
}

void Sketch::polygon(std::span<const Vec2> corners, Color color) const {
    // Fewer than three corners enclose no area. The corners must form a convex outline, since
    // fillConvex gets them as they are.
    if (corners.size() < 3 || color.a <= 0) return;
    platform::ScratchPoints screen;
    for (Vec2 p : corners) screen->push_back(at(p));
    platform::fillConvex(painter_, *screen, color);
}

void Sketch::rect(Vec2 c, Vec2 h, Color color) const {
    polygon({{c.x - h.x, c.y - h.y},
             {c.x + h.x, c.y - h.y},
             {c.x + h.x, c.y + h.y},
             {c.x - h.x, c.y + h.y}},
            color);
}

void Sketch::roundedRect(Vec2 c, Vec2 h, float radius, Color color) const {
    // A radius above the smaller half size would push the corner centres past each other, so it is
    // cut to that, which gives fully round ends.
    radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    // Rounding of less than a pixel would not be seen, so four corners do.
    if (radius * pixels_ < 1.0f) return rect(c, h, color);
    // The piece count is rounded down to a multiple of 4 so that each corner gets a whole quarter
    // of the circle: 14 becomes 12, with 3 pieces to a corner.
    const auto& circle = unitCircle(std::max(kMinSegments, segments(radius) / 4 * 4));
    size_t quarter = circle.size() / 4;
    platform::ScratchPoints corners;
    const Vec2 centres[] = {{c.x + h.x - radius, c.y + h.y - radius},
                            {c.x - h.x + radius, c.y + h.y - radius},
                            {c.x - h.x + radius, c.y - h.y + radius},
                            {c.x + h.x - radius, c.y - h.y + radius}};
    for (size_t k = 0; k < 4; ++k)
        for (size_t i = 0; i <= quarter; ++i) {
            // Each quarter includes both its end points, so 12 pieces give 16 corners, and the
            // straight sides appear between one quarter's end and the next one's start. The
            // remainder wraps the last index back to point 0.
            Vec2 u = circle[(k * quarter + i) % circle.size()];
            corners->push_back(centres[k] + u * radius);
        }
    polygon(*corners, color);
}

void Sketch::circle(Vec2 centre, float radius, Color color) const {
    ellipse(centre, {radius, radius}, color);
}

void Sketch::ellipse(Vec2 c, Vec2 radii, Color color, float angle) const {
    if (color.a <= 0) return;
    float cs = std::cos(angle), sn = std::sin(angle);
    platform::ScratchPoints corners;
    // The larger radius sets the piece count, so a long thin ellipse is still smooth. Points are
    // stretched first and turned afterwards; the other order would skew the shape.
    for (Vec2 u : unitCircle(segments(std::max(radii.x, radii.y)))) {
        Vec2 p{u.x * radii.x, u.y * radii.y};
        corners->push_back({c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs});
    }
    polygon(*corners, color);
}

void Sketch::ring(Vec2 c, float inner, float outer, Color color) const {
    if (color.a <= 0 || outer <= inner) return;
    const auto& circle = unitCircle(segments(outer));
    platform::ScratchPoints triangles;
    for (size_t i = 0; i < circle.size(); ++i) {
        // The remainder joins the last piece to the first and closes the ring.
        Vec2 a = circle[i], b = circle[(i + 1) % circle.size()];
        Vec2 ai = at(c + a * inner), ao = at(c + a * outer);
        Vec2 bi = at(c + b * inner), bo = at(c + b * outer);
        // Two triangles fill the strip between the inner and outer edge of one piece, so 28 pieces
        // give 56 triangles.
        triangles->insert(triangles->end(), {ai, ao, bo, ai, bo, bi});
    }
    painter_.fillTriangles(*triangles, color);
}

void Sketch::line(std::span<const Vec2> points, float width, Color color) const {
    if (points.empty() || color.a <= 0) return;
    platform::ScratchPoints screen;
    for (Vec2 p : points) screen->push_back(at(p));
    platform::strokePolyline(painter_, *screen, width * pixels_, color);
}

void Sketch::star(Vec2 c, int points, float inner, float outer, float turn, Color color) const {
    if (color.a <= 0 || points < 2) return;
    platform::ScratchPoints triangles;
    // Even corners are tips and odd ones notches, spaced half a turn divided by points. With 4
    // points that is 45 degrees, and corner 8 lands on corner 0 again, so the fan closes without a
    // special case.
    auto corner = [&](int i) {
        float a =
            turn + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        return at({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    };
    Vec2 centre = at(c);
    for (int i = 0; i < points * 2; ++i)
        triangles->insert(triangles->end(), {centre, corner(i), corner(i + 1)});
    painter_.fillTriangles(*triangles, color);
}

Color shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Color tint(Color c, float amount) {
    // White is given the colour's own alpha, so mixing towards it leaves the transparency
    // unchanged.
    return mix(c, {1, 1, 1, c.a}, amount);
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace game::scene::looks
