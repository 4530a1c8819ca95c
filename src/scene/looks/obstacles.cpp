/*
 * Paints the obstacles from simple shapes, with later shapes covering earlier ones, so the order
 * of calls decides what is in front. Box, wall and hedge are still pictures. Dog, boss, thief and
 * alert work out their pose from the context's time at each draw and keep no state between frames.
 * The look's colour sets the main tone, and darker and lighter parts are derived from it.
 */
#include "scene/looks/obstacles.h"

#include <cmath>

#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

const Color kInk = Color::rgb(40, 30, 35);
const Color kWhite{1, 1, 1, 1};

void drawBox(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color c = ctx.color;
    // The outer shape is 0.018 larger on each side than the one painted over it, and that margin
    // is the box's dark outline.
    s.roundedRect({0, 0}, {0.2f, 0.2f}, 0.025f, shade(c, 0.65f));
    s.roundedRect({0, 0}, {0.182f, 0.182f}, 0.02f, c);
    // Two flaps meeting under a strip of tape, and a stamp on one of them.
    s.rect({0, 0}, {0.182f, 0.006f}, shade(c, 0.75f));
    s.rect({0, 0}, {0.045f, 0.182f}, tint(c, 0.35f));
    // Triangle and bar form an upward arrow; the bar's top, at 0.095, overlaps the triangle's base
    // at 0.09, so no gap shows between them.
    s.polygon({{0.1f, 0.13f}, {0.14f, 0.09f}, {0.06f, 0.09f}}, shade(c, 0.6f));
    s.rect({0.1f, 0.07f}, {0.012f, 0.025f}, shade(c, 0.6f));
}

void drawWall(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color c = ctx.color;
    s.rect({0, 0}, {0.18f, 0.18f}, shade(c, 0.62f));
    // Shifted up by 0.005, the face leaves 0.015 of dark edge below and 0.005 above, which gives
    // the wall some depth.
    s.rect({0, 0.005f}, {0.17f, 0.17f}, c);
    // Mortar between three courses of bricks, each course offset from the last.
    Color mortar = shade(c, 0.78f);
    for (float z : {-0.06f, 0.06f}) s.rect({0, z}, {0.17f, 0.008f}, mortar);
    for (float x : {-0.06f, 0.09f}) s.rect({x, 0.12f}, {0.008f, 0.05f}, mortar);
    // The middle course lies between the two mortar lines at -0.06 and 0.06, so its joint has a
    // half height of 0.06 to meet both.
    s.rect({0.02f, 0}, {0.008f, 0.06f}, mortar);
    for (float x : {-0.09f, 0.08f}) s.rect({x, -0.12f}, {0.008f, 0.05f}, mortar);
    // Painted last, because the light top edge has to cover the upper ends of the top course's
    // joints.
    s.rect({0, 0.165f}, {0.17f, 0.008f}, tint(c, 0.3f));
}

void drawHedge(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color c = ctx.color;
    s.roundedRect({0, 0}, {0.18f, 0.18f}, 0.05f, shade(c, 0.7f));
    const Vec2 leaves[] = {
        {-0.08f, 0.08f}, {0.08f, 0.09f}, {-0.09f, -0.08f}, {0.08f, -0.08f}, {0, 0}};
    // Leaves and highlights need separate passes. The centre leaf is painted last and reaches
    // 0.085, so in a single pass it would hide the highlight of the leaf at (0.08, -0.08), whose
    // middle is about 0.078 from the centre.
    for (Vec2 p : leaves) s.circle(p, 0.085f, c);
    for (Vec2 p : leaves) s.circle(p + Vec2{-0.025f, 0.025f}, 0.03f, tint(c, 0.3f));
    s.circle({0.05f, -0.02f}, 0.016f, Color::rgb(240, 90, 110));
}

// The dog faces -x of its figure and walks with its feet paddling.
void drawDog(const platform::LookContext& ctx) {
    // Sketch x runs along the figure's +z and sketch y along its -x, so the head, drawn at
    // positive y, lies on the side the dog faces.
    Sketch s(ctx, {0, 0, 1}, {-1, 0, 0});
    Color c = ctx.color;
    float step = std::sin(ctx.time * 12) * 0.03f;
    // Multiplying by side makes diagonal paws move together: when the front paw at +0.13 goes
    // forward by step, so does the rear paw at -0.13, while the other two go back.
    for (float side : {-1.0f, 1.0f}) {
        s.circle({side * 0.13f, 0.1f + step * side}, 0.045f, shade(c, 0.7f));
        s.circle({side * 0.13f, -0.13f - step * side}, 0.045f, shade(c, 0.7f));
    }
    // Just the tip swings; the root stays at y = -0.2, where the body painted next covers it.
    float wag = std::sin(ctx.time * 9) * 0.08f;
    s.line({{0, -0.2f}, {wag, -0.3f}}, 0.045f, shade(c, 0.8f));
    s.ellipse({0, -0.02f}, {0.14f, 0.22f}, c);
    s.ellipse({0.05f, -0.08f}, {0.06f, 0.08f}, shade(c, 0.6f));
    s.circle({0, 0.18f}, 0.11f, tint(c, 0.12f));
    for (float side : {-1.0f, 1.0f})
        s.ellipse({side * 0.1f, 0.17f}, {0.04f, 0.075f}, shade(c, 0.55f), side * 0.4f);
    s.circle({0, 0.27f}, 0.05f, tint(c, 0.45f));
    s.circle({0, 0.31f}, 0.022f, kInk);
    for (float side : {-1.0f, 1.0f}) s.circle({side * 0.045f, 0.2f}, 0.02f, kInk);
}

