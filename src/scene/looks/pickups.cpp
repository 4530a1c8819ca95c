/*
 * Draws what can be collected or switched on the board, along with the icons and the bubble that
 * holds them. Item drawings share one signature and measure everything in multiples of u, so
 * addItem can register one function under a board name and an icon name with different sizes.
 * Outlines come from painting a darker, larger shape under the coloured one. Door and need bubble
 * also read the scene object: the door its height, the bubble its parent's Control_baby.
 */
#include "scene/looks/pickups.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pickups/control_baby.h"
#include "platform/scene/game_object.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

const Color kInk = Color::rgb(50, 40, 45);
const Color kWhite{1, 1, 1, 1};

// Each item is drawn within `u` plane units of its centre: a pickup on the board, or an icon.
using ItemDrawing = void (*)(const Sketch&, float u, Color, float time);

void key(const Sketch& s, float u, Color c, float time) {
    Color edge = shade(c, 0.65f);
    // Two rings share a centre; the inner one is 0.06 u narrower at both rims, so a dark edge
    // shows outside and around the hole.
    s.ring({-0.5f * u, 0}, 0.2f * u, 0.48f * u, edge);
    s.ring({-0.5f * u, 0}, 0.26f * u, 0.42f * u, c);
    s.rect({0.25f * u, 0}, {0.7f * u, 0.14f * u}, edge);
    s.rect({0.25f * u, 0}, {0.68f * u, 0.09f * u}, c);
    // The teeth hang below the shaft, and the outer one ends at 0.92 u, still within the item's
    // reach.
    for (float x : {0.55f, 0.82f}) s.rect({x * u, -0.25f * u}, {0.1f * u, 0.2f * u}, c);
    // A glint that runs along the key now and then.
    float glint = std::fmod(time * 0.8f, 2.0f);
    // The cycle lasts 2.5 s and the star shows for its first half, moving from -0.7 u to 0.9 u;
    // for the other half nothing is drawn.
    if (glint < 1)
        s.star({(-0.7f + 1.6f * glint) * u, 0.08f * u}, 4, 0.05f * u, 0.2f * u, 0, kWhite);
}

// The time goes unnamed as the bottle does not move, but the parameter must stay to fit
// ItemDrawing. The bottle spans exactly -u to u, from its base to the top of the cap.
void milk(const Sketch& s, float u, Color c, float) {
    Color edge = Color::rgb(150, 160, 185);
    // Both dark outlines go before both fills. The neck's outline reaches down to 0.3 u, inside
    // the body, and would leave a dark line across the join if it were painted after the body's
    // fill.
    s.roundedRect({0, -0.28f * u}, {0.55f * u, 0.72f * u}, 0.25f * u, edge);
    s.rect({0, 0.55f * u}, {0.3f * u, 0.25f * u}, edge);
    s.roundedRect({0, -0.28f * u}, {0.47f * u, 0.64f * u}, 0.2f * u, c);
    s.rect({0, 0.55f * u}, {0.22f * u, 0.22f * u}, c);
    s.roundedRect({0, 0.86f * u}, {0.32f * u, 0.14f * u}, 0.05f * u, Color::rgb(60, 130, 230));
    s.rect({0, -0.3f * u}, {0.47f * u, 0.2f * u}, Color::rgb(90, 160, 240));
    s.circle({0, -0.3f * u}, 0.12f * u, kWhite);
    s.rect({-0.28f * u, 0.05f * u}, {0.06f * u, 0.2f * u}, Color{1, 1, 1, 0.8f});
}

void snack(const Sketch& s, float u, Color c, float) {
    s.circle({0, 0}, 0.95f * u, shade(c, 0.65f));
    // Raising the fill by 0.03 u makes the dark rim 0.13 u thick at the bottom and 0.07 u at the
    // top, like a shaded underside.
    s.circle({0, 0.03f * u}, 0.85f * u, c);
    const Vec2 chips[] = {
        {-0.4f, 0.35f}, {0.3f, 0.45f}, {0.05f, -0.05f}, {-0.35f, -0.4f}, {0.45f, -0.3f}};
    for (Vec2 p : chips) s.circle(p * u, 0.13f * u, Color::rgb(110, 60, 35));
    s.circle({-0.25f * u, 0.5f * u}, 0.08f * u, tint(c, 0.5f));
}

