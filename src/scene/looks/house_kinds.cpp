/*
 * Draws fifteen kinds of small house from flat shapes, picked by number. drawHouseKind looks the
 * number up in a table of functions, and each of those paints its house around x = 0, within about
 * 0.22 of the origin, with y growing upwards. Helpers for walls, doors, windows, domes and gables
 * are shared between them. Later shapes cover earlier ones, so outlines, backgrounds and hidden
 * joints depend on the order of the calls.
 */
#include "scene/looks/house_kinds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace game::scene::looks {

namespace {

using C = Color;
constexpr float kPi = std::numbers::pi_v<float>;
const C kWhite{1, 1, 1, 1};
const C kGlass = C::rgb(150, 210, 245);
const C kGlow = C::rgb(255, 190, 60);
const C kDoor = C::rgb(130, 85, 55);
const C kGreen = C::rgb(70, 150, 70);
const C kRed = C::rgb(215, 55, 55);
const C kGold = C::rgb(250, 200, 60);

// Walls with a darker outline, centred on x = 0 and standing on `base`.
void walls(const Sketch& s, float base, float top, float half, C color) {
    // The edges are turned into a centre and half height: -0.18 and 0.04 give -0.07 and 0.11. The
    // darker rectangle is 0.012 larger on every side and goes first, leaving only its rim in view.
    s.rect({0, (base + top) / 2}, {half + 0.012f, (top - base) / 2 + 0.012f}, shade(color, 0.7f));
    s.rect({0, (base + top) / 2}, {half, (top - base) / 2}, color);
}

// Both vectors describe the door from its centre: `at` is the middle and `half` the distance to
// the edges. The knob sits on the right.
void door(const Sketch& s, Vec2 at, Vec2 half, C color) {
    s.roundedRect(at, half, half.x * 0.5f, color);
    s.circle({at.x + half.x * 0.55f, at.y}, half.x * 0.17f, kGold);
}

void window(const Sketch& s, Vec2 at, float half, C glass = kGlass) {
    s.rect(at, {half + 0.008f, half + 0.008f}, kWhite);
    s.rect(at, {half, half}, glass);
}

// The upper half of an ellipse standing on `base`.
void dome(const Sketch& s, Vec2 base, Vec2 radii, C color) {
    std::array<Vec2, 13> edge;
    for (size_t k = 0; k < edge.size(); ++k) {
        // Thirteen points make twelve steps of 15 degrees, from the right end over the top to the
        // left. Dividing by one less than the count puts the last point exactly on the left end,
        // so the closing edge is the flat base.
        float a = kPi * static_cast<float>(k) / static_cast<float>(edge.size() - 1);
        edge[k] = base + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y};
    }
    s.polygon(edge, color);
}

void gable(const Sketch& s, float eaves, float top, float half, C color) {
    // The dark triangle sticks out 0.03 past the walls at both ends. The lighter one starts 0.012
    // higher and stops 0.02 below the tip, so a dark edge remains all round.
    s.polygon({{-half - 0.03f, eaves}, {half + 0.03f, eaves}, {0, top}}, shade(color, 0.7f));
    s.polygon({{-half, eaves + 0.012f}, {half, eaves + 0.012f}, {0, top - 0.02f}}, color);
}

void cottage(const Sketch& s) {
    // The chimney goes first so that the roof hides its foot: it starts at y = 0.08, while the
    // roof slope at its middle is at about 0.12.
    s.rect({0.07f, 0.13f}, {0.022f, 0.05f}, C::rgb(150, 70, 60));
    walls(s, -0.18f, 0.04f, 0.14f, C::rgb(255, 244, 214));
    gable(s, 0.04f, 0.2f, 0.14f, C::rgb(214, 69, 65));
    door(s, {-0.05f, -0.12f}, {0.035f, 0.06f}, kDoor);
    window(s, {0.07f, -0.06f}, 0.035f);
}

void townhouse(const Sketch& s) {
    walls(s, -0.19f, 0.17f, 0.09f, C::rgb(120, 170, 230));
    // The slab is wider than the walls, 0.11 against 0.09, which gives the flat roof its overhang.
    s.rect({0, 0.19f}, {0.11f, 0.025f}, C::rgb(40, 60, 120));
    for (float y : {0.09f, -0.01f})
        for (float x : {-0.045f, 0.045f}) window(s, {x, y}, 0.025f);
    door(s, {0, -0.13f}, {0.03f, 0.055f}, C::rgb(240, 180, 60));
}

