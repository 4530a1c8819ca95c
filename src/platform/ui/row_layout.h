#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

// Spreads the active children of its box evenly along its width, each centred in an equal
// share, so a row of buttons closes up when one of them is hidden. It sets the children's
// horizontal anchors after every update, before the frame is drawn.
class RowLayout : public Behaviour {
  public:
    // Children hidden only for a moment keep their share, so the others stay put.
    std::vector<const GameObject*> keep_place;

    void lateUpdate() override { arrange(); }
    void arrange();
};

}  // namespace platform