void cat(const Sketch& s, float u, Color c, float time) {
    Color edge = shade(c, 0.6f);
    // The ears come first so that the head covers their lower edges.
    for (float side : {-1.0f, 1.0f}) {
        s.polygon({{side * 0.25f * u, 0.5f * u},
                   {side * 0.75f * u, 0.3f * u},
                   {side * 0.7f * u, 0.98f * u}},
                  edge);
        s.polygon({{side * 0.35f * u, 0.5f * u},
                   {side * 0.65f * u, 0.38f * u},
                   {side * 0.63f * u, 0.8f * u}},
                  Color::rgb(255, 170, 180));
    }
    s.ellipse({0, 0}, {0.82f * u, 0.72f * u}, edge);
    s.ellipse({0, 0.02f * u}, {0.75f * u, 0.65f * u}, c);
    for (float x : {-0.15f, 0.0f, 0.15f}) s.rect({x * u, 0.5f * u}, {0.04f * u, 0.12f * u}, edge);
    // Blinks every few seconds.
    bool blink = std::fmod(time, 3.0f) < 0.15f;
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye{side * 0.3f * u, 0.1f * u};
        // For the first 0.15 s of each 3 s the eyes shrink to flat bars; otherwise they are green
        // with a narrow upright pupil.
        if (blink) {
            s.rect(eye, {0.14f * u, 0.03f * u}, kInk);
        } else {
            s.ellipse(eye, {0.15f * u, 0.18f * u}, Color::rgb(150, 210, 90));
            s.ellipse(eye, {0.05f * u, 0.15f * u}, kInk);
        }
    }
    s.polygon({{-0.1f * u, -0.12f * u}, {0.1f * u, -0.12f * u}, {0, -0.24f * u}},
              Color::rgb(240, 120, 140));
    // Both whiskers on a side start at one point and fan out: the upper runs level at -0.22 u, the
    // lower drops to -0.34 u. They end at 0.9 u, just past the face.
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-0.2f, -0.32f})
            s.line({{side * 0.25f * u, -0.22f * u}, {side * 0.9f * u, (dy - 0.02f) * u}},
                   0.035f * u, kInk);
}

// The function pointer is captured by value, so both callbacks remain valid after this call
// returns. Colour and time are read from the context at each draw, not at registration.
void addItem(platform::Looks& looks, const char* pickup, const char* icon, ItemDrawing draw) {
    // On the board the item fills its pickup box; as an icon it fills its own unit.
    looks.add(pickup, [draw](const platform::LookContext& ctx) {
        draw(Sketch(ctx), 0.15f, ctx.color, ctx.time);
    });
    looks.add(icon, [draw](const platform::LookContext& ctx) {
        draw(Sketch(ctx), 0.48f, ctx.color, ctx.time);
    });
}

// A floor button: raised with a glossy top, or pushed flat into its plate.
void floorSwitch(const platform::LookContext& ctx, bool pressed) {
    Sketch s(ctx);
    Color c = ctx.color;
    s.roundedRect({0, 0}, {0.15f, 0.15f}, 0.04f, Color::rgb(120, 125, 140));
    s.roundedRect({0, 0.005f}, {0.135f, 0.135f}, 0.035f, Color::rgb(190, 195, 210));
    if (pressed) {
        // A pressed button is slightly smaller and has neither shadow nor gloss, so it looks level
        // with the plate.
        s.circle({0, 0}, 0.095f, shade(c, 0.7f));
        s.circle({0, 0}, 0.08f, c);
    } else {
        // The see-through shadow is moved right and down and has the cap's radius, so a thin
        // crescent is left once the cap covers it.
        s.circle({0.01f, -0.015f}, 0.1f, Color{0, 0, 0, 0.25f});
        s.circle({0, 0}, 0.1f, shade(c, 0.7f));
        s.circle({0, 0.01f}, 0.088f, c);
        s.circle({-0.03f, 0.04f}, 0.028f, tint(c, 0.6f));
    }
}

