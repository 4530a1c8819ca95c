#pragma once

// Drawing the minigame's pictures: a pen over a design space of its own, and the props the
// maps are built from, so a hiding place's cover is the same prop the map shows elsewhere.
#include <initializer_list>
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/color.h"
#include "platform/render/painter.h"

namespace game::scene::art {

using platform::Color;
using platform::Vec2;

// Draws in design units (origin top left, y down) scaled uniformly to cover the painter's
// rectangle, centred and clipped to it: a map drawn into a square list thumbnail shows its
// middle. The rectangle shows the design from `design_origin` on, so a piece of a picture
// is drawn with the picture's own coordinates.
class Pen {
  public:
    Pen(platform::Painter& painter, platform::Rect rect, Vec2 design, Vec2 design_origin = {});
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    Vec2 at(Vec2 p) const { return {origin_.x + p.x * scale_, origin_.y + p.y * scale_}; }
    float len(float v) const { return v * scale_; }

    void rect(Vec2 top_left, Vec2 size, Color c) const;
    void roundRect(Vec2 top_left, Vec2 size, float radius, Color c) const;
    void circle(Vec2 centre, float radius, Color c) const;
    void ellipse(Vec2 centre, Vec2 radii, Color c, float angle = 0) const;
    void poly(std::initializer_list<Vec2> corners, Color c) const;
    void line(std::initializer_list<Vec2> points, float width, Color c) const;
    void line(const std::vector<Vec2>& points, float width, Color c) const;

  private:
    platform::Painter& painter_;
    Vec2 origin_;
    float scale_ = 1;
};

Color shade(Color c, float f);
Color mix(Color a, Color b, float t);

// Props, each placed by the middle of its foot and sized by `s` (1 is its usual size on a
// map). Look-alikes of the baby (dolls, teddies, snowmen) are drawn with the same pen.
void tree(const Pen& p, Vec2 foot, float s, Color leaves);
void pine(const Pen& p, Vec2 foot, float s, bool snowy);
void bush(const Pen& p, Vec2 foot, float s, Color leaves);
void flowers(const Pen& p, Vec2 foot, float s, Color petals);
void bench(const Pen& p, Vec2 foot, float s);
void balloon(const Pen& p, Vec2 knot, float s, Color c);
void duck(const Pen& p, Vec2 foot, float s);
void doll(const Pen& p, Vec2 foot, float s, Color dress);
void teddy(const Pen& p, Vec2 foot, float s, Color fur);
void block(const Pen& p, Vec2 foot, float s, Color c);
void ball(const Pen& p, Vec2 foot, float s, Color a, Color b);
void toyBox(const Pen& p, Vec2 foot, float s);
void umbrella(const Pen& p, Vec2 foot, float s, Color a, Color b);
void sandcastle(const Pen& p, Vec2 foot, float s);
void rock(const Pen& p, Vec2 foot, float s);
void palm(const Pen& p, Vec2 foot, float s);
void shell(const Pen& p, Vec2 foot, float s, Color c);
void crate(const Pen& p, Vec2 foot, float s, Color fruit);
void barrel(const Pen& p, Vec2 foot, float s);
void lamp(const Pen& p, Vec2 foot, float s);
void snowman(const Pen& p, Vec2 foot, float s, Color scarf);
void snowdrift(const Pen& p, Vec2 foot, float s);
void cottage(const Pen& p, Vec2 foot, float s, Color wall, bool snowy);

}  // namespace game::scene::art
