#include "scene/looks/cars.h"

#include <algorithm>
#include <string>

#include "platform/scene/game_object.h"
#include "scene/looks/marks.h"

namespace game::scene::looks {

namespace {

const Color kTyre = Color::rgb(45, 45, 55);
const Color kGlass = Color::rgb(170, 220, 245);
const Color kLamp = Color::rgb(255, 240, 150);

// The player car's collider, in its own units.
constexpr Vec2 kCarHalf{0.18f, 0.28f};

void wheels(const Sketch& s, Vec2 half, float along) {
    Vec2 tyre{half.x * 0.2f, half.y * 0.2f};
    for (float side : {-1.0f, 1.0f})
        for (float end : {-along, along})
            s.roundedRect({side * (half.x - tyre.x), end * half.y}, tyre, tyre.x * 0.6f, kTyre);
}

// A lorry for the moving vehicles: a cab in front of a long striped load, so it never reads
// as one of the player's cars.
void drawLorry(const Sketch& s, Vec2 half, Color body) {
    float r = std::min(half.x, half.y);
    wheels(s, half, 0.62f);
    s.roundedRect({0, 0}, {half.x * 0.85f, half.y}, r * 0.2f, shade(body, 0.6f));
    // The load behind the cab.
    Vec2 load_centre{0, -half.y * 0.22f};
    Vec2 load_half{half.x * 0.78f, half.y * 0.72f};
    s.roundedRect(load_centre, load_half, r * 0.12f, Color::rgb(245, 245, 240));
    for (int k = -1; k <= 1; ++k)
        s.rect({0, load_centre.y + static_cast<float>(k) * load_half.y * 0.55f},
               {load_half.x, load_half.y * 0.12f}, body);
    // The cab, with its windscreen at the front.
    s.roundedRect({0, half.y * 0.72f}, {half.x * 0.78f, half.y * 0.24f}, r * 0.25f, body);
    s.rect({0, half.y * 0.86f}, {half.x * 0.6f, half.y * 0.07f}, kGlass);
    for (float side : {-1.0f, 1.0f})
        s.circle({side * half.x * 0.55f, half.y * 0.97f}, r * 0.12f, kLamp);
}

void drawTrain(const platform::LookContext& ctx) {
    Sketch s(ctx);
    Color body = ctx.color;
    const Vec2 half{0.2f, 0.6f};
    // Wheels peeking out along both sides.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 4; ++k)
            s.circle({side * 0.15f, -0.45f + 0.3f * static_cast<float>(k)}, 0.05f, kTyre);
    s.roundedRect({0, 0}, {half.x * 0.8f, half.y}, 0.06f, shade(body, 0.6f));
    s.roundedRect({0, 0.1f}, {half.x * 0.68f, half.y * 0.78f}, 0.1f, body);
    // The boiler bands, the chimney and the cab at the back.
    for (int k = 0; k < 3; ++k)
        s.rect({0, 0.05f + 0.14f * static_cast<float>(k)}, {0.135f, 0.015f}, shade(body, 0.75f));
    s.circle({0, 0.42f}, 0.07f, Color::rgb(50, 50, 60));
    s.circle({0, 0.42f}, 0.04f, Color::rgb(90, 90, 100));
    s.roundedRect({0, -0.4f}, {0.16f, 0.16f}, 0.04f, Color::rgb(220, 70, 60));
    s.roundedRect({0, -0.4f}, {0.11f, 0.11f}, 0.03f, shade(Color::rgb(220, 70, 60), 0.8f));
    s.polygon({{-0.14f, 0.56f}, {0.14f, 0.56f}, {0, 0.6f}}, Color::rgb(250, 210, 60));
    // A puff of smoke drifting back from the chimney.
    float puff = ctx.time * 1.5f - static_cast<float>(static_cast<int>(ctx.time * 1.5f));
    s.circle({0.02f, 0.42f - puff * 0.3f}, 0.04f + puff * 0.05f, Color{1, 1, 1, 0.7f * (1 - puff)});
}

}  // namespace

void drawToyCar(const Sketch& s, Vec2 half, Color body, int mark) {
    float r = std::min(half.x, half.y);
    wheels(s, half, 0.58f);
    Vec2 shell{half.x * 0.82f, half.y};
    s.roundedRect({0, 0}, shell, r * 0.45f, shade(body, 0.62f));
    s.roundedRect({0, half.y * 0.02f}, {shell.x * 0.88f, shell.y * 0.93f}, r * 0.38f, body);
    // Windscreen in front of the roof, a smaller window behind it.
    s.polygon({{-shell.x * 0.72f, half.y * 0.28f},
               {shell.x * 0.72f, half.y * 0.28f},
               {shell.x * 0.58f, half.y * 0.56f},
               {-shell.x * 0.58f, half.y * 0.56f}},
              kGlass);
    s.polygon({{-shell.x * 0.6f, -half.y * 0.62f},
               {shell.x * 0.6f, -half.y * 0.62f},
               {shell.x * 0.7f, -half.y * 0.44f},
               {-shell.x * 0.7f, -half.y * 0.44f}},
              kGlass);
    s.roundedRect({0, -half.y * 0.08f}, {shell.x * 0.7f, half.y * 0.32f}, r * 0.25f,
                  tint(body, 0.25f));
    for (float side : {-1.0f, 1.0f})
        s.circle({side * shell.x * 0.62f, half.y * 0.9f}, r * 0.14f, kLamp);
    if (mark >= 0) drawPairMark(s, mark, {0, -half.y * 0.08f}, r * 0.55f, body);
}

void drawPlayerCar(const platform::LookContext& ctx, int car) {
    drawToyCar(Sketch(ctx), kCarHalf, ctx.color, car);
}

void addVehicleLooks(platform::Looks& looks) {
    // The model runs along x and faces -x, at a third of the vehicle's size.
    looks.add("side_car_across", [](const platform::LookContext& ctx) {
        drawLorry(Sketch(ctx, {0, 0, 1}, {-1, 0, 0}), {0.62f, 0.98f}, ctx.color);
    });
    // The model is stood up so that its local y runs along the board, facing -z. The patrol
    // turns it round by mirroring its z, the axis that stands up off the board, which a flat
    // picture would not show: the picture turns with that mirror too.
    looks.add("side_car_along", [](const platform::LookContext& ctx) {
        float turned = ctx.object.transform().localScale().z < 0 ? -1.0f : 1.0f;
        drawLorry(Sketch(ctx, {1, 0, 0}, {0, -turned, 0}), {0.78f, 1.18f}, ctx.color);
    });
    looks.add("train", drawTrain);
    // A parked car has no pairing mark: it belongs to no baby.
    looks.add("decoration", [](const platform::LookContext& ctx) {
        drawToyCar(Sketch(ctx), kCarHalf, ctx.color, -1);
    });
    for (int k = 0; k < 4; ++k)
        looks.add("car_pop_" + std::to_string(k), [k](const platform::LookContext& ctx) {
            drawToyCar(Sketch(ctx), {0.2f, 0.3f}, carColor(k), k);
        });
}

}  // namespace game::scene::looks
