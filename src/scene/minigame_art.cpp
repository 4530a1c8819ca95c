/*
 * Turns design coordinates into painter calls and builds small props from them. A Pen works out
 * its scale and origin once, clips to its rectangle for as long as it lives, and sends each shape
 * through the same mapping. The props keep no state: each takes a foot point and a size, offsets
 * its parts from that point and paints them back to front, so the order of calls inside a prop
 * decides what hides what. Since y grows downwards, negative offsets rise from the foot.
 */
#include "scene/minigame_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/painter_shapes.h"

namespace game::scene::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kInk = Color::rgb(60, 50, 60);
const Color kWood = Color::rgb(170, 110, 60);
const Color kSkin = Color::rgb(250, 214, 180);
const Color kSnow = Color::rgb(246, 250, 255);

// The offset is added as given, so callers multiply it by the prop's size themselves.
Vec2 off(Vec2 a, float x, float y) {
    return {a.x + x, a.y + y};
}

}  // namespace

Pen::Pen(platform::Painter& painter, platform::Rect rect, Vec2 design, Vec2 design_origin)
    : painter_(painter) {
    // The larger ratio makes the design cover the rectangle, with the excess cut off. A 540 by 960
    // design in a 100 by 100 square gets max(0.185, 0.104) = 0.185 and is about 178 high, so 39
    // are lost at the top and at the bottom. Both design sizes must be non-zero.
    scale_ = std::max(rect.w / design.x, rect.h / design.y);
    // Half the difference in size centres the design. Taking off the scaled design_origin then
    // puts that point at the top left of the covered area, so a window cut from a larger picture
    // can keep the picture's coordinates.
    origin_ = {rect.x + (rect.w - design.x * scale_) / 2 - design_origin.x * scale_,
               rect.y + (rect.h - design.y * scale_) / 2 - design_origin.y * scale_};
    // Paired with the popClip in the destructor. Copying is deleted, so one pen pops just once;
    // pens on the same painter must end in the reverse order of their making.
    painter_.pushClip(rect);
}

Pen::~Pen() {
    painter_.popClip();
}

void Pen::rect(Vec2 top_left, Vec2 size, Color c) const {
    Vec2 a = at(top_left);
    platform::fillRect(painter_, {a.x, a.y, len(size.x), len(size.y)}, c);
}

void Pen::roundRect(Vec2 top_left, Vec2 size, float radius, Color c) const {
    Vec2 a = at(top_left);
    platform::fillRoundedRect(painter_, {a.x, a.y, len(size.x), len(size.y)}, len(radius), c);
}

void Pen::circle(Vec2 centre, float radius, Color c) const {
    platform::fillCircle(painter_, at(centre), len(radius), c);
}

void Pen::ellipse(Vec2 centre, Vec2 radii, Color c, float angle) const {
    platform::fillEllipse(painter_, at(centre), {len(radii.x), len(radii.y)}, c, angle);
}

// The corners are filled as one convex shape, so a concave outline has to be split into several
// calls, as the snow on the cottage roof is.
void Pen::poly(std::initializer_list<Vec2> corners, Color c) const {
    std::vector<Vec2> points;
    for (Vec2 v : corners) points.push_back(at(v));
    platform::fillConvex(painter_, points, c);
}

void Pen::line(std::initializer_list<Vec2> points, float width, Color c) const {
    line(std::vector<Vec2>(points), width, c);
}

void Pen::line(const std::vector<Vec2>& points, float width, Color c) const {
    std::vector<Vec2> screen;
    for (Vec2 v : points) screen.push_back(at(v));
    platform::strokePolyline(painter_, screen, len(width), c);
}

