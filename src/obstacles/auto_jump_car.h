#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A car icon hopping up and down, forever.
class auto_jump_car : public Behaviour {
  public:
    void start() override;
};

}  // namespace game
