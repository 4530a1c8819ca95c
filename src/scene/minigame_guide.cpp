// The minigame's guide: a bear cub with a magnifying glass, drawn from the animation its
// skeleton plays.
#include <cmath>
#include <string>

#include "scene/looks/figures_parts.h"
#include "scene/looks/sketch.h"
#include "scene/minigame_maps.h"

namespace game::scene {

namespace {

using looks::Motion;
using looks::Sketch;
using platform::Color;
using platform::Vec2;

const Color kFur = Color::rgb(196, 132, 80);
const Color kMuzzle = Color::rgb(240, 206, 160);
const Color kVest = Color::rgb(70, 130, 210);
const Color kInk = Color::rgb(50, 40, 50);
const Color kBrass = Color::rgb(230, 180, 60);
const Color kGlass = Color::rgb(200, 236, 255);

struct GuidePose {
    float lift = 0;       // the whole cub raised
    float lean = 0;       // head turned sideways
    float glass_arm = 0;  // the right arm's turn up from hanging, radians
    float free_arm = 0;   // the left arm's
    bool cheering = false;
};

GuidePose poseFor(const Motion& m) {
    GuidePose g;
    if (m.animation == "2") {
        // Jumps for joy, both arms up.
        g.lift = 0.06f * std::abs(m.wave());
        g.glass_arm = 2.6f;
        g.free_arm = 2.6f + 0.2f * m.wave(2);
        g.cheering = true;
    } else if (m.animation == "animation") {
        // Looks this way and that through the glass.
        g.lean = 0.05f * m.wave();
        g.glass_arm = 1.9f + 0.25f * m.wave();
        g.free_arm = 0.4f;
        g.lift = 0.01f * m.wave(2);
    } else {
        // Says hello: waves the free arm and bobs.
        g.lift = 0.015f * m.wave(2);
        g.glass_arm = 1.2f;
        g.free_arm = 2.4f + 0.4f * m.wave(2);
    }
    return g;
}

void drawGuide(const platform::LookContext& ctx) {
    const GuidePose g = poseFor(looks::motionOf(ctx));
    Sketch s(ctx);
    auto at = [&](float x, float y) { return Vec2{x, y + g.lift}; };
    // Legs and body.
    s.ellipse(at(-0.1f, -0.4f), {0.08f, 0.06f}, looks::shade(kFur, 0.8f));
    s.ellipse(at(0.1f, -0.4f), {0.08f, 0.06f}, looks::shade(kFur, 0.8f));
    s.ellipse(at(0, -0.2f), {0.2f, 0.22f}, kFur);
    s.ellipse(at(0, -0.18f), {0.15f, 0.17f}, kVest);
    s.ellipse(at(0, -0.2f), {0.07f, 0.12f}, kMuzzle);
    // Arms: each from its shoulder, turned up by its angle.
    auto arm = [&](float side, float turn) {
        Vec2 shoulder = at(0.16f * side, -0.08f);
        Vec2 hand{shoulder.x + side * 0.2f * std::sin(turn), shoulder.y - 0.2f * std::cos(turn)};
        s.line({shoulder, hand}, 0.08f, kFur);
        s.circle(hand, 0.05f, looks::shade(kFur, 0.9f));
        return hand;
    };
    arm(-1, g.free_arm);
    Vec2 hand = arm(1, g.glass_arm);
    // The magnifying glass, held out from the right paw.
    Vec2 lens{hand.x + 0.1f, hand.y + 0.08f};
    s.line({hand, lens}, 0.035f, looks::shade(kBrass, 0.7f));
    s.circle(lens, 0.1f, kBrass);
    s.circle(lens, 0.075f, kGlass);
    s.circle({lens.x - 0.03f, lens.y + 0.03f}, 0.02f, Color{1, 1, 1, 0.9f});
    // Head, ears and face.
    Vec2 head = at(g.lean, 0.16f);
    s.circle({head.x - 0.15f, head.y + 0.13f}, 0.07f, kFur);
    s.circle({head.x + 0.15f, head.y + 0.13f}, 0.07f, kFur);
    s.circle({head.x - 0.15f, head.y + 0.13f}, 0.035f, kMuzzle);
    s.circle({head.x + 0.15f, head.y + 0.13f}, 0.035f, kMuzzle);
    s.circle(head, 0.19f, kFur);
    s.ellipse({head.x, head.y - 0.06f}, {0.09f, 0.07f}, kMuzzle);
    s.ellipse({head.x, head.y - 0.03f}, {0.035f, 0.025f}, kInk);
    s.circle({head.x - 0.07f, head.y + 0.04f}, 0.022f, kInk);
    s.circle({head.x + 0.07f, head.y + 0.04f}, 0.022f, kInk);
    if (g.cheering)
        s.ellipse({head.x, head.y - 0.1f}, {0.04f, 0.03f}, Color::rgb(200, 70, 80));
    else
        s.line({{head.x - 0.03f, head.y - 0.1f},
                {head.x, head.y - 0.115f},
                {head.x + 0.03f, head.y - 0.1f}},
               0.012f, kInk);
    // A detective's cap.
    s.ellipse({head.x, head.y + 0.16f}, {0.16f, 0.06f}, Color::rgb(120, 90, 60));
    s.ellipse({head.x + 0.1f, head.y + 0.13f}, {0.1f, 0.03f}, Color::rgb(100, 74, 50));
}

}  // namespace

void addGuideLook(platform::Looks& looks) {
    looks.add(kGuideLook, drawGuide);
}

}  // namespace game::scene
