#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// The hint button pulses once the player keeps crashing on a level, until the next level
// load clears the failure count. It learns of each loss from the controller's attempt_lost.
class autoScaleHint : public Behaviour {
  public:
    static inline autoScaleHint* Instants = nullptr;

    float ratio_scale = 1;
    float cur_scale = 1;
    bool is_pulsing = false;  // a pulse is under way; it decides on the next one itself

    void awake() override { Instants = this; }
    void start() override;
    ~autoScaleHint() override;

    void animation();

  private:
    void onAttemptLost();
    void pulse();
};

}  // namespace game
