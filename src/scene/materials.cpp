#include "scene/materials.h"

#include <map>
#include <string>

#include "scene/looks/houses.h"

namespace game::scene {

namespace {
using platform::Color;

std::map<std::string, platform::Material, std::less<>> makeMaterials() {
    std::map<std::string, platform::Material, std::less<>> m;
    auto add = [&](std::string name, Color color) { m[name] = {name, color, ""}; };
    add("white", {1, 1, 1, 1});
    // One colour per car, far apart in hue and lightness for colour-blind players.
    add("line_0", Color::rgb(230, 97, 1));
    add("line_1", Color::rgb(94, 60, 153));
    add("line_2", Color::rgb(27, 158, 119));
    add("line_3", Color::rgb(230, 171, 2));
    // A finish's seat and the pad it stands on share the soft shade of their car's colour.
    // The badge on a second-mode item names the baby it is for, in that car's colour.
    for (int k = 0; k < 4; ++k)
        add("item_mark_" + std::to_string(k), m["line_" + std::to_string(k)].color);
    const Color finishes[] = {Color::rgb(253, 184, 99), Color::rgb(178, 171, 210),
                              Color::rgb(153, 216, 201), Color::rgb(254, 224, 139)};
    for (int k = 0; k < 4; ++k) {
        add("finish_" + std::to_string(k), finishes[k]);
        add("pad_" + std::to_string(k), finishes[k]);
    }
    // House pictures draw their pad in the colour of the car whose start point they mark.
    for (int n = 0; n < looks::kHouseKinds * looks::kHousePictures; ++n)
        add("house_" + std::to_string(n), {1, 1, 1, 1});
    add("finish_ok", Color::rgb(120, 200, 80));
    add("board", Color::rgb(196, 230, 170));
    add("board_frame", Color::rgb(196, 230, 170));
    // The drawing surface veils the board faintly while a route is drawn.
    add("ground", Color::rgb(255, 255, 255, 0.08f));
    add("box", Color::rgb(205, 150, 90));
    add("wall", Color::rgb(165, 160, 172));
    add("hedge", Color::rgb(70, 150, 70));
    add("door", Color::rgb(185, 120, 65));
    add("switch_up", Color::rgb(230, 75, 70));
    add("switch_down", Color::rgb(95, 190, 95));
    // Moving things that crash a car are red, so they never pass for a player's car.
    add("vehicle", Color::rgb(220, 60, 60));
    add("side_car_across", Color::rgb(220, 60, 60));
    add("side_car_along", Color::rgb(200, 45, 70));
    add("train", Color::rgb(60, 100, 200));
    add("dog", Color::rgb(210, 160, 100));
    add("boss", Color::rgb(150, 50, 60));
    add("thief", Color::rgb(60, 60, 70));
    // A parked car is grey: every bright colour belongs to a player's car.
    add("decoration", Color::rgb(175, 178, 190));
    add("route_mark", Color::rgb(255, 255, 255, 0.55f));
    // The thief's walk and the patch under it are red, the colour of what crashes a car.
    add("thief_route", Color::rgb(215, 45, 60, 0.45f));
    add("thief_alert", Color::rgb(225, 40, 55));
    add("key", Color::rgb(255, 210, 0));
    add("milk", Color::rgb(245, 245, 255));
    add("snack", Color::rgb(225, 160, 80));
    add("cat", Color::rgb(240, 150, 60));
    add("icon_milk", Color::rgb(245, 245, 255));
    add("icon_snack", Color::rgb(225, 160, 80));
    add("icon_cat", Color::rgb(240, 150, 60));
    add("need_cloud", Color::rgb(255, 255, 255));
    add("shadow", Color::rgb(0, 0, 0, 0.22f));
    add("sparkle", Color::rgb(255, 250, 220));
    return m;
}
}  // namespace

const platform::Material* findMaterial(std::string_view name) {
    static const auto materials = makeMaterials();
    auto it = materials.find(name);
    return it != materials.end() ? &it->second : nullptr;
}

const platform::Material& material(std::string_view name) {
    const platform::Material* found = findMaterial(name);
    return found ? *found : *findMaterial("white");
}

}  // namespace game::scene
