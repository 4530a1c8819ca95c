/*
 * Draws a dog in side view from simple shapes, posed by its animation: "run" moves the legs,
 * anything else stands with a wagging tail. The waves of one Motion drive the lift, tail and
 * stride, and the parts are painted far to near, so the order of the calls gives the depth.
 * addDogLook registers the drawing under kDogLook.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "scene/looks/figures.h"
#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

namespace {

const Color kCollar = Color::rgb(220, 50, 60);
const Color kTongue = Color::rgb(240, 110, 130);

// Seen from the side, facing -x: the patrol mirrors the figure to face where it goes.
void drawDog(const platform::LookContext& ctx) {
    Motion m = motionOf(ctx);
    bool running = m.animation == "run";
    float w = m.wave();
    // The absolute value gives two hops per swing and never sinks the running dog below its base
    // height; at rest the body just drifts gently up and down.
    float lift = running ? 0.03f * std::abs(w) : 0.006f * w;
    float wag = running ? 0.04f * m.wave(2) : 0.05f * m.wave(3);
    float stride = running ? 0.55f * w : 0;
    Color coat = ctx.color;
    Color ear = shade(coat, 0.6f);
    Color belly = tint(coat, 0.45f);
    Sketch s(ctx);

    // The far legs first, so the body covers their tops.
    auto leg = [&](float x, float swing, Color color) {
        Vec2 hip{x, -0.04f + lift};
        Vec2 paw{x + std::sin(swing) * 0.17f, hip.y - std::cos(swing) * 0.17f};
        s.line({hip, paw}, 0.05f, color);
        s.ellipse({paw.x - 0.012f, paw.y}, {0.035f, 0.02f}, shade(color, 0.7f));
    };
    // The far front and near hind legs take -stride and the other two take stride, so diagonal
    // pairs move together.
    leg(-0.1f, -stride, ear);
    leg(0.18f, stride, ear);
    s.line({{0.24f, 0.04f + lift}, {0.32f, 0.1f + lift}, {0.36f + wag, 0.17f + lift}}, 0.04f, coat);
    s.ellipse({0.05f, 0.02f + lift}, {0.22f, 0.1f}, coat);
    s.ellipse({0.05f, -0.02f + lift}, {0.15f, 0.05f}, belly);
    leg(-0.14f, stride, coat);
    leg(0.14f, -stride, coat);

    Vec2 head{-0.21f, 0.12f + lift};
    s.circle(head, 0.1f, coat);
    s.ellipse({head.x - 0.1f, head.y - 0.03f}, {0.075f, 0.05f}, belly);
    s.circle({head.x - 0.17f, head.y - 0.01f}, 0.025f, kInk);
    s.circle({head.x - 0.04f, head.y + 0.03f}, 0.017f, kInk);
    // The ear flops back and forth with the stride.
    s.ellipse({head.x + 0.04f, head.y + 0.02f}, {0.035f, 0.08f}, ear, 0.35f + 0.25f * stride);
    s.rect({head.x + 0.1f, head.y - 0.07f}, {0.02f, 0.05f}, kCollar);
    if (running) s.ellipse({head.x - 0.09f, head.y - 0.09f}, {0.02f, 0.035f}, kTongue);
}

}  // namespace

void addDogLook(platform::Looks& looks) {
    looks.add(std::string(kDogLook), drawDog);
}

}  // namespace game::scene::looks
