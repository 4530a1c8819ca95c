#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "scene/looks/board.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

const Color kSkin = Color::rgb(255, 222, 192);
const Color kInk = Color::rgb(60, 45, 50);

void babyFace(const Sketch& s, Color bonnet, bool served, float time) {
    float breath = 1 + 0.03f * std::sin(time * 2.5f);
    float r = 0.12f * breath;
    // Bonnet behind the head, ears, face.
    s.circle({0, 0.025f}, r * 1.18f, bonnet);
    for (float side : {-1.0f, 1.0f}) s.circle({side * r * 0.95f, 0}, r * 0.25f, kSkin);
    s.circle({0, 0}, r, kSkin);
    s.circle({0, r * 0.95f}, r * 0.2f, tint(bonnet, 0.5f));
    for (float side : {-1.0f, 1.0f})
        s.circle({side * r * 0.58f, -r * 0.28f}, r * 0.2f, Color::rgb(255, 150, 160, 0.6f));
    if (served) {
        // Happy closed eyes and a wide smile.
        for (float side : {-1.0f, 1.0f})
            s.line({{side * r * 0.5f, r * 0.12f},
                    {side * r * 0.36f, r * 0.24f},
                    {side * r * 0.22f, r * 0.12f}},
                   r * 0.1f, kInk);
        s.line({{-r * 0.32f, -r * 0.3f}, {0, -r * 0.5f}, {r * 0.32f, -r * 0.3f}}, r * 0.12f, kInk);
    } else {
        // Wide waiting eyes and a little open mouth.
        for (float side : {-1.0f, 1.0f}) {
            s.circle({side * r * 0.36f, r * 0.14f}, r * 0.14f, kInk);
            s.circle({side * r * 0.32f, r * 0.19f}, r * 0.05f, Color{1, 1, 1, 1});
        }
        s.ellipse({0, -r * 0.38f}, {r * 0.13f, r * 0.1f}, Color::rgb(200, 80, 90));
    }
}

void drawFinish(const platform::LookContext& ctx, bool served) {
    int car = trailingIndex(ctx.object.tag());
    if (car < 0) car = trailingIndex(ctx.object.name());
    Sketch s(ctx);
    Color pad = ctx.color;
    s.roundedRect({0, 0}, {0.29f, 0.29f}, 0.09f, shade(pad, 0.7f));
    s.roundedRect({0, 0.01f}, {0.27f, 0.27f}, 0.08f, pad);
    s.roundedRect({0, 0.01f}, {0.21f, 0.21f}, 0.06f, tint(pad, 0.35f));
    Color own = car >= 0 ? carColor(car) : pad;
    babyFace(s, own, served, ctx.time);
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
