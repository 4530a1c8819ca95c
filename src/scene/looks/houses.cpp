/*
 * Draws a house marker from a single picture number, which splits into a house kind (the quotient
 * by kHousePictures) and a slot (the remainder). Layers are painted bottom up: pad, house, slot
 * extra, then pairing mark. The car comes from the drawn object's name, not from the picture
 * number, so one picture can stand for different cars.
 */
#include "scene/looks/houses.h"

#include <algorithm>
#include <string>

#include "platform/scene/game_object.h"
#include "scene/looks/house_kinds.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

// What tells the three pictures of a kind apart: a bush, a letter box or flowers by the
// door, clear of the house and of the pairing mark.
void slotExtra(const Sketch& s, int slot) {
    Vec2 at{-0.185f, -0.165f};
    switch (slot) {
        case 0:
            s.circle(at, 0.035f, Color::rgb(60, 140, 60));
            s.circle(at + Vec2{0.012f, 0.012f}, 0.015f, Color::rgb(110, 190, 90));
            break;
        case 1:
            s.rect(at + Vec2{0, -0.02f}, {0.007f, 0.025f}, Color::rgb(120, 80, 50));
            s.roundedRect(at + Vec2{0, 0.015f}, {0.03f, 0.02f}, 0.01f, Color::rgb(60, 110, 210));
            break;
        default:
            for (float x : {-0.02f, 0.02f}) {
                s.circle(at + Vec2{x, 0}, 0.02f, Color::rgb(240, 90, 120));
                s.circle(at + Vec2{x, 0}, 0.008f, Color::rgb(255, 220, 60));
            }
            break;
    }
}

}  // namespace

void drawHouse(const platform::LookContext& ctx, int picture) {
    // Keeps the picture within 0 to 44, so the kind below stays within 0 to 14 and the slot within
    // 0 to 2. Picture 44 is kind 14 with the flowers.
    picture = std::clamp(picture, 0, kHouseKinds * kHousePictures - 1);
    // A name without a trailing number gives -1: the pad then takes the look's own colour and no
    // pairing mark is drawn.
    int car = trailingIndex(ctx.object.name());
    Color pad = car >= 0 ? carColor(car) : ctx.color;

    Sketch s(ctx);
    s.circle({0, 0}, 0.245f, shade(pad, 0.75f));
    s.circle({0, 0}, 0.225f, tint(pad, 0.45f));
    drawHouseKind(s, picture / kHousePictures);
    slotExtra(s, picture % kHousePictures);
    if (car >= 0) drawPairMark(s, car, {0.17f, -0.17f}, 0.065f, pad);
}

void addHouseLooks(platform::Looks& looks) {
    for (int n = 0; n < kHouseKinds * kHousePictures; ++n)
        looks.add("house_" + std::to_string(n),
                  [n](const platform::LookContext& ctx) { drawHouse(ctx, n); });
}

}  // namespace game::scene::looks
