#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// The tutorial hand: swipes from a car to its finish along the guide line, again and again
// for as long as it exists.
class hand_animation : public Behaviour {
  public:
    GameObject* hand = nullptr;   // the hand picture, tilted during the swipe
    GameObject* click = nullptr;  // the touch ring under the finger

    void start_animation(int id);
};

}  // namespace game
