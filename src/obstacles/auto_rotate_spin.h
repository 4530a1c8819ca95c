#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// An icon that rests a few seconds, then whirls round eight times.
class auto_rotate_spin : public Behaviour {
  public:
    void start() override { spin(); }

  private:
    void spin();
};

}  // namespace game
