// The screen pictures: panels, buttons and icons, each drawn from shapes into its box in
// the tint it is given, so one picture serves every colour.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/painter_shapes.h"
#include "platform/ui/sprites.h"
#include "scene/sprite_unit.h"
#include "scene/ui_build.h"

namespace game::scene::ui {

namespace {

using platform::Color;
using platform::Painter;
using platform::Rect;

constexpr float kPi = std::numbers::pi_v<float>;

// Scales the colour channels and leaves alpha alone, so a see-through tint stays as see-through. A
// factor below 1 darkens: the button lips use 0.78.
Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Points on an arc of the unit square, angles in radians clockwise from the right.
std::vector<Vec2> arc(const Unit& u, Vec2 centre, float radius, float from, float to) {
    // Both ends are included, so the result has steps + 1 points, never fewer than five. Angles
    // run clockwise because y grows downward: going from pi to 2 pi passes over the top of the
    // circle.
    std::vector<Vec2> points;
    // The count depends on the drawn radius and not on the sweep, so a short arc gets as many
    // points as a long one of the same size.
    int steps = std::max(4, platform::circleSegments(u.len(radius)) / 2);
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(u.at(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)));
    }
    return points;
}

void triangle(Painter& p, Vec2 a, Vec2 b, Vec2 c, Color color) {
    Vec2 corners[] = {a, b, c};
    platform::fillConvex(p, corners, color);
}

void slash(Painter& p, const Unit& u, Color color) {
    Vec2 line[] = {u.at(0.12f, 0.12f), u.at(0.88f, 0.88f)};
    platform::strokePolyline(p, line, u.len(0.11f), color);
}

void speaker(Painter& p, const Unit& u, Color c) {
    platform::fillRect(p, u.rect(0.1f, 0.36f, 0.18f, 0.28f), c);
    // The cone starts at 0.26, inside the box that ends at 0.28, so the two shapes overlap and no
    // seam shows between them.
    Vec2 cone[] = {u.at(0.26f, 0.36f), u.at(0.5f, 0.14f), u.at(0.5f, 0.86f), u.at(0.26f, 0.64f)};
    platform::fillConvex(p, cone, c);
}

void note(Painter& p, const Unit& u, Color c) {
    platform::fillEllipse(p, u.at(0.3f, 0.76f), {u.len(0.13f), u.len(0.1f)}, c);
    platform::fillEllipse(p, u.at(0.72f, 0.68f), {u.len(0.13f), u.len(0.1f)}, c);
    Vec2 left[] = {u.at(0.41f, 0.76f), u.at(0.41f, 0.2f)};
    Vec2 right[] = {u.at(0.83f, 0.68f), u.at(0.83f, 0.12f)};
    platform::strokePolyline(p, left, u.len(0.07f), c);
    platform::strokePolyline(p, right, u.len(0.07f), c);
    // The beam's upper corners are the tops of the two stems. Both heads and both stems differ by
    // 0.08 in height, which gives the beam its slant; move one stem and these corners must move
    // with it.
    Vec2 beam[] = {u.at(0.41f, 0.2f), u.at(0.83f, 0.12f), u.at(0.83f, 0.26f), u.at(0.41f, 0.34f)};
    platform::fillConvex(p, beam, c);
}

void phone(Painter& p, const Unit& u, Color c) {
    platform::fillRoundedRect(p, u.rect(0.34f, 0.14f, 0.32f, 0.72f), u.len(0.06f), c);
}

void waves(Painter& p, const Unit& u, Color c) {
    // One zigzag on each side of the phone. With its swing of 0.06 and half its stroke, the left
    // one ends near 0.265, clear of the phone's edge at 0.34.
    for (float x : {0.18f, 0.82f}) {
        Vec2 zig[] = {u.at(x, 0.3f), u.at(x - 0.06f, 0.4f), u.at(x + 0.06f, 0.5f),
                      u.at(x - 0.06f, 0.6f), u.at(x, 0.7f)};
        platform::strokePolyline(p, zig, u.len(0.05f), c);
    }
}

