#pragma once

#include <initializer_list>
#include <span>

#include "platform/math/vec.h"
#include "platform/render/color.h"
#include "platform/render/look.h"

namespace game::scene::looks {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

// Drawing on a flat picture that lies in one plane of an object: plane points are given in
// the object's local units along two of its local axes, so every shape follows the object's
// position, turn, scale and mirroring. Seen from the board camera the mapping is affine, so
// it is measured once per look.
class Sketch {
  public:
    // `right` and `ahead` are the local axes of the picture's x and y; by default the board
    // plane with the object's forward pointing up the picture.
    explicit Sketch(const platform::LookContext& ctx, Vec3 right = {1, 0, 0},
                    Vec3 ahead = {0, 0, 1});

    Vec2 at(Vec2 p) const { return origin_ + right_ * p.x + ahead_ * p.y; }
    // Screen pixels covered by one plane unit (the mean of both axes).
    float pixels() const { return pixels_; }
    platform::Painter& painter() const { return painter_; }

    // Corners in order, either winding.
    void polygon(std::span<const Vec2> corners, Color color) const;
    void polygon(std::initializer_list<Vec2> corners, Color color) const {
        polygon(std::span<const Vec2>(corners.begin(), corners.size()), color);
    }
    void rect(Vec2 centre, Vec2 half, Color color) const;
    void roundedRect(Vec2 centre, Vec2 half, float radius, Color color) const;
    void circle(Vec2 centre, float radius, Color color) const;
    // Radii along axes turned by `angle` radians (counter-clockwise in the picture).
    void ellipse(Vec2 centre, Vec2 radii, Color color, float angle = 0) const;
    void ring(Vec2 centre, float inner, float outer, Color color) const;
    // A thick line with round ends; `width` in plane units.
    void line(std::span<const Vec2> points, float width, Color color) const;
    void line(std::initializer_list<Vec2> points, float width, Color color) const {
        line(std::span<const Vec2>(points.begin(), points.size()), width, color);
    }
    // A star of `points` spikes between the two radii.
    void star(Vec2 centre, int points, float inner, float outer, float turn, Color color) const;

  private:
    // Pieces for a full circle of this plane radius: round on screen, never costly.
    int segments(float radius) const;

    platform::Painter& painter_;
    Vec2 origin_, right_, ahead_;
    float pixels_ = 0;
};

// Colour helpers: darker, lighter towards white, and a blend.
Color shade(Color c, float factor);
Color tint(Color c, float amount);
Color mix(Color a, Color b, float t);

}  // namespace game::scene::looks
