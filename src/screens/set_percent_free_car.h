#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace platform {
class Image;
}

namespace game {

// A car picture under a dark cover that rises with a share, for teasing a car that a
// run of levels will unlock. No screen shows one yet.
class Set_Percent_free_car : public Behaviour {
  public:
    // How far the cover rises for a share of 1, in its parent's units.
    static constexpr float kRise = 255;

    platform::Image* Car = nullptr;
    GameObject* bg_dark = nullptr;

    // Shows car picture `car` of the screen controller and lifts the cover by `percent`
    // (0 to 1). A car the controller has no picture for keeps the picture shown.
    void UpdatePercent(int car, float percent);
};

}  // namespace game
