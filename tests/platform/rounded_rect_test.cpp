// Rounded boxes and pills are one fan of triangles: each point inside is covered exactly
// once, so a translucent widget shows no darker seam and no rasterizer finds a gap.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/painter_shapes.h"

namespace platform {
namespace {

// Stands in for a real painter and keeps the triangles it is given, so a rounded box can be
// checked as geometry without drawing a pixel. The test fills one box into a new keeper, walks a
// fine grid of points over and around it, and asks cover how many triangles hold each point. No
// point may lie strictly inside two triangles or outside the box, and the straight parts must have
// no holes. Text and clips are ignored because the check does not need them.
class TriangleKeeper final : public Painter {
  public:
    Vec2 size() const override { return {540, 960}; }
    void fillTriangles(std::span<const Vec2> vertices, Color) override {
        triangles.insert(triangles.end(), vertices.begin(), vertices.end());
    }
    void drawText(std::string_view, Vec2, float, Color, TextAlign) override {}
    Vec2 measureText(std::string_view, float h) override { return {h, h}; }
    void pushClip(Rect) override {}
    void popClip() override {}

    // How many triangles hold the point strictly inside, or inside or on an edge.
    int cover(Vec2 p, bool edges = false) const {
        int n = 0;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // Twice the signed area of the triangle u, v, p; its sign tells on which side of the
            // edge p lies. Three equal signs mean inside, so the triangles may wind either way.
            auto side = [&](Vec2 u, Vec2 v) {
                return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            };
            float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
            // The strict count needs more than 0.001 on each side, so a point on an edge shared by
            // two triangles belongs to neither. The loose count accepts down to -0.001, so both
            // hold it.
            const float e = edges ? -1e-3f : 1e-3f;
            if ((d0 > e && d1 > e && d2 > e) || (d0 < -e && d1 < -e && d2 < -e)) ++n;
        }
        return n;
    }
    std::vector<Vec2> triangles;
};

struct BoxCase {
    const char* what;
    Rect rect;
    float radius;
};

TEST(RoundedRect, CoversEveryInsidePointOnceAndNothingOutside) {
    const BoxCase cases[] = {
        {"coin counter pill", {20.3f, 18.0f, 150, 52}, 26},
        {"caption button pill", {170, 700.5f, 200, 70}, 35},
        {"upright pill", {10, 10, 40, 120}, 20},
        {"panel with small corners", {30, 200, 480, 520}, 48},
        {"circle", {100, 100, 60, 60}, 30},
    };
    for (const BoxCase& c : cases) {
        TriangleKeeper painter;
        fillRoundedRect(painter, c.rect, c.radius, Color{});
        int twice = 0, missed = 0, outside = 0;
        // The grid starts 2 pixels outside the box, and its step of 0.37 takes two or three
        // samples per pixel along each axis.
        for (float y = c.rect.y - 2; y < c.rect.y + c.rect.h + 2; y += 0.37f)
            for (float x = c.rect.x - 2; x < c.rect.x + c.rect.w + 2; x += 0.37f) {
                int n = painter.cover({x, y});
                if (n > 1) ++twice;
                bool in_box = x > c.rect.x && x < c.rect.x + c.rect.w && y > c.rect.y &&
                              y < c.rect.y + c.rect.h;
                if (n > 0 && !in_box) ++outside;
                // Well inside the straight parts: away from the corners' curves.
                bool in_cross =
                    (x > c.rect.x + c.radius + 0.5f && x < c.rect.x + c.rect.w - c.radius - 0.5f &&
                     y > c.rect.y + 0.5f && y < c.rect.y + c.rect.h - 0.5f) ||
                    (y > c.rect.y + c.radius + 0.5f && y < c.rect.y + c.rect.h - c.radius - 0.5f &&
                     x > c.rect.x + 0.5f && x < c.rect.x + c.rect.w - 0.5f);
                // Uses the loose count, or a point on a seam between two triangles would pass for
                // a hole. The corners are left out because a fan of straight edges only
                // approximates their curve. For the first pill the horizontal limits are 20.3 +
                // 26.5 = 46.8 and 170.3 - 26.5 = 143.8.
                if (in_cross && painter.cover({x, y}, true) == 0) ++missed;
            }
        EXPECT_EQ(twice, 0) << c.what << ": points covered twice";
        EXPECT_EQ(missed, 0) << c.what << ": points left uncovered";
        EXPECT_EQ(outside, 0) << c.what << ": points covered outside the box";
    }
}

}  // namespace
}  // namespace platform