void barn(const Sketch& s) {
    C red = C::rgb(190, 45, 40);
    walls(s, -0.18f, 0.02f, 0.16f, red);
    // The roof slope breaks at x = 0.13 on each side. The white shape is the trim, and the smaller
    // brown one drawn over it leaves a white border.
    s.polygon({{-0.19f, 0.02f}, {0.19f, 0.02f}, {0.13f, 0.12f}, {0, 0.18f}, {-0.13f, 0.12f}},
              kWhite);
    s.polygon({{-0.16f, 0.035f}, {0.16f, 0.035f}, {0.11f, 0.115f}, {0, 0.16f}, {-0.11f, 0.115f}},
              C::rgb(120, 60, 40));
    s.rect({0, -0.1f}, {0.07f, 0.08f}, kWhite);
    s.rect({0, -0.1f}, {0.058f, 0.068f}, shade(red, 0.8f));
    // The braces run corner to corner of the inner panel, whose edges are at -0.1 - 0.068 = -0.168
    // and -0.1 + 0.068 = -0.032. Moving or resizing the panel means changing these ends too.
    s.line({{-0.058f, -0.168f}, {0.058f, -0.032f}}, 0.012f, kWhite);
    s.line({{-0.058f, -0.032f}, {0.058f, -0.168f}}, 0.012f, kWhite);
    window(s, {0, 0.09f}, 0.025f, C::rgb(250, 220, 120));
}

void mushroom(const Sketch& s) {
    s.roundedRect({0, -0.1f}, {0.09f, 0.09f}, 0.03f, C::rgb(250, 240, 220));
    // The cap covers the top of the stem, and the brighter dome over the larger dark one leaves a
    // rim. The spots have to follow both.
    dome(s, {0, -0.03f}, {0.2f, 0.21f}, C::rgb(160, 30, 40));
    dome(s, {0, -0.02f}, {0.185f, 0.19f}, C::rgb(225, 45, 55));
    for (Vec2 spot : {Vec2{-0.1f, 0.07f}, Vec2{0.03f, 0.12f}, Vec2{0.12f, 0.05f}})
        s.circle(spot, 0.025f, kWhite);
    door(s, {0, -0.12f}, {0.035f, 0.055f}, C::rgb(110, 160, 80));
    s.circle({0.055f, -0.07f}, 0.02f, kGlass);
}

void lighthouse(const Sketch& s) {
    s.polygon({{-0.08f, -0.19f}, {0.08f, -0.19f}, {0.05f, 0.11f}, {-0.05f, 0.11f}}, kWhite);
    // The tower narrows by 0.1 for each unit of height, and the stripes narrow with it. The lower
    // one goes from a half width of 0.068 to 0.057, inside the tower's 0.073 and 0.0675.
    for (float y : {-0.12f, 0.0f})
        s.polygon({{-0.075f + (y + 0.19f) * 0.1f, y},
                   {0.075f - (y + 0.19f) * 0.1f, y},
                   {0.07f - (y + 0.25f) * 0.1f, y + 0.055f},
                   {-0.07f + (y + 0.25f) * 0.1f, y + 0.055f}},
                  kRed);
    s.rect({0, 0.14f}, {0.045f, 0.03f}, kGlow);
    s.polygon({{-0.06f, 0.17f}, {0.06f, 0.17f}, {0, 0.22f}}, kRed);
    // Each beam starts as a point at the lamp's edge and widens outwards, half transparent so that
    // the background shows through.
    for (float side : {-1.0f, 1.0f})
        s.polygon({{side * 0.05f, 0.14f}, {side * 0.2f, 0.18f}, {side * 0.2f, 0.1f}},
                  kGlow.withAlpha(0.5f));
    door(s, {0, -0.16f}, {0.025f, 0.035f}, C::rgb(60, 90, 160));
}

