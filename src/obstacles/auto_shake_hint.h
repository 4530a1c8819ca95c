#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// The hint button gives a short sideways shudder every few seconds.
class auto_shake_hint : public Behaviour {
  public:
    float effectDuration = 0.3f;
    float shakeStrength = 10;
    int shakeVibrato = 20;
    float shakeRandomness = 0;

    void start() override { shake(); }

  private:
    void shake();
};

}  // namespace game
