#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "scene/looks/board.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

void drawFinish(const platform::LookContext& ctx, bool served) {
    int car = trailingIndex(ctx.object.tag());
    if (car < 0) car = trailingIndex(ctx.object.name());
    Sketch s(ctx);
    Color pad = ctx.color;
    s.roundedRect({0, 0}, {0.29f, 0.29f}, 0.09f, shade(pad, 0.7f));
    s.roundedRect({0, 0.01f}, {0.27f, 0.27f}, 0.08f, pad);
    s.roundedRect({0, 0.01f}, {0.21f, 0.21f}, 0.06f, tint(pad, 0.35f));
    // The baby is a figure of its own on the pad; a blanket in its car's colour waits
    // under it.
    Color own = car >= 0 ? carColor(car) : pad;
    s.roundedRect({0, -0.02f}, {0.16f, 0.11f}, 0.05f, tint(own, 0.25f));
    if (car >= 0) drawPairMark(s, car, {0.2f, -0.2f}, 0.085f, own);
    if (served)
        s.line({{-0.245f, 0.2f}, {-0.205f, 0.16f}, {-0.14f, 0.25f}}, 0.028f, Color{1, 1, 1, 1});
}

}  // namespace

void addFinishLooks(platform::Looks& looks) {
    for (int k = 0; k < 4; ++k)
        looks.add("finish_" + std::to_string(k),
                  [](const platform::LookContext& ctx) { drawFinish(ctx, false); });
    looks.add("finish_ok", [](const platform::LookContext& ctx) { drawFinish(ctx, true); });
}

}  // namespace game::scene::looks