void igloo(const Sketch& s) {
    dome(s, {0, -0.18f}, {0.2f, 0.3f}, C::rgb(150, 190, 220));
    dome(s, {0, -0.175f}, {0.185f, 0.285f}, C::rgb(235, 245, 255));
    // Each pair is a height and a half width; the seams get shorter as the dome narrows towards
    // the top.
    for (auto [y, half] :
         std::array<std::pair<float, float>, 3>{{{-0.1f, 0.175f}, {0.0f, 0.15f}, {0.08f, 0.1f}}})
        s.rect({0, y}, {half, 0.005f}, C::rgb(170, 205, 230));
    dome(s, {0.07f, -0.18f}, {0.06f, 0.09f}, C::rgb(150, 190, 220));
    dome(s, {0.07f, -0.18f}, {0.045f, 0.075f}, C::rgb(40, 60, 90));
}

void tent(const Sketch& s) {
    s.polygon({{-0.19f, -0.19f}, {0.19f, -0.19f}, {0, 0.17f}}, C::rgb(240, 200, 120));
    for (float t : {0.3f, 0.55f}) {
        // t is the share of the tent's height, and the sides close in evenly with it, so each band
        // ends on the slope: 0.3 gives y = -0.082 and a half width of 0.133.
        float y = -0.19f + 0.36f * t, half = 0.19f * (1 - t);
        s.rect({0, y}, {half, 0.012f}, C::rgb(200, 80, 50));
    }
    // Drawn after the bands, the opening hides the middle of the lower one.
    s.polygon({{-0.06f, -0.19f}, {0.06f, -0.19f}, {0, 0.0f}}, C::rgb(90, 60, 40));
    for (float side : {-1.0f, 1.0f})
        s.line({{0, 0.14f}, {side * 0.05f, 0.22f}}, 0.012f, C::rgb(130, 85, 55));
    s.polygon({{0.05f, 0.22f}, {0.12f, 0.2f}, {0.05f, 0.18f}}, C::rgb(60, 130, 220));
}

void castle(const Sketch& s) {
    C stone = C::rgb(175, 175, 185);
    walls(s, -0.19f, 0.05f, 0.12f, stone);
    // The blocks start at y = 0.05, the top of the wall, and cover its dark outline where they
    // stand, so they look like one piece with it.
    for (float x : {-0.09f, -0.03f, 0.03f, 0.09f}) s.rect({x, 0.07f}, {0.018f, 0.02f}, stone);
    // The towers reach in to x = 0.105, past the wall's end at 0.12, and are drawn later, so they
    // hide its outer edges.
    for (float side : {-1.0f, 1.0f}) {
        s.rect({side * 0.15f, -0.04f}, {0.045f, 0.15f}, shade(stone, 0.85f));
        s.polygon(
            {{side * 0.15f - 0.055f, 0.11f}, {side * 0.15f + 0.055f, 0.11f}, {side * 0.15f, 0.21f}},
            C::rgb(60, 80, 170));
    }
    s.ellipse({0, -0.13f}, {0.045f, 0.07f}, C::rgb(90, 60, 40));
    // The rectangle squares off the lower part of the ellipse in the same colour, which makes a
    // gate with a round top.
    s.rect({0, -0.17f}, {0.045f, 0.025f}, C::rgb(90, 60, 40));
    window(s, {0, 0.0f}, 0.02f);
}

void windmill(const Sketch& s) {
    s.polygon({{-0.11f, -0.19f}, {0.11f, -0.19f}, {0.06f, 0.06f}, {-0.06f, 0.06f}},
              C::rgb(230, 200, 150));
    s.polygon({{-0.08f, 0.06f}, {0.08f, 0.06f}, {0, 0.12f}}, C::rgb(150, 90, 60));
    Vec2 hub{0, 0.07f};
    for (int k = 0; k < 4; ++k) {
        // Starting at 45 degrees and stepping by 90 sets the four sails in an X.
        float a = kPi / 4 + kPi / 2 * static_cast<float>(k);
        Vec2 dir{std::cos(a), std::sin(a)};
        // The sail's direction turned by a quarter and scaled to half its width; adding and
        // subtracting it gives the two long edges.
        Vec2 side{-dir.y * 0.025f, dir.x * 0.025f};
        Vec2 far = hub + dir * 0.17f, near = hub + dir * 0.03f;
        s.polygon({near + side, far + side, far - side, near - side}, kWhite);
        s.line({hub, far}, 0.008f, C::rgb(120, 80, 50));
    }
    // The hub covers the inner ends of the four spars, so it comes after the loop.
    s.circle(hub, 0.018f, C::rgb(120, 80, 50));
    door(s, {0, -0.15f}, {0.03f, 0.04f}, kDoor);
}

