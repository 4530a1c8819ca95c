#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A button that breathes: grows to `ratio_scale` and back, forever.
class autoScale : public Behaviour {
  public:
    float ratio_scale = 1;

    void start() override;
};

}  // namespace game
