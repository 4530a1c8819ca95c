#pragma once

#include <algorithm>

#include "platform/math/vec.h"
#include "platform/render/painter.h"

namespace game::scene::ui {

// Icons are drawn on a unit square centred in the box; `at` maps unit points onto it.
struct Unit {
    platform::Vec2 origin;
    float side;

    explicit Unit(platform::Rect r) : side(std::min(r.w, r.h)) {
        origin = {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2};
    }
    platform::Vec2 at(float x, float y) const { return {origin.x + x * side, origin.y + y * side}; }
    float len(float v) const { return v * side; }
    platform::Rect rect(float x, float y, float w, float h) const {
        return {origin.x + x * side, origin.y + y * side, w * side, h * side};
    }
};

}  // namespace game::scene::ui
