#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A flat car picture hopping along its local z.
class Animation_car2D : public Behaviour {
  public:
    float delta_jump = 0;
    float ori_pos = 0;

    void start() override;

  private:
    void bounce();
};

}  // namespace game
