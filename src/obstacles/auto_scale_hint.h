#pragma once

#include "core/engine_types.h"

namespace game {

// The hint button's pulse after repeated failures on a level. Until the decorative
// motions arrive it only records that the pulse was asked for.
class autoScaleHint : public Behaviour {
  public:
    static inline autoScaleHint* Instants = nullptr;

    float ratio_scale = 1;
    float cur_scale = 1;
    bool is_pulsing = false;

    void awake() override { Instants = this; }
    ~autoScaleHint() override;

    void animation();
};

}  // namespace game