// A five-pointed star, fanned from its centre; it is star-shaped about it, so the fan
// covers it exactly.
void star(Painter& p, const Unit& u, float outer, Color c) {
    constexpr int kPoints = 5;
    // The centre sits below the middle because the lower tips reach down only cos 36 degrees,
    // about 0.81 of the radius. With outer 0.48 the star spans roughly 0.06 to 0.93, almost even
    // margins.
    Vec2 centre = u.at(0.5f, 0.54f);
    // Fixed arrays: the level screen draws ten of these every frame.
    std::array<Vec2, 2 * kPoints> rim;
    for (size_t i = 0; i < rim.size(); ++i) {
        // Starts straight up and steps 36 degrees at a time. Even indices are the tips and odd
        // ones the notches, at 0.45 of the outer radius.
        float a = -kPi / 2 + kPi * static_cast<float>(i) / kPoints;
        float r = u.len(i % 2 == 0 ? outer : outer * 0.45f);
        rim[i] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    }
    std::array<Vec2, 3 * rim.size()> triangles;
    for (size_t i = 0; i < rim.size(); ++i) {
        triangles[3 * i] = centre;
        triangles[3 * i + 1] = rim[i];
        // The remainder closes the star: the last triangle joins rim[9] back to rim[0].
        triangles[3 * i + 2] = rim[(i + 1) % rim.size()];
    }
    p.fillTriangles(triangles, c);
}

}  // namespace

// Paper confetti raining over the whole rectangle: each piece falls at its own pace,
// swaying and tumbling, and comes round again from the top.
void confetti(Painter& p, Rect r, double now) {
    // Keeps no state between frames: every position is worked out from `now` and the piece's
    // number, so the same time gives the same picture.
    const Color colours[] = {Color::rgb(230, 97, 1), Color::rgb(94, 60, 153),
                             Color::rgb(27, 158, 119), Color::rgb(230, 171, 2),
                             Color::rgb(240, 90, 140)};
    constexpr int kPieces = 48;
    float t = static_cast<float>(now);
    // Sizes and sway scale with the width: in a rectangle 540 wide one unit is 1, in one 1080 wide
    // it is 2.
    float unit = r.w / 540.0f;
    for (int i = 0; i < kPieces; ++i) {
        // A fixed scatter from the piece's number, so each frame follows on from the last.
        float a = std::fmod(static_cast<float>(i) * 0.6180339f, 1.0f);
        float b = std::fmod(static_cast<float>(i) * 0.4142135f, 1.0f);
        // The fraction of the way down, from 0 up to 1. A piece gains 0.12 to 0.25 per unit of
        // time, by its b, and starts at a, so the pieces are already spread over the height at
        // time 0.
        float fall = std::fmod(t * (0.12f + 0.13f * b) + a, 1.0f);
        float x = r.x + r.w * a + 20 * unit * std::sin(t * 2.0f + 7.0f * b);
        // The path runs from 20 units above the rectangle to 20 below it. A piece reaches at most
        // 7 units from its middle, so the jump back to the top happens wholly outside the
        // rectangle.
        float y = r.y - 20 * unit + (r.h + 40 * unit) * fall;
        // Stands for the turn of the paper, from 0 edge-on to 1 face-on. The height below goes
        // from 4 to 14 units, and y is moved up by half of it so the piece tumbles about its
        // middle.
        float tumble = std::abs(std::sin(t * (3.0f + 2.0f * a) + 5.0f * b));
        platform::fillRect(
            p, {x - 6 * unit, y - (2 + 5 * tumble) * unit, 12 * unit, (4 + 10 * tumble) * unit},
            colours[i % 5]);
    }
}