// Darkens by scaling the three colour channels and leaves alpha alone. Nothing is clamped, so a
// factor above 1 can push a channel past 1.
Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Gives `a` at t = 0 and `b` at t = 1, alpha included: mixing a see-through colour with opaque
// white also makes it more opaque.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The trunk reaches 70 up and the lowest middle puff comes down to 58, so the crown hides the
// trunk's end. The top puffs make the tree about 190 high at size 1.
void tree(const Pen& p, Vec2 f, float s, Color leaves) {
    p.rect(off(f, -9 * s, -70 * s), {18 * s, 70 * s}, kWood);
    const Vec2 puffs[] = {{-34, -92}, {30, -96}, {0, -126}, {-20, -150}, {22, -146}, {0, -98}};
    // The index picks one of three shades, 0.85, 0.90 or 0.95, so that overlapping puffs stay
    // distinct.
    for (size_t i = 0; i < std::size(puffs); ++i)
        p.circle(off(f, puffs[i].x * s, puffs[i].y * s), 40 * s,
                 shade(leaves, 0.85f + 0.05f * static_cast<float>(i % 3)));
    for (Vec2 a : {Vec2{-30, -110}, Vec2{18, -132}, Vec2{26, -94}})
        p.circle(off(f, a.x * s, a.y * s), 5 * s, Color::rgb(230, 70, 70));
}

void pine(const Pen& p, Vec2 f, float s, bool snowy) {
    const Color green = Color::rgb(40, 110, 80);
    p.rect(off(f, -7 * s, -24 * s), {14 * s, 24 * s}, kWood);
    // Three tiers from the bottom up, each narrower and drawn over the one below. The first spans
    // 20 to 90 above the foot with a half width of 56, the second 58 to 128 with 44, the third 96
    // to 166 with 32.
    for (int i = 0; i < 3; ++i) {
        float y = -20 - 38 * static_cast<float>(i);
        float w = 56 - 12 * static_cast<float>(i);
        p.poly({off(f, -w * s, y * s), off(f, w * s, y * s), off(f, 0, (y - 70) * s)},
               shade(green, 1 - 0.08f * static_cast<float>(i)));
        // The cap shares the tier's tip and begins 40 of its 70 units up, where the tier's half
        // width is 3/7 of w, about 0.43. Using 0.45 lets the snow overhang slightly: 25.2 against
        // 24 on the lowest tier.
        if (snowy)
            p.poly({off(f, -w * 0.45f * s, (y - 40) * s), off(f, w * 0.45f * s, (y - 40) * s),
                    off(f, 0, (y - 70) * s)},
                   kSnow);
    }
}

// The faint ground shadow comes first so that the leaves stand on it. The bush is 70 high at size
// 1.
void bush(const Pen& p, Vec2 f, float s, Color leaves) {
    p.ellipse(off(f, 0, -4 * s), {52 * s, 10 * s}, Color{0, 0, 0, 0.12f});
    p.circle(off(f, -28 * s, -24 * s), 26 * s, shade(leaves, 0.85f));
    p.circle(off(f, 28 * s, -24 * s), 26 * s, shade(leaves, 0.85f));
    p.circle(off(f, 0, -38 * s), 32 * s, leaves);
    p.circle(off(f, -12 * s, -48 * s), 10 * s, mix(leaves, Color{1, 1, 1, 1}, 0.25f));
}

void flowers(const Pen& p, Vec2 f, float s, Color petals) {
    for (int i = 0; i < 5; ++i) {
        float x = (-32 + 16 * static_cast<float>(i)) * s;
        // Heights alternate between 22 and 30, so the five heads do not form a straight row.
        float h = (22 + 8 * static_cast<float>(i % 2)) * s;
        p.line({off(f, x, 0), off(f, x, -h)}, 3 * s, Color::rgb(60, 140, 60));
        // Five petals 72 degrees apart round the stem's end; the yellow centre follows them to
        // cover the place where they meet.
        for (int k = 0; k < 5; ++k) {
            float a = 2 * kPi * static_cast<float>(k) / 5;
            p.circle(off(f, x + 5 * s * std::cos(a), -h + 5 * s * std::sin(a)), 4 * s, petals);
        }
        p.circle(off(f, x, -h), 3 * s, Color::rgb(250, 220, 60));
    }
}

