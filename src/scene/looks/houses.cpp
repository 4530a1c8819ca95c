#include "scene/looks/houses.h"

#include <algorithm>
#include <string>

#include "platform/scene/game_object.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

enum class Roof { Gable, Flat, Dome, Spire };

struct HouseKind {
    Color wall, roof, door;
    Roof shape;
};

// Twelve everyday houses, then the Halloween, Noel and New Year ones.
const HouseKind kKinds[kHouseKinds] = {
    {Color::rgb(255, 244, 214), Color::rgb(214, 69, 65), Color::rgb(150, 95, 60), Roof::Gable},
    {Color::rgb(200, 228, 250), Color::rgb(48, 72, 140), Color::rgb(240, 180, 60), Roof::Gable},
    {Color::rgb(255, 230, 120), Color::rgb(70, 150, 80), Color::rgb(120, 80, 50), Roof::Flat},
    {Color::rgb(255, 205, 220), Color::rgb(140, 80, 170), Color::rgb(90, 60, 120), Roof::Dome},
    {Color::rgb(250, 250, 250), Color::rgb(240, 130, 40), Color::rgb(60, 120, 200), Roof::Spire},
    {Color::rgb(190, 240, 215), Color::rgb(130, 85, 55), Color::rgb(210, 70, 70), Roof::Gable},
    {Color::rgb(220, 205, 245), Color::rgb(40, 150, 150), Color::rgb(250, 200, 80), Roof::Dome},
    {Color::rgb(255, 215, 180), Color::rgb(120, 125, 135), Color::rgb(70, 140, 90), Roof::Flat},
    {Color::rgb(185, 225, 255), Color::rgb(200, 50, 60), Color::rgb(250, 250, 250), Roof::Spire},
    {Color::rgb(215, 245, 160), Color::rgb(235, 120, 50), Color::rgb(110, 70, 140), Roof::Gable},
    {Color::rgb(240, 225, 190), Color::rgb(60, 110, 210), Color::rgb(200, 60, 90), Roof::Dome},
    {Color::rgb(255, 200, 200), Color::rgb(150, 30, 50), Color::rgb(80, 80, 90), Roof::Flat},
    {Color::rgb(90, 60, 120), Color::rgb(35, 30, 45), Color::rgb(245, 130, 20), Roof::Spire},
    {Color::rgb(210, 50, 50), Color::rgb(250, 250, 255), Color::rgb(40, 130, 60), Roof::Gable},
    {Color::rgb(250, 205, 80), Color::rgb(200, 30, 40), Color::rgb(200, 30, 40), Roof::Flat},
};

const Color kWindow = Color::rgb(150, 210, 245);
const Color kNightWindow = Color::rgb(255, 190, 60);

void roof(const Sketch& s, const HouseKind& kind, float top, float eaves, float half_width) {
    Color dark = shade(kind.roof, 0.7f);
    switch (kind.shape) {
        case Roof::Gable:
            s.polygon({{-half_width - 0.03f, eaves}, {half_width + 0.03f, eaves}, {0, top}}, dark);
            s.polygon({{-half_width, eaves + 0.01f}, {half_width, eaves + 0.01f}, {0, top - 0.02f}},
                      kind.roof);
            break;
        case Roof::Flat:
            s.rect({0, eaves + 0.03f}, {half_width + 0.03f, 0.035f}, dark);
            s.rect({0, eaves + 0.035f}, {half_width + 0.01f, 0.022f}, kind.roof);
            break;
        case Roof::Dome:
            s.ellipse({0, eaves}, {half_width + 0.02f, top - eaves}, dark);
            s.ellipse({0, eaves}, {half_width - 0.01f, top - eaves - 0.02f}, kind.roof);
            break;
        case Roof::Spire:
            s.polygon({{-half_width - 0.02f, eaves},
                       {half_width + 0.02f, eaves},
                       {0.04f, top},
                       {-0.04f, top}},
                      dark);
            s.polygon({{-half_width + 0.01f, eaves + 0.01f},
                       {half_width - 0.01f, eaves + 0.01f},
                       {0.025f, top - 0.02f},
                       {-0.025f, top - 0.02f}},
                      kind.roof);
            break;
    }
}

// The extras that tell the three pictures of a kind apart, and the themed trimmings.
void details(const Sketch& s, int kind, int slot, const HouseKind& k) {
    Color window = kind == 12 ? kNightWindow : kWindow;
    switch (slot) {
        case 0:
            s.rect({-0.09f, 0.14f}, {0.022f, 0.05f}, shade(k.roof, 0.6f));
            s.rect({0.08f, -0.03f}, {0.04f, 0.035f}, window);
            break;
        case 1:
            for (float x : {-0.085f, 0.085f}) s.rect({x, -0.03f}, {0.032f, 0.032f}, window);
            break;
        default:
            s.circle({0.085f, -0.03f}, 0.035f, window);
            s.circle({-0.11f, -0.15f}, 0.022f, Color::rgb(240, 90, 120));
            s.circle({-0.11f, -0.15f}, 0.009f, Color::rgb(255, 220, 60));
            break;
    }
    if (kind == 12) {  // a pumpkin by the door
        s.circle({-0.1f, -0.15f}, 0.032f, Color::rgb(245, 130, 20));
        s.rect({-0.1f, -0.11f}, {0.006f, 0.012f}, Color::rgb(60, 110, 40));
    } else if (kind == 13) {  // a wreath on the door
        s.ring({0, -0.08f}, 0.012f, 0.026f, Color::rgb(40, 130, 60));
    } else if (kind == 14) {  // a paper lantern hanging from the eaves
        s.ellipse({-0.1f, -0.03f}, {0.025f, 0.035f}, Color::rgb(230, 40, 40));
        s.rect({-0.1f, -0.03f}, {0.025f, 0.006f}, Color::rgb(250, 210, 60));
    }
}

}  // namespace

void drawHouse(const platform::LookContext& ctx, int picture) {
    picture = std::clamp(picture, 0, kHouseKinds * kHousePictures - 1);
    int kind = picture / kHousePictures;
    int slot = picture % kHousePictures;
    const HouseKind& k = kKinds[kind];
    int car = trailingIndex(ctx.object.name());
    Color pad = car >= 0 ? carColor(car) : ctx.color;

    Sketch s(ctx);
    s.circle({0, 0}, 0.245f, shade(pad, 0.75f));
    s.circle({0, 0}, 0.225f, tint(pad, 0.45f));
    // Walls, roof, door: a picture standing up in front of the marker.
    const float half_width = 0.14f, base = -0.18f, eaves = 0.06f;
    s.rect({0, (base + eaves) / 2}, {half_width + 0.012f, (eaves - base) / 2 + 0.012f},
           shade(k.wall, 0.7f));
    s.rect({0, (base + eaves) / 2}, {half_width, (eaves - base) / 2}, k.wall);
    roof(s, k, 0.205f, eaves, half_width);
    s.roundedRect({0, -0.12f}, {0.04f, 0.06f}, 0.02f, k.door);
    s.circle({0.022f, -0.12f}, 0.007f, Color::rgb(250, 220, 90));
    details(s, kind, slot, k);
    if (car >= 0) drawPairMark(s, car, {0.17f, -0.17f}, 0.065f, pad);
}

void addHouseLooks(platform::Looks& looks) {
    for (int n = 0; n < kHouseKinds * kHousePictures; ++n)
        looks.add("house_" + std::to_string(n),
                  [n](const platform::LookContext& ctx) { drawHouse(ctx, n); });
}

}  // namespace game::scene::looks
