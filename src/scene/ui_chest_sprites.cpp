// The chest's pictures: its boxes shut and open, the keys that open them and the toy cars a
// chest can hold.
#include <array>
#include <string>

#include "platform/render/painter_shapes.h"
#include "platform/ui/sprites.h"
#include "scene/sprite_unit.h"
#include "scene/ui_build.h"

namespace game::scene::ui {

namespace {

using platform::Color;
using platform::Painter;
using platform::Rect;

const Color kWood = Color::rgb(176, 104, 52);
const Color kWoodDark = Color::rgb(120, 66, 32);
const Color kBand = Color::rgb(244, 190, 48);
const Color kBandDark = Color::rgb(196, 138, 24);

// The toy cars, by picture number.
constexpr std::array<Color, kCarPictures> kCarColours = {
    Color::rgb(232, 72, 64),   Color::rgb(66, 150, 236), Color::rgb(250, 196, 40),
    Color::rgb(90, 190, 96),   Color::rgb(168, 96, 220), Color::rgb(255, 140, 40),
    Color::rgb(240, 110, 170), Color::rgb(60, 200, 200)};

Color darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Both looks of a box stand on the same pale plate, so the open one covers the shut one.
void plate(Painter& p, const Unit& u) {
    platform::fillRoundedRect(p, u.rect(0, 0, 1, 1), u.len(0.14f), Color::rgb(255, 240, 214));
}

// A wooden box with a gold band and lock; its lid is the top third.
void shutBox(Painter& p, const Unit& u) {
    plate(p, u);
    platform::fillRoundedRect(p, u.rect(0.06f, 0.2f, 0.88f, 0.72f), u.len(0.1f), kWoodDark);
    platform::fillRoundedRect(p, u.rect(0.1f, 0.24f, 0.8f, 0.64f), u.len(0.08f), kWood);
    platform::fillRect(p, u.rect(0.08f, 0.44f, 0.84f, 0.05f), kWoodDark);
    platform::fillRect(p, u.rect(0.43f, 0.2f, 0.14f, 0.72f), kBandDark);
    platform::fillRect(p, u.rect(0.45f, 0.2f, 0.1f, 0.72f), kBand);
    platform::fillRoundedRect(p, u.rect(0.38f, 0.4f, 0.24f, 0.2f), u.len(0.04f), kBand);
    platform::fillCircle(p, u.at(0.5f, 0.48f), u.len(0.035f), kWoodDark);
    platform::fillRect(p, u.rect(0.49f, 0.48f, 0.02f, 0.07f), kWoodDark);
}

// The same box with its lid thrown back and a glow where the lid was.
void openBox(Painter& p, const Unit& u) {
    plate(p, u);
    platform::fillCircle(p, u.at(0.5f, 0.5f), u.len(0.46f), Color::rgb(255, 240, 170, 0.55f));
    platform::fillRoundedRect(p, u.rect(0.14f, 0.06f, 0.72f, 0.22f), u.len(0.06f), kWoodDark);
    platform::fillRect(p, u.rect(0.45f, 0.06f, 0.1f, 0.22f), kBand);
    platform::fillRoundedRect(p, u.rect(0.06f, 0.5f, 0.88f, 0.42f), u.len(0.08f), kWoodDark);
    platform::fillRoundedRect(p, u.rect(0.1f, 0.54f, 0.8f, 0.34f), u.len(0.06f), kWood);
    platform::fillRect(p, u.rect(0.06f, 0.44f, 0.88f, 0.1f), Color::rgb(70, 36, 20));
    platform::fillRect(p, u.rect(0.45f, 0.5f, 0.1f, 0.42f), kBand);
}

void key(Painter& p, const Unit& u, Color c) {
    platform::fillRing(p, u.at(0.3f, 0.5f), u.len(0.09f), u.len(0.2f), c);
    platform::fillRect(p, u.rect(0.46f, 0.44f, 0.46f, 0.12f), c);
    platform::fillRect(p, u.rect(0.7f, 0.56f, 0.08f, 0.16f), c);
    platform::fillRect(p, u.rect(0.84f, 0.56f, 0.08f, 0.12f), c);
}

// A toy car seen from the side, facing right.
void car(Painter& p, const Unit& u, Color body) {
    const Color glass = Color::rgb(186, 228, 250);
    const Color tyre = Color::rgb(44, 44, 56);
    platform::fillRoundedRect(p, u.rect(0.26f, 0.26f, 0.46f, 0.3f), u.len(0.12f),
                              darker(body, 0.8f));
    platform::fillRoundedRect(p, u.rect(0.31f, 0.31f, 0.17f, 0.17f), u.len(0.04f), glass);
    platform::fillRoundedRect(p, u.rect(0.51f, 0.31f, 0.16f, 0.17f), u.len(0.04f), glass);
    platform::fillRoundedRect(p, u.rect(0.06f, 0.44f, 0.88f, 0.26f), u.len(0.11f), body);
    platform::fillRect(p, u.rect(0.1f, 0.52f, 0.8f, 0.04f), darker(body, 0.85f));
    platform::fillCircle(p, u.at(0.88f, 0.53f), u.len(0.035f), Color::rgb(255, 240, 150));
    for (float x : {0.27f, 0.73f}) {
        platform::fillCircle(p, u.at(x, 0.72f), u.len(0.12f), tyre);
        platform::fillCircle(p, u.at(x, 0.72f), u.len(0.05f), Color::rgb(200, 204, 214));
    }
}

}  // namespace

std::string carSprite(int car) {
    return "car_" + std::to_string(car);
}

void addChestSprites(platform::Sprites& sprites) {
    sprites.add("chest_box", [](Painter& p, Rect r, Color) { shutBox(p, Unit(r)); });
    sprites.add("chest_box_open", [](Painter& p, Rect r, Color) { openBox(p, Unit(r)); });
    sprites.add("key", [](Painter& p, Rect r, Color c) { key(p, Unit(r), c); });
    // A key still to find: a faint one.
    sprites.add("key_empty", [](Painter& p, Rect r, Color c) {
        Unit u(r);
        key(p, u, Color::rgb(30, 36, 60, 0.4f * c.a));
    });
    sprites.add("key_filled",
                [](Painter& p, Rect r, Color) { key(p, Unit(r), Color::rgb(255, 206, 50)); });
    for (int k = 0; k < kCarPictures; ++k) {
        const Color body = kCarColours[static_cast<size_t>(k)];
        sprites.add(carSprite(k), [body](Painter& p, Rect r, Color) { car(p, Unit(r), body); });
    }
}

}  // namespace game::scene::ui