void bench(const Pen& p, Vec2 f, float s) {
    const Color slat = Color::rgb(196, 120, 60);
    p.rect(off(f, -56 * s, -30 * s), {8 * s, 30 * s}, kInk);
    p.rect(off(f, 48 * s, -30 * s), {8 * s, 30 * s}, kInk);
    for (int i = 0; i < 2; ++i)
        p.roundRect(off(f, -64 * s, (-40 - 18 * static_cast<float>(i)) * s), {128 * s, 12 * s},
                    4 * s, shade(slat, 1 - 0.1f * static_cast<float>(i)));
    p.roundRect(off(f, -64 * s, -86 * s), {128 * s, 12 * s}, 4 * s, shade(slat, 0.85f));
    // The seat spans 34 to 24 above the foot and is drawn last, over the lowest back slat and the
    // tops of the legs, so the parts join without a gap.
    p.roundRect(off(f, -64 * s, -34 * s), {128 * s, 10 * s}, 4 * s, slat);
}

// Placed by its knot, not by a foot: the string hangs 60 below `k` and the balloon rises above it.
// The ellipse ends 1 unit above the knot, so the two seem tied together.
void balloon(const Pen& p, Vec2 k, float s, Color c) {
    p.line({k, off(k, 6 * s, 30 * s), off(k, -2 * s, 60 * s)}, 1.5f * s, kInk);
    p.ellipse(off(k, 0, -20 * s), {15 * s, 19 * s}, c);
    p.circle(off(k, -5 * s, -27 * s), 4 * s, mix(c, Color{1, 1, 1, 1}, 0.6f));
}

void duck(const Pen& p, Vec2 f, float s) {
    const Color yellow = Color::rgb(255, 214, 40);
    p.ellipse(off(f, 0, -10 * s), {18 * s, 11 * s}, yellow);
    p.circle(off(f, 12 * s, -24 * s), 9 * s, yellow);
    p.poly({off(f, 20 * s, -26 * s), off(f, 30 * s, -23 * s), off(f, 20 * s, -20 * s)},
           Color::rgb(250, 140, 40));
    p.circle(off(f, 14 * s, -27 * s), 1.8f * s, kInk);
}

// The hair goes over the head and ends about 43 above the foot. The eyes, centred at 41 with a
// radius of 1.8, just clear its edge; moved higher they would be painted on the hair.
void doll(const Pen& p, Vec2 f, float s, Color dress) {
    p.poly({off(f, -16 * s, 0), off(f, 16 * s, 0), off(f, 8 * s, -30 * s), off(f, -8 * s, -30 * s)},
           dress);
    p.circle(off(f, 0, -40 * s), 13 * s, kSkin);
    p.ellipse(off(f, 0, -50 * s), {14 * s, 7 * s}, Color::rgb(150, 90, 40));
    p.circle(off(f, -4.5f * s, -41 * s), 1.8f * s, kInk);
    p.circle(off(f, 4.5f * s, -41 * s), 1.8f * s, kInk);
}

// The ears come before the head, which hides their inner parts, and the muzzle comes before the
// nose that lies on it.
void teddy(const Pen& p, Vec2 f, float s, Color fur) {
    Color light = mix(fur, Color{1, 1, 1, 1}, 0.35f);
    p.ellipse(off(f, 0, -20 * s), {20 * s, 22 * s}, fur);
    p.ellipse(off(f, 0, -18 * s), {11 * s, 13 * s}, light);
    p.circle(off(f, -15 * s, -58 * s), 8 * s, fur);
    p.circle(off(f, 15 * s, -58 * s), 8 * s, fur);
    p.circle(off(f, 0, -48 * s), 17 * s, fur);
    p.ellipse(off(f, 0, -43 * s), {8 * s, 6 * s}, light);
    p.circle(off(f, 0, -45 * s), 2.5f * s, kInk);
    p.circle(off(f, -6 * s, -52 * s), 2 * s, kInk);
    p.circle(off(f, 6 * s, -52 * s), 2 * s, kInk);
}

