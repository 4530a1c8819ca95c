#include "scene/materials.h"

#include <map>
#include <string>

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
    add("finish_0", Color::rgb(253, 184, 99));
    add("finish_1", Color::rgb(178, 171, 210));
    add("finish_2", Color::rgb(153, 216, 201));
    add("finish_3", Color::rgb(254, 224, 139));
    add("finish_ok", Color::rgb(120, 200, 80));
    add("board", Color::rgb(196, 230, 170));
    add("ground", Color::rgb(255, 255, 255, 0.0f));
    add("box", Color::rgb(190, 140, 80));
    add("wall", Color::rgb(150, 150, 160));
    add("hedge", Color::rgb(70, 130, 70));
    add("vehicle", Color::rgb(220, 60, 60));
    add("boss", Color::rgb(80, 40, 40));
    add("thief", Color::rgb(60, 60, 60));
    add("decoration", Color::rgb(90, 170, 90));
    add("key", Color::rgb(255, 210, 0));
    add("milk", Color::rgb(245, 245, 255));
    add("snack", Color::rgb(255, 160, 60));
    add("cat", Color::rgb(200, 120, 60));
    return m;
}
}  // namespace

const platform::Material& material(std::string_view name) {
    static const auto materials = makeMaterials();
    auto it = materials.find(name);
    return it != materials.end() ? it->second : materials.find("white")->second;
}

}  // namespace game::scene