void drawDoor(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color c = ctx.color;
    // A door sinks into the mat when its switch is pressed: from above only the slot in the
    // ground is left, so the player sees the way is open.
    if (ctx.object.transform().position().y < -0.05f) {
        // These colours are translucent and do not use the look's own, so the ground shows
        // through. A door that is still sinking keeps its full picture until it is more than 0.05
        // down.
        s.rect({0, 0}, {0.18f, 0.18f}, Color::rgb(120, 130, 110, 0.45f));
        s.rect({0, 0}, {0.15f, 0.15f}, Color::rgb(90, 100, 85, 0.35f));
        return;
    }
    s.rect({0, 0}, {0.18f, 0.18f}, shade(c, 0.55f));
    // Planks 0.096 wide stand 0.11 apart, so the dark backing shows through as 0.014 grooves.
    for (float x : {-0.11f, 0.0f, 0.11f}) s.rect({x, 0}, {0.048f, 0.165f}, c);
    for (float z : {-0.1f, 0.1f}) s.rect({0, z}, {0.17f, 0.022f}, shade(c, 0.75f));
    s.circle({0, 0}, 0.05f, Color::rgb(250, 205, 60));
    s.circle({0, 0.01f}, 0.015f, kInk);
    s.rect({0, -0.012f}, {0.007f, 0.018f}, kInk);
}

// As wide as the icons it holds need, so that babies side by side keep their bubbles apart.
void drawCloud(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color edge = Color::rgb(190, 200, 220);
    // Half the spread of the puffs, kept at 0.7 when the bubble has no parent or the parent has no
    // Control_baby. Otherwise it follows the extent but stays at 0.15 or more: an extent of 0.8
    // gives 0.46, and the end puffs, of radius 0.2, then reach 0.66.
    float w = 0.7f;
    if (const platform::Transform* finish = ctx.object.transform().parent())
        if (const auto* baby = finish->gameObject().getComponent<Control_baby>())
            w = std::max(0.15f, baby->cloudExtent().x - 0.34f);
    const Vec2 puffs[] = {{-w, -0.02f},      {-0.57f * w, 0.1f}, {0, 0.14f},
                          {0.57f * w, 0.1f}, {w, -0.02f},        {0, -0.08f}};
    s.circle({-0.16f, -0.3f}, 0.055f, edge);
    s.circle({-0.24f, -0.38f}, 0.035f, edge);
    s.circle({-0.16f, -0.3f}, 0.04f, ctx.color);
    // The edges of the puffs and the middle go down before any of their fills. The fills then
    // merge into one cloud with an edge around the outside; finishing one puff at a time would
    // draw edges across its neighbours.
    for (Vec2 p : puffs) s.circle(p, 0.2f, edge);
    s.roundedRect({0, 0}, {w + 0.12f, 0.18f}, 0.16f, edge);
    for (Vec2 p : puffs) s.circle(p, 0.18f, ctx.color);
    s.roundedRect({0, 0}, {w + 0.1f, 0.16f}, 0.15f, ctx.color);
}

}  // namespace

void addPickupLooks(platform::Looks& looks) {
    // The key is registered directly because addItem would also need an icon name for it.
    looks.add("key", [](const platform::LookContext& ctx) {
        key(Sketch(ctx), 0.15f, ctx.color, ctx.time);
    });
    addItem(looks, "milk", "icon_milk", milk);
    addItem(looks, "snack", "icon_snack", snack);
    addItem(looks, "cat", "icon_cat", cat);
    looks.add("switch_up", [](const platform::LookContext& ctx) { floorSwitch(ctx, false); });
    looks.add("switch_down", [](const platform::LookContext& ctx) { floorSwitch(ctx, true); });
    looks.add("door", drawDoor);
    looks.add("shadow", [](const platform::LookContext& ctx) {
        Sketch(ctx).ellipse({0, 0}, {0.3f, 0.22f}, ctx.color);
    });
    looks.add("need_cloud", drawCloud);
    // Numbers 0 to 3 cover the four shapes drawPairMark can tell apart; the number is captured by
    // value for use at drawing time.
    for (int car = 0; car < 4; ++car)
        looks.add("item_mark_" + std::to_string(car), [car](const platform::LookContext& ctx) {
            drawPairMark(Sketch(ctx), car, {0, 0}, 0.075f, ctx.color);
        });
}

}  // namespace game::scene::looks
