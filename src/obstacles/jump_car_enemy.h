#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace platform {
class Sequence;
}

namespace game {

// The settings of a parked toy car's hop; the parked car itself stays still.
class jump_car_enemy : public Behaviour {
  public:
    GameObject* Body_car = nullptr;
    GameObject* Ob_Smoke = nullptr;
    float delta_jump = 0;
    float ori_pos = 0;
    platform::Sequence* seq_car = nullptr;
};

}  // namespace game