void beachHut(const Sketch& s) {
    walls(s, -0.18f, 0.05f, 0.12f, kWhite);
    // Boards 0.03 wide stand 0.06 apart, so the white wall shows between them in strips of the
    // same width. Their height matches the wall exactly, from -0.18 to 0.05.
    for (float x : {-0.09f, -0.03f, 0.03f, 0.09f})
        s.rect({x, -0.065f}, {0.015f, 0.115f}, C::rgb(40, 190, 200));
    gable(s, 0.05f, 0.17f, 0.13f, C::rgb(250, 220, 60));
    door(s, {0, -0.12f}, {0.035f, 0.06f}, C::rgb(250, 120, 100));
    s.circle({-0.17f, 0.17f}, 0.03f, C::rgb(250, 210, 50));
}

void treehouse(const Sketch& s) {
    s.rect({0, -0.11f}, {0.035f, 0.09f}, C::rgb(130, 85, 55));
    // The leaves lie over the trunk and behind the cabin, which therefore seems to sit inside the
    // crown.
    for (Vec2 leaf : {Vec2{-0.11f, 0.04f}, Vec2{0.11f, 0.05f}, Vec2{0, 0.13f}, Vec2{0, 0.0f}})
        s.circle(leaf, 0.09f, kGreen);
    s.rect({0.02f, 0.02f}, {0.075f, 0.05f}, C::rgb(200, 150, 90));
    s.polygon({{-0.07f, 0.07f}, {0.11f, 0.07f}, {0.02f, 0.13f}}, C::rgb(170, 60, 50));
    window(s, {0.02f, 0.02f}, 0.022f);
    for (float y : {-0.16f, -0.12f, -0.08f, -0.04f})
        s.rect({-0.07f, y}, {0.025f, 0.006f}, C::rgb(170, 120, 70));
}

void bakery(const Sketch& s) {
    walls(s, -0.18f, 0.06f, 0.17f, C::rgb(255, 215, 180));
    s.rect({0, 0.1f}, {0.18f, 0.035f}, C::rgb(110, 70, 50));
    // Six strips of 0.06 fill the awning from -0.18 to 0.18, the width of the board above it. The
    // number of strips, their width and the start have to change together.
    for (int k = 0; k < 6; ++k) {
        float x = -0.15f + 0.06f * static_cast<float>(k);
        s.polygon({{x - 0.03f, 0.06f},
                   {x + 0.03f, 0.06f},
                   {x + 0.03f, 0.0f},
                   {x, -0.02f},
                   {x - 0.03f, 0.0f}},
                  k % 2 ? kWhite : C::rgb(230, 90, 130));
    }
    s.rect({-0.08f, -0.1f}, {0.065f, 0.045f}, kGlass);
    s.circle({-0.08f, -0.1f}, 0.025f, C::rgb(210, 150, 80));
    door(s, {0.09f, -0.12f}, {0.035f, 0.06f}, C::rgb(70, 140, 90));
}

void haunted(const Sketch& s) {
    C wall = C::rgb(90, 60, 120);
    // The corners are uneven, which makes the house lean, so walls() with its upright rectangles
    // cannot draw it. The outline is again a larger, darker shape underneath.
    s.polygon({{-0.15f, -0.19f}, {0.13f, -0.19f}, {0.15f, 0.05f}, {-0.12f, 0.07f}},
              shade(wall, 0.7f));
    s.polygon({{-0.14f, -0.18f}, {0.12f, -0.18f}, {0.14f, 0.04f}, {-0.11f, 0.06f}}, wall);
    s.polygon({{-0.17f, 0.05f}, {0.17f, 0.03f}, {0.05f, 0.22f}}, C::rgb(35, 30, 45));
    window(s, {-0.06f, -0.02f}, 0.028f, kGlow);
    window(s, {0.07f, -0.03f}, 0.028f, kGlow);
    door(s, {0.0f, -0.14f}, {0.03f, 0.05f}, C::rgb(245, 130, 20));
    s.circle({-0.13f, -0.15f}, 0.04f, C::rgb(245, 130, 20));
    s.rect({-0.13f, -0.105f}, {0.007f, 0.012f}, C::rgb(60, 110, 40));
    // The factor mirrors one wing to the other side of x = 0.14, and the circle drawn next covers
    // the point where they meet.
    for (float side : {-1.0f, 1.0f})
        s.polygon({{0.14f, 0.16f}, {0.14f + side * 0.06f, 0.19f}, {0.14f + side * 0.04f, 0.14f}},
                  C::rgb(30, 25, 35));
    s.circle({0.14f, 0.16f}, 0.015f, C::rgb(30, 25, 35));
}

