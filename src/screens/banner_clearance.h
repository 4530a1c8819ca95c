#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// Keeps a row of buttons at the bottom of the screen above the banner advertisement while
// one is up, so the banner neither hides them nor takes their touches.
class BannerClearance : public Behaviour {
  public:
    float base_y = 0;  // the row's local y without a banner

    void lateUpdate() override;
};

}  // namespace game