void block(const Pen& p, Vec2 f, float s, Color c) {
    p.roundRect(off(f, -22 * s, -44 * s), {44 * s, 44 * s}, 5 * s, c);
    p.roundRect(off(f, -14 * s, -36 * s), {28 * s, 28 * s}, 4 * s, mix(c, Color{1, 1, 1, 1}, 0.4f));
    p.circle(off(f, 0, -22 * s), 7 * s, shade(c, 0.8f));
}

void ball(const Pen& p, Vec2 f, float s, Color a, Color b) {
    // Raised by its own radius so that the ball rests on the foot point.
    Vec2 c = off(f, 0, -22 * s);
    p.circle(c, 22 * s, a);
    // The stripe's long radius equals the ball's, so it reaches the rim when tilted without
    // sticking out.
    p.ellipse(c, {22 * s, 8 * s}, b, 0.5f);
    p.circle(off(c, -8 * s, -8 * s), 5 * s, Color{1, 1, 1, 0.6f});
}

void toyBox(const Pen& p, Vec2 f, float s) {
    const Color red = Color::rgb(220, 70, 70);
    p.roundRect(off(f, -70 * s, -80 * s), {140 * s, 80 * s}, 8 * s, red);
    p.rect(off(f, -70 * s, -80 * s), {140 * s, 14 * s}, shade(red, 0.8f));
    p.circle(off(f, -30 * s, -40 * s), 14 * s, Color::rgb(250, 210, 60));
    p.poly({off(f, 30 * s, -56 * s), off(f, 44 * s, -28 * s), off(f, 16 * s, -28 * s)},
           Color::rgb(80, 170, 240));
}

void umbrella(const Pen& p, Vec2 f, float s, Color a, Color b) {
    p.line({f, off(f, 0, -130 * s)}, 5 * s, Color::rgb(240, 240, 240));
    // Six wedges fan out from the top of the pole, 30 degrees each. Angles from pi to 2 pi have a
    // negative sine, which points up here; adding 20 lets the ends droop 20 below the hub while
    // the middle rises 20 above it. The first wedge takes `b`, then the colours alternate.
    for (int i = 0; i < 6; ++i) {
        float a0 = kPi + kPi * static_cast<float>(i) / 6;
        float a1 = kPi + kPi * static_cast<float>(i + 1) / 6;
        Vec2 top = off(f, 0, -130 * s);
        p.poly({top, off(top, 84 * s * std::cos(a0), 40 * s * std::sin(a0) + 20 * s),
                off(top, 84 * s * std::cos(a1), 40 * s * std::sin(a1) + 20 * s)},
               i % 2 ? a : b);
    }
}

void sandcastle(const Pen& p, Vec2 f, float s) {
    const Color sand = Color::rgb(232, 190, 120);
    const Color dark = shade(sand, 0.85f);
    p.rect(off(f, -60 * s, -50 * s), {120 * s, 50 * s}, sand);
    p.rect(off(f, -60 * s, -80 * s), {30 * s, 30 * s}, dark);
    p.rect(off(f, 30 * s, -80 * s), {30 * s, 30 * s}, dark);
    p.rect(off(f, -22 * s, -96 * s), {44 * s, 46 * s}, sand);
    // One list serves three towers: the x test picks out the middle one (-22, -7 and 8), whose
    // battlements start at 106, ten above its top at 96. The others start at 90, on towers 80
    // high. A new x has to fall on the right side of the test.
    for (float x : {-60.0f, -45.0f, 30.0f, 45.0f, -22.0f, -7.0f, 8.0f})
        p.rect(off(f, x * s, (x > -25 && x < 20 ? -106 : -90) * s), {10 * s, 10 * s}, dark);
    p.roundRect(off(f, -12 * s, -28 * s), {24 * s, 28 * s}, 10 * s, shade(sand, 0.65f));
    p.line({off(f, 0, -96 * s), off(f, 0, -126 * s)}, 2 * s, kInk);
    p.poly({off(f, 0, -126 * s), off(f, 20 * s, -119 * s), off(f, 0, -112 * s)},
           Color::rgb(230, 60, 60));
}

