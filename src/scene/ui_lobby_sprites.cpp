// The lobby's pictures: the salon's scissors on the bonus button, the wheel, the shop's bag,
// the minigame's magnifying glass, and the hair salon's room and chair.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/painter_shapes.h"
#include "platform/ui/sprites.h"
#include "scene/sprite_unit.h"
#include "scene/ui_build.h"

namespace game::scene::ui {

namespace {

using platform::Color;
using platform::Painter;
using platform::Rect;

constexpr float kPi = std::numbers::pi_v<float>;

void scissors(Painter& p, const Unit& u, Color c) {
    for (float side : {-1.0f, 1.0f}) {
        Vec2 blade[] = {u.at(0.5f, 0.56f), u.at(0.5f + side * 0.2f, 0.1f)};
        platform::strokePolyline(p, blade, u.len(0.09f), c);
        Vec2 shank[] = {u.at(0.5f, 0.56f), u.at(0.5f + side * 0.14f, 0.68f)};
        platform::strokePolyline(p, shank, u.len(0.08f), c);
        platform::fillRing(p, u.at(0.5f + side * 0.17f, 0.78f), u.len(0.06f), u.len(0.12f), c);
    }
}

void wheel(Painter& p, const Unit& u, Color c) {
    const Vec2 centre = u.at(0.5f, 0.5f);
    platform::fillRing(p, centre, u.len(0.33f), u.len(0.42f), c);
    for (int k = 0; k < 4; ++k) {
        const float a = kPi * static_cast<float>(k) / 4;
        Vec2 spoke[] = {u.at(0.5f - 0.34f * std::cos(a), 0.5f - 0.34f * std::sin(a)),
                        u.at(0.5f + 0.34f * std::cos(a), 0.5f + 0.34f * std::sin(a))};
        platform::strokePolyline(p, spoke, u.len(0.06f), c);
    }
    platform::fillCircle(p, centre, u.len(0.1f), c);
}

void bag(Painter& p, const Unit& u, Color c) {
    platform::strokePolyline(
        p,
        std::vector<Vec2>{u.at(0.34f, 0.34f), u.at(0.36f, 0.18f), u.at(0.5f, 0.1f),
                          u.at(0.64f, 0.18f), u.at(0.66f, 0.34f)},
        u.len(0.07f), c);
    platform::fillRoundedRect(p, u.rect(0.16f, 0.32f, 0.68f, 0.58f), u.len(0.08f), c);
}

void magnifier(Painter& p, const Unit& u, Color c) {
    platform::fillRing(p, u.at(0.42f, 0.42f), u.len(0.18f), u.len(0.28f), c);
    Vec2 handle[] = {u.at(0.62f, 0.62f), u.at(0.86f, 0.86f)};
    platform::strokePolyline(p, handle, u.len(0.13f), c);
}

// The salon's room over the whole card: striped wallpaper, a mirror ringed with bulbs, a
// shelf of bottles, a plant and a tiled floor. Nothing square pokes past the card's
// rounded corners.
constexpr float kRoomRadius = 26;

void salonRoom(Painter& p, Rect r, Color) {
    const Color wall = Color::rgb(255, 220, 230), stripe = Color::rgb(255, 236, 242);
    platform::fillRoundedRect(p, r, kRoomRadius, wall);
    const float inner_x = r.x + kRoomRadius, inner_w = r.w - 2 * kRoomRadius;
    const float floor_y = r.y + r.h * 0.70f;
    for (int k = 0; k < 8; ++k) {
        const float x = inner_x + inner_w * (static_cast<float>(k) + 0.25f) / 8;
        platform::fillRect(p, {x, r.y + 6, inner_w / 16, floor_y - r.y - 6}, stripe);
    }

    // The floor: a chequer of pale tiles under a skirting board.
    platform::fillRoundedRect(p, {r.x, floor_y, r.w, r.y + r.h - floor_y}, kRoomRadius,
                              Color::rgb(214, 206, 236));
    platform::fillRect(p, {r.x, floor_y, r.w, kRoomRadius}, Color::rgb(214, 206, 236));
    // Tiles stop short of the rounded corners: a cut tile along the bottom edge.
    const float tile = inner_w / 8, tiles_end = r.y + r.h - kRoomRadius / 2;
    for (int row = 0; floor_y + static_cast<float>(row) * tile < tiles_end; ++row) {
        const float y = floor_y + static_cast<float>(row) * tile;
        for (int col = row % 2; col < 8; col += 2)
            platform::fillRect(
                p,
                {inner_x + static_cast<float>(col) * tile, y, tile, std::min(tile, tiles_end - y)},
                Color::rgb(240, 236, 250));
    }
    platform::fillRect(p, {r.x, floor_y - 8, r.w, 10}, Color::rgb(196, 120, 150));

    // The mirror behind the chair, its gold frame ringed with bulbs.
    const Vec2 mirror{r.x + r.w / 2, r.y + r.h * 0.38f};
    const Vec2 half{r.w * 0.28f, r.h * 0.22f};
    platform::fillEllipse(p, mirror, {half.x + 14, half.y + 14}, Color::rgb(222, 170, 60));
    platform::fillEllipse(p, mirror, {half.x + 6, half.y + 6}, Color::rgb(250, 210, 100));
    platform::fillEllipse(p, mirror, half, Color::rgb(196, 226, 244));
    Vec2 shine[] = {{mirror.x - half.x * 0.55f, mirror.y + half.y * 0.1f},
                    {mirror.x - half.x * 0.1f, mirror.y - half.y * 0.6f}};
    platform::strokePolyline(p, shine, 10, Color{1, 1, 1, 0.7f});
    constexpr int kBulbs = 12;
    for (int k = 0; k < kBulbs; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / kBulbs;
        const Vec2 at{mirror.x + (half.x + 24) * std::cos(a),
                      mirror.y + (half.y + 24) * std::sin(a)};
        platform::fillCircle(p, at, 11, Color::rgb(255, 240, 170, 0.5f));
        platform::fillCircle(p, at, 7, Color::rgb(255, 248, 214));
    }

    // A shelf of bottles on the right and a plant on the left, both on the floor line.
    const float shelf_x = r.x + r.w * 0.78f, shelf_y = r.y + r.h * 0.56f;
    platform::fillRoundedRect(p, {shelf_x - 4, shelf_y, r.w * 0.2f, 10}, 4,
                              Color::rgb(176, 104, 52));
    const Color bottles[] = {Color::rgb(110, 190, 236), Color::rgb(255, 150, 60),
                             Color::rgb(150, 110, 220)};
    for (int k = 0; k < 3; ++k) {
        const float x = shelf_x + 4 + static_cast<float>(k) * r.w * 0.062f;
        const float h = 40 - 8 * static_cast<float>(k % 2);
        platform::fillRoundedRect(p, {x, shelf_y - h, 22, h}, 6, bottles[k]);
        platform::fillRect(p, {x + 7, shelf_y - h - 9, 8, 10}, Color::rgb(90, 90, 110));
        platform::fillRect(p, {x + 4, shelf_y - h * 0.6f, 14, 8}, Color{1, 1, 1, 0.75f});
    }
    const float pot_x = r.x + r.w * 0.12f;
    for (int k = 0; k < 5; ++k) {
        const float a = kPi * (0.15f + 0.175f * static_cast<float>(k));
        platform::fillEllipse(p, {pot_x - 60 * std::cos(a) * 0.5f, floor_y - 70 - 40 * std::sin(a)},
                              {11, 30}, Color::rgb(80, 170, 96), kPi / 2 - a);
    }
    platform::fillRoundedRect(p, {pot_x - 24, floor_y - 56, 48, 50}, 8, Color::rgb(226, 118, 82));
    platform::fillRect(p, {pot_x - 28, floor_y - 60, 56, 12}, Color::rgb(196, 96, 66));
}

// The salon chair, in the figure's units on the square box the baby sits in, so the baby
// drawn over the same box sits on its cushion.
void salonChair(Painter& p, const Unit& u, Color) {
    const Color cushion = Color::rgb(226, 70, 110), trim = Color::rgb(170, 44, 82);
    const Color chrome = Color::rgb(196, 204, 218), chrome_dark = Color::rgb(140, 148, 166);
    platform::fillEllipse(p, u.at(0.5f, 0.93f), {u.len(0.17f), u.len(0.035f)}, chrome_dark);
    platform::fillRect(p, u.rect(0.475f, 0.76f, 0.05f, 0.16f), chrome);
    platform::fillRoundedRect(p, u.rect(0.28f, 0.47f, 0.44f, 0.3f), u.len(0.08f), trim);
    platform::fillRoundedRect(p, u.rect(0.3f, 0.49f, 0.4f, 0.26f), u.len(0.07f), cushion);
    for (float x : {0.2f, 0.68f}) {
        platform::fillRect(p, u.rect(x + 0.05f, 0.64f, 0.02f, 0.1f), chrome);
        platform::fillRoundedRect(p, u.rect(x, 0.61f, 0.12f, 0.05f), u.len(0.025f), trim);
    }
    platform::fillRoundedRect(p, u.rect(0.22f, 0.72f, 0.56f, 0.07f), u.len(0.035f), trim);
    platform::fillRoundedRect(p, u.rect(0.24f, 0.72f, 0.52f, 0.05f), u.len(0.025f), cushion);
}

}  // namespace

void addLobbySprites(platform::Sprites& sprites) {
    sprites.add("scissors", [](Painter& p, Rect r, Color c) { scissors(p, Unit(r), c); });
    sprites.add("wheel", [](Painter& p, Rect r, Color c) { wheel(p, Unit(r), c); });
    sprites.add("bag", [](Painter& p, Rect r, Color c) { bag(p, Unit(r), c); });
    sprites.add("magnifier", [](Painter& p, Rect r, Color c) { magnifier(p, Unit(r), c); });
    sprites.add("salon_room", salonRoom);
    sprites.add("salon_chair", [](Painter& p, Rect r, Color c) { salonChair(p, Unit(r), c); });
}

}  // namespace game::scene::ui
