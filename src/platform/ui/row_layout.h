#pragma once

#include "platform/scene/component.h"

namespace platform {

// Spreads the active children of its box evenly along its width, each centred in an equal
// share, so a row of buttons closes up when one of them is hidden. It sets the children's
// horizontal anchors after every update, before the frame is drawn.
class RowLayout : public Behaviour {
  public:
    void lateUpdate() override { arrange(); }
    void arrange();
};

}  // namespace platform