// Registers each picture under the name that the screen builders pass to `picture` and
// `iconButton`, so renaming one here means changing those strings too.
void addScreenSprites(platform::Sprites& sprites) {
    addChestSprites(sprites);
    addShopSprites(sprites);
    addLobbySprites(sprites);
    sprites.add("confetti", [](Painter& p, Rect r, Color) {
        platform::Engine* engine = platform::Engine::current();
        // With no engine running the time is 0, and the confetti is drawn as a still scatter.
        confetti(p, r, engine ? engine->time().time() : 0.0);
    });
    sprites.add("panel", [](Painter& p, Rect r, Color c) {
        platform::fillRoundedRect(p, r, std::min(r.w, r.h) * 0.1f, c);
    });
    sprites.add("pill", [](Painter& p, Rect r, Color c) {
        platform::fillRoundedRect(p, r, std::min(r.w, r.h) / 2, c);
    });
    // A pill with a darker lip along its bottom edge, so it looks pressable.
    sprites.add("button", [](Painter& p, Rect r, Color c) {
        float radius = std::min(r.w, r.h) / 2;
        platform::fillRoundedRect(p, r, radius, shade(c, 0.78f));
        // The face covers the upper nine tenths and leaves the darker shape showing below: a
        // button 88 high gets a lip of 8.8.
        platform::fillRoundedRect(p, {r.x, r.y, r.w, r.h * 0.9f}, radius * 0.95f, c);
    });
    sprites.add("round", [](Painter& p, Rect r, Color c) {
        float radius = std::min(r.w, r.h) / 2;
        Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        platform::fillCircle(p, centre, radius, shade(c, 0.78f));
        // Raised by 0.06 of the radius and shrunk to 0.94, the face touches the rim's top exactly
        // and leaves 0.12 of the radius as a lip at the bottom.
        platform::fillCircle(p, {centre.x, centre.y - radius * 0.06f}, radius * 0.94f, c);
    });
    // Ignores the tint, so a coin looks the same wherever it is used; callers pass white.
    sprites.add("coin", [](Painter& p, Rect r, Color) {
        Unit u(r);
        platform::fillCircle(p, u.at(0.5f, 0.5f), u.len(0.48f), Color::rgb(214, 150, 20));
        platform::fillCircle(p, u.at(0.5f, 0.5f), u.len(0.4f), Color::rgb(255, 204, 40));
        platform::fillRect(p, u.rect(0.44f, 0.26f, 0.12f, 0.48f), Color::rgb(214, 150, 20));
    });
    // The level progress row: a won level fills a star, a level to go shows a faint one.
    sprites.add("star_empty", [](Painter& p, Rect r, Color c) {
        // Both layers multiply in the tint's alpha, so fading the tint fades the whole star. The
        // outer size matches the filled star's, and swapping the two does not change the outline.
        star(p, Unit(r), 0.48f, Color::rgb(30, 36, 60, 0.4f * c.a));
        star(p, Unit(r), 0.36f, c.withAlpha(c.a * 0.45f));
    });
    sprites.add("star_filled", [](Painter& p, Rect r, Color) {
        star(p, Unit(r), 0.48f, Color::rgb(214, 150, 20));
        star(p, Unit(r), 0.38f, Color::rgb(255, 214, 60));
    });
    sprites.add("lock", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        // The shackle is the top half of a circle, ending at x 0.3 and 0.7. The legs carry on from
        // there to 0.5, just inside the body that starts at 0.48, so no gap opens.
        platform::strokePolyline(p, arc(u, {0.5f, 0.42f}, 0.2f, kPi, 2 * kPi), u.len(0.09f), c);
        Vec2 legs[] = {u.at(0.3f, 0.42f), u.at(0.3f, 0.5f)};
        Vec2 legs2[] = {u.at(0.7f, 0.42f), u.at(0.7f, 0.5f)};
        platform::strokePolyline(p, legs, u.len(0.09f), c);
        platform::strokePolyline(p, legs2, u.len(0.09f), c);
        platform::fillRoundedRect(p, u.rect(0.18f, 0.48f, 0.64f, 0.44f), u.len(0.08f), c);
    });
    sprites.add("play", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        triangle(p, u.at(0.28f, 0.18f), u.at(0.84f, 0.5f), u.at(0.28f, 0.82f), c);
    });
    sprites.add("replay", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        // Sweeps 288 degrees from the upper right, round the bottom, to the upper left, leaving a
        // gap at the top. The arrowhead covers the arc's first point, near (0.64, 0.23); change
        // the start angle and it must move too.
        platform::strokePolyline(p, arc(u, {0.5f, 0.5f}, 0.3f, -0.35f * kPi, 1.25f * kPi),
                                 u.len(0.12f), c);
        triangle(p, u.at(0.6f, 0.04f), u.at(0.9f, 0.26f), u.at(0.58f, 0.38f), c);
    });
    sprites.add("next", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        triangle(p, u.at(0.2f, 0.2f), u.at(0.68f, 0.5f), u.at(0.2f, 0.8f), c);
        platform::fillRect(p, u.rect(0.7f, 0.2f, 0.12f, 0.6f), c);
    });
    sprites.add("skip", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        triangle(p, u.at(0.1f, 0.22f), u.at(0.5f, 0.5f), u.at(0.1f, 0.78f), c);
        // Starts at 0.48, just before the first triangle's tip at 0.5, so the pair reads as one
        // double arrow.
        triangle(p, u.at(0.48f, 0.22f), u.at(0.88f, 0.5f), u.at(0.48f, 0.78f), c);
    });
    sprites.add("hint", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        platform::fillCircle(p, u.at(0.5f, 0.4f), u.len(0.28f), c);
        platform::fillRoundedRect(p, u.rect(0.36f, 0.62f, 0.28f, 0.16f), u.len(0.03f), c);
        platform::fillRoundedRect(p, u.rect(0.4f, 0.8f, 0.2f, 0.08f), u.len(0.03f), c);
    });
    sprites.add("outfit", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        // The shirt's outline bends inward under the arms, so it is built from three convex pieces
        // for `fillConvex`. Each sleeve shares part of the body's side edge.
        Vec2 body[] = {u.at(0.3f, 0.2f), u.at(0.7f, 0.2f), u.at(0.7f, 0.86f), u.at(0.3f, 0.86f)};
        platform::fillConvex(p, body, c);
        Vec2 left[] = {u.at(0.3f, 0.2f), u.at(0.08f, 0.36f), u.at(0.18f, 0.52f), u.at(0.3f, 0.44f)};
        Vec2 right[] = {u.at(0.7f, 0.2f), u.at(0.92f, 0.36f), u.at(0.82f, 0.52f),
                        u.at(0.7f, 0.44f)};
        platform::fillConvex(p, left, c);
        platform::fillConvex(p, right, c);
    });
    sprites.add("ad", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        platform::fillRoundedRect(p, u.rect(0.04f, 0.2f, 0.92f, 0.6f), u.len(0.12f), c);
        triangle(p, u.at(0.4f, 0.32f), u.at(0.66f, 0.5f), u.at(0.4f, 0.68f),
                 Color::rgb(58, 64, 92));
    });
    sprites.add("sound_on", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        speaker(p, u, c);
        // Both waves are centred on the middle of the cone's mouth and open 54 degrees above and
        // below the right.
        platform::strokePolyline(p, arc(u, {0.5f, 0.5f}, 0.2f, -0.3f * kPi, 0.3f * kPi),
                                 u.len(0.06f), c);
        platform::strokePolyline(p, arc(u, {0.5f, 0.5f}, 0.34f, -0.3f * kPi, 0.3f * kPi),
                                 u.len(0.06f), c);
    });
    sprites.add("sound_off", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        speaker(p, u, c);
        slash(p, u, c);
    });
    sprites.add("music_on", [](Painter& p, Rect r, Color c) { note(p, Unit(r), c); });
    sprites.add("music_off", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        note(p, u, c);
        slash(p, u, c);
    });
    sprites.add("vibration_on", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        phone(p, u, c);
        waves(p, u, c);
    });
    sprites.add("vibration_off", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        phone(p, u, c);
        slash(p, u, c);
    });
}

}  // namespace game::scene::ui
