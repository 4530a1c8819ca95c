/*
 * Draws the tutorial's pointing hand and the beating ring that goes under its fingertip. Each call
 * builds its own Sketch from the context and keeps nothing afterwards, so the ring's beat comes
 * from the context's time alone.
 */
#include "scene/looks/tutorial.h"

#include <cmath>

#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

const Color kOutline = Color::rgb(70, 60, 80);
const Color kGlove{1, 1, 1, 1};

// The hand's parts, drawn once grown for the outline and once in the glove's colour.
void handShape(const Sketch& s, float grow, Color c) {
    // The finger's centre at -0.1 and half height of 0.12 put its tip at 0.02, just past the
    // origin.
    s.roundedRect({0, -0.1f}, {0.035f + grow, 0.12f + grow}, 0.035f + grow, c);
    s.roundedRect({0.05f, -0.29f}, {0.1f + grow, 0.11f + grow}, 0.06f + grow, c);
    for (float x : {0.055f, 0.11f}) s.circle({x, -0.19f}, 0.035f + grow, c);
    s.ellipse({-0.06f, -0.27f}, {0.035f + grow, 0.075f + grow}, c, -0.7f);
}

}  // namespace

void drawHand(const platform::LookContext& ctx) {
    Sketch s(ctx);
    s.ellipse({0.06f, -0.3f}, {0.13f, 0.14f}, Color{0, 0, 0, 0.15f});
    handShape(s, 0.014f, kOutline);
    handShape(s, 0, kGlove);
    s.rect({0.05f, -0.38f}, {0.1f, 0.015f}, Color::rgb(255, 190, 60));
}

void drawTouchRing(const platform::LookContext& ctx) {
    Sketch s(ctx);
    // Swings between 0 and 1, which moves the disc's alpha between 0.2 and 0.3.
    float beat = 0.5f + 0.5f * std::sin(ctx.time * 6);
    s.circle({0, 0}, 0.17f, Color{1, 1, 1, 0.2f + 0.1f * beat});
    s.ring({0, 0}, 0.15f, 0.19f, Color{1, 1, 1, 0.9f});
}

}  // namespace game::scene::looks
