#pragma once

#include <array>
#include <vector>

#include "core/engine_types.h"
#include "platform/render/material.h"

namespace game {

// The player's routes: one stored path of board points per car, and the line template
// the displayed routes and the tutorial guide lines are made from. Touch drawing itself
// arrives with the driving code.
class drawline : public Behaviour {
  public:
    static inline drawline* Instants = nullptr;

    Template pre_line;  // a drawn path: a line renderer
    std::vector<const platform::Material*> list_material_line;
    std::array<std::vector<Vec2>, 4> multi_fingerPositions;
    bool is_have_drawing = false;

    void awake() override { Instants = this; }
    ~drawline() override {
        if (Instants == this) Instants = nullptr;
    }

    // Every car's recorded path starts empty.
    void resetListFingerPos();
    void ClearFingerPos(int car);
};

}  // namespace game