void rock(const Pen& p, Vec2 f, float s) {
    const Color grey = Color::rgb(140, 140, 150);
    p.ellipse(off(f, -18 * s, -26 * s), {40 * s, 28 * s}, shade(grey, 0.9f));
    p.ellipse(off(f, 22 * s, -20 * s), {34 * s, 22 * s}, grey);
    p.ellipse(off(f, -26 * s, -38 * s), {14 * s, 8 * s}, mix(grey, Color{1, 1, 1, 1}, 0.3f));
}

void palm(const Pen& p, Vec2 f, float s) {
    const Color trunk = Color::rgb(160, 110, 60);
    std::vector<Vec2> stem;
    // Squaring t bends the trunk more towards the top: halfway up it has leaned 7.5 of its 30
    // units. The leaves grow from the last point, so changing the curve moves the crown with it.
    for (int i = 0; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8;
        stem.push_back(off(f, 30 * s * t * t, -200 * s * t));
    }
    p.line(stem, 16 * s, trunk);
    Vec2 top = stem.back();
    const Color leaf = Color::rgb(50, 150, 70);
    for (int i = 0; i < 6; ++i) {
        // Six leaves spread from due left to due right in steps of 36 degrees. The middle point
        // lies higher than the tip, so each leaf arches: the leftmost passes 5 above the crown and
        // ends 30 below it.
        float a = -kPi + kPi * static_cast<float>(i) / 5;
        Vec2 tip = off(top, 90 * s * std::cos(a), 50 * s * std::sin(a) + 30 * s);
        Vec2 mid = off(top, 50 * s * std::cos(a), 40 * s * std::sin(a) - 5 * s);
        p.line({top, mid, tip}, 12 * s, shade(leaf, 0.85f + 0.05f * static_cast<float>(i % 3)));
    }
    p.circle(off(top, -6 * s, 6 * s), 7 * s, Color::rgb(110, 70, 40));
    p.circle(off(top, 8 * s, 8 * s), 7 * s, Color::rgb(110, 70, 40));
}

void shell(const Pen& p, Vec2 f, float s, Color c) {
    p.ellipse(off(f, 0, -8 * s), {12 * s, 9 * s}, c);
    for (int i = -1; i <= 1; ++i)
        p.line({off(f, 0, -1 * s), off(f, static_cast<float>(i) * 7 * s, -14 * s)}, 1.5f * s,
               shade(c, 0.75f));
}

void crate(const Pen& p, Vec2 f, float s, Color fruit) {
    // The fruit is painted before the crate, whose front, starting at 58, covers the lower part of
    // the pieces centred at 62 and 68, so they look heaped inside.
    for (int i = 0; i < 6; ++i)
        p.circle(off(f, (-36 + 14 * static_cast<float>(i)) * s,
                     (-62 - 6 * static_cast<float>(i % 2)) * s),
                 11 * s, shade(fruit, 0.9f + 0.05f * static_cast<float>(i % 3)));
    p.rect(off(f, -48 * s, -58 * s), {96 * s, 58 * s}, kWood);
    for (int i = 0; i < 3; ++i)
        p.rect(off(f, -48 * s, (-52 + 18 * static_cast<float>(i)) * s), {96 * s, 4 * s},
               shade(kWood, 0.75f));
    p.rect(off(f, -48 * s, -58 * s), {8 * s, 58 * s}, shade(kWood, 0.8f));
    p.rect(off(f, 40 * s, -58 * s), {8 * s, 58 * s}, shade(kWood, 0.8f));
}

void barrel(const Pen& p, Vec2 f, float s) {
    const Color wood = Color::rgb(150, 90, 50);
    p.roundRect(off(f, -30 * s, -84 * s), {60 * s, 84 * s}, 18 * s, wood);
    p.rect(off(f, -30 * s, -70 * s), {60 * s, 6 * s}, kInk);
    p.rect(off(f, -30 * s, -20 * s), {60 * s, 6 * s}, kInk);
    p.rect(off(f, -8 * s, -84 * s), {5 * s, 84 * s}, shade(wood, 0.8f));
}

