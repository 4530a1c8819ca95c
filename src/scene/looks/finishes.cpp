#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "scene/looks/board.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

// The pad marks a finish on the board; it stays behind when the baby is picked up.
void drawPad(const platform::LookContext& ctx, int car) {
    Sketch s(ctx);
    Color pad = ctx.color;
    s.roundedRect({0, 0}, {0.29f, 0.29f}, 0.09f, shade(pad, 0.7f));
    s.roundedRect({0, 0.01f}, {0.27f, 0.27f}, 0.08f, pad);
    s.roundedRect({0, 0.01f}, {0.21f, 0.21f}, 0.06f, tint(pad, 0.35f));
    drawPairMark(s, car, {0.2f, -0.2f}, 0.085f, carColor(car));
}

// The baby's seat, a blanket in its car's colour, rides home on the car beside it: small
// enough to leave the car in view.
void drawSeat(const platform::LookContext& ctx, bool served) {
    int car = trailingIndex(ctx.object.tag());
    if (car < 0) car = trailingIndex(ctx.object.name());
    Sketch s(ctx);
    Color own = served ? ctx.color : car >= 0 ? carColor(car) : ctx.color;
    s.roundedRect({0, -0.02f}, {0.12f, 0.1f}, 0.045f, shade(own, 0.8f));
    s.roundedRect({0, -0.01f}, {0.1f, 0.08f}, 0.04f, tint(own, 0.25f));
    if (served)
        s.line({{-0.06f, -0.02f}, {-0.02f, -0.06f}, {0.06f, 0.03f}}, 0.025f, Color{1, 1, 1, 1});
}

}  // namespace

void addFinishLooks(platform::Looks& looks) {
    for (int k = 0; k < 4; ++k) {
        looks.add("finish_" + std::to_string(k),
                  [](const platform::LookContext& ctx) { drawSeat(ctx, false); });
        looks.add("pad_" + std::to_string(k),
                  [k](const platform::LookContext& ctx) { drawPad(ctx, k); });
    }
    looks.add("finish_ok", [](const platform::LookContext& ctx) { drawSeat(ctx, true); });
}

}  // namespace game::scene::looks
