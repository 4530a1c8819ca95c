#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A wheel rolling forward without end.
class rotate_wheel : public Behaviour {
  public:
    void start() override;
};

}  // namespace game