void gingerbread(const Sketch& s) {
    C cake = C::rgb(170, 100, 55);
    walls(s, -0.18f, 0.04f, 0.14f, cake);
    gable(s, 0.04f, 0.2f, 0.15f, kWhite);
    // White blobs along the eaves hide the straight join between roof and wall.
    for (float x : {-0.1f, -0.03f, 0.04f, 0.11f}) s.circle({x, 0.035f}, 0.018f, kWhite);
    for (Vec2 dot : {Vec2{-0.04f, 0.12f}, Vec2{0.03f, 0.09f}, Vec2{0, 0.15f}})
        s.circle(dot, 0.014f, kRed);
    door(s, {0, -0.12f}, {0.04f, 0.06f}, C::rgb(215, 45, 50));
    s.ring({0, -0.07f}, 0.012f, 0.024f, kGreen);
    window(s, {-0.09f, -0.05f}, 0.025f, kGlow);
    window(s, {0.09f, -0.05f}, 0.025f, kGlow);
    s.line({{-0.16f, -0.19f}, {-0.16f, -0.02f}, {-0.14f, 0.01f}, {-0.12f, -0.01f}}, 0.016f, kWhite);
    for (float y : {-0.15f, -0.09f, -0.03f}) s.rect({-0.16f, y}, {0.01f, 0.008f}, kRed);
}

void pagoda(const Sketch& s) {
    C red = C::rgb(200, 30, 40);
    // The storeys leave a gap between y = -0.04 and -0.01, which the lower roof, from -0.05 to
    // 0.01, covers afterwards.
    walls(s, -0.18f, -0.04f, 0.12f, red);
    walls(s, -0.01f, 0.1f, 0.08f, red);
    for (auto [y, half] : std::array<std::pair<float, float>, 2>{{{-0.03f, 0.19f}, {0.11f, 0.14f}}})
        s.polygon({{-half, y - 0.02f},
                   {half, y - 0.02f},
                   {half * 0.6f, y + 0.04f},
                   {-half * 0.6f, y + 0.04f}},
                  kGold);
    s.polygon({{-0.04f, 0.15f}, {0.04f, 0.15f}, {0, 0.22f}}, kGold);
    door(s, {0, -0.13f}, {0.035f, 0.05f}, kGold);
    window(s, {0, 0.045f}, 0.022f, kGlow);
    // Fireworks over the roof, as the New Year baby's sparkler.
    for (auto [at, color] : std::array<std::pair<Vec2, C>, 2>{
             {{{-0.14f, 0.15f}, kGold}, {{0.14f, 0.17f}, C::rgb(240, 90, 200)}}}) {
        s.star(at, 8, 0.012f, 0.045f, 0, color);
        s.circle(at, 0.01f, kWhite);
    }
    for (float x : {-0.16f, 0.16f}) {
        // The cord hangs from the lower roof's edge at -0.05 and ends at -0.08, just inside the
        // lantern's top at -0.075, so no gap shows.
        s.line({{x, -0.05f}, {x, -0.08f}}, 0.006f, kGold);
        s.ellipse({x, -0.11f}, {0.028f, 0.035f}, C::rgb(235, 40, 40));
        s.rect({x, -0.11f}, {0.028f, 0.006f}, kGold);
    }
}

}  // namespace

void drawHouseKind(const Sketch& s, int kind) {
    // The position in this table is the kind's number, so reordering it changes which house each
    // number gives. It needs a function for every kind: a short list would still compile and leave
    // null pointers at the end.
    static constexpr std::array<void (*)(const Sketch&), kHouseKinds> kinds = {
        cottage,  townhouse, barn,      mushroom, lighthouse, igloo,       tent,  castle,
        windmill, beachHut,  treehouse, bakery,   haunted,    gingerbread, pagoda};
    // Numbers past the end start over, so kHouseKinds itself gives the cottage again. The kind has
    // to be 0 or more, because the remainder keeps the sign.
    kinds[static_cast<size_t>(kind % kHouseKinds)](s);
}

}  // namespace game::scene::looks