// A big grumpy face with horns, swelling as it chases.
void drawBoss(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color c = ctx.color;
    // The radius swings between 0.192 and 0.208 about once a second. The measures below are
    // multiples of r, so the face swells as a whole and its features keep their places.
    float r = 0.2f * (1 + 0.04f * std::sin(ctx.time * 6));
    // Horns go before the head: both base corners lie within the 1.08 r rim (the farther is about
    // 1.05 r out), so the head hides them and the tips stick out.
    for (float side : {-1.0f, 1.0f})
        s.polygon({{side * r * 0.55f, r * 0.6f},
                   {side * r * 0.95f, r * 0.45f},
                   {side * r * 1.2f, r * 1.2f}},
                  Color::rgb(245, 230, 200));
    s.circle({0, 0}, r * 1.08f, shade(c, 0.6f));
    s.circle({0, 0}, r, c);
    for (float side : {-1.0f, 1.0f}) {
        s.circle({side * r * 0.38f, r * 0.12f}, r * 0.2f, kWhite);
        s.circle({side * r * 0.34f, r * 0.08f}, r * 0.1f, Color::rgb(220, 30, 30));
        // The brow's inner end is lower than its outer end, 0.28 r against 0.45 r, which makes the
        // frown.
        s.line({{side * r * 0.65f, r * 0.45f}, {side * r * 0.15f, r * 0.28f}}, r * 0.12f, kInk);
    }
    s.roundedRect({0, -r * 0.45f}, {r * 0.5f, r * 0.18f}, r * 0.08f, kInk);
    // The teeth hang from just below the mouth's top edge, at -0.27 r, and end at its middle,
    // -0.45 r.
    for (float x : {-0.3f, 0.0f, 0.3f})
        s.polygon({{(x - 0.1f) * r, -r * 0.3f}, {(x + 0.1f) * r, -r * 0.3f}, {x * r, -r * 0.45f}},
                  kWhite);
}

// A masked thief in a striped shirt carrying a sack.
void drawThief(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color c = ctx.color;
    // Added to the head and the sack but not to the shirt, so those two bounce against a still
    // body.
    float bob = std::sin(ctx.time * 14) * 0.01f;
    s.circle({0.12f, -0.08f + bob}, 0.06f, Color::rgb(180, 140, 90));
    s.rect({0.12f, -0.02f + bob}, {0.012f, 0.012f}, shade(Color::rgb(180, 140, 90), 0.6f));
    s.ellipse({0, -0.08f}, {0.13f, 0.08f}, kWhite);
    for (float z : {-0.12f, -0.08f, -0.04f}) s.rect({0, z}, {0.12f, 0.012f}, c);
    s.circle({0, 0.05f + bob}, 0.09f, Color::rgb(250, 215, 180));
    s.ellipse({0, 0.11f + bob}, {0.085f, 0.045f}, c);
    s.rect({0, 0.045f + bob}, {0.092f, 0.025f}, kInk);
    for (float side : {-1.0f, 1.0f}) s.circle({side * 0.035f, 0.045f + bob}, 0.014f, kWhite);
}

// Under the thief, so it cannot be missed on its own pale route: a dark patch with a red rim
// and a red ring that keeps widening out from it.
void drawThiefAlert(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color red = ctx.color;
    // The fractional part runs from 0 to 1 and starts again about every 0.83 s. Halfway, at 0.5,
    // the ring spans 0.34 to 0.37 with an alpha of 0.4; it reaches zero alpha at its widest, so
    // the jump back to the start does not show.
    float t = ctx.time * 1.2f - std::floor(ctx.time * 1.2f);
    s.ring({0, 0}, 0.27f + 0.14f * t, 0.3f + 0.14f * t, red.withAlpha(0.8f * (1 - t)));
    s.circle({0, 0}, 0.27f, kInk.withAlpha(0.8f));
    s.ring({0, 0}, 0.23f, 0.27f, red);
}

}  // namespace

void addObstacleLooks(platform::Looks& looks) {
    looks.add("thief_alert", drawThiefAlert);
    looks.add("box", drawBox);
    looks.add("wall", drawWall);
    looks.add("hedge", drawHedge);
    looks.add("dog", drawDog);
    looks.add("boss", drawBoss);
    looks.add("thief", drawThief);
}

}  // namespace game::scene::looks
