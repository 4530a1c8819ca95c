#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// The hover of a needed item: up to delta_jump and back once a second, its shadow shrinking
// while it rises.
class Item_jump : public Behaviour {
  public:
    float delta_jump = 0;  // local z at the top of the hover
    GameObject* shadow = nullptr;
    float ori_pos = 0;  // resting local z, taken before the first frame

    void start() override;
    void Ani_Idle();
};

}  // namespace game