void lamp(const Pen& p, Vec2 f, float s) {
    p.rect(off(f, -4 * s, -170 * s), {8 * s, 170 * s}, Color::rgb(50, 56, 70));
    p.roundRect(off(f, -14 * s, -196 * s), {28 * s, 30 * s}, 6 * s, Color::rgb(50, 56, 70));
    p.roundRect(off(f, -9 * s, -191 * s), {18 * s, 20 * s}, 4 * s, Color::rgb(255, 230, 140));
}

void snowman(const Pen& p, Vec2 f, float s, Color scarf) {
    p.circle(off(f, 0, -26 * s), 28 * s, kSnow);
    p.circle(off(f, 0, -70 * s), 20 * s, kSnow);
    // The head and body overlap between 50 and 54 above the foot; the scarf, from 56 down to 49,
    // covers that join.
    p.rect(off(f, -18 * s, -56 * s), {36 * s, 7 * s}, scarf);
    p.circle(off(f, -7 * s, -74 * s), 2.5f * s, kInk);
    p.circle(off(f, 7 * s, -74 * s), 2.5f * s, kInk);
    p.poly({off(f, 0, -69 * s), off(f, 14 * s, -66 * s), off(f, 0, -64 * s)},
           Color::rgb(250, 140, 40));
    p.rect(off(f, -16 * s, -94 * s), {32 * s, 6 * s}, kInk);
    p.rect(off(f, -11 * s, -114 * s), {22 * s, 20 * s}, kInk);
    p.line({off(f, -26 * s, -40 * s), off(f, -48 * s, -60 * s)}, 3 * s, kWood);
    p.line({off(f, 26 * s, -40 * s), off(f, 48 * s, -58 * s)}, 3 * s, kWood);
}

void snowdrift(const Pen& p, Vec2 f, float s) {
    p.ellipse(off(f, -30 * s, -16 * s), {46 * s, 24 * s}, Color::rgb(226, 236, 250));
    p.ellipse(off(f, 26 * s, -20 * s), {50 * s, 30 * s}, kSnow);
    // Wide and flat, this goes last to merge the bases of the two mounds.
    p.ellipse(off(f, 0, -6 * s), {80 * s, 14 * s}, kSnow);
}

// The roof starts 4 below the top of the wall and overhangs it by 16 on both sides, so no gap
// shows at the eaves.
void cottage(const Pen& p, Vec2 f, float s, Color wall, bool snowy) {
    p.rect(off(f, -70 * s, -100 * s), {140 * s, 100 * s}, wall);
    p.poly({off(f, -86 * s, -96 * s), off(f, 86 * s, -96 * s), off(f, 0, -170 * s)},
           Color::rgb(170, 60, 50));
    // The snow is one quad per slope, because the whole band would be an upside-down V, which is
    // not convex.
    if (snowy)
        p.poly({off(f, -86 * s, -96 * s), off(f, -60 * s, -104 * s), off(f, 0, -158 * s),
                off(f, 0, -170 * s)},
               kSnow);
    if (snowy)
        p.poly({off(f, 86 * s, -96 * s), off(f, 60 * s, -104 * s), off(f, 0, -158 * s),
                off(f, 0, -170 * s)},
               kSnow);
    p.roundRect(off(f, -16 * s, -56 * s), {32 * s, 56 * s}, 6 * s, Color::rgb(120, 70, 40));
    for (float x : {-54.0f, 28.0f}) {
        p.rect(off(f, x * s, -80 * s), {26 * s, 26 * s}, Color::rgb(255, 220, 120));
        p.rect(off(f, (x + 11) * s, -80 * s), {4 * s, 26 * s}, shade(wall, 0.7f));
    }
}

}  // namespace game::scene::art
