#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A glow behind a reward turning slowly in the world, whatever its parent does.
class rotate_glow : public Behaviour {
  public:
    void start() override;
};

}  // namespace game
