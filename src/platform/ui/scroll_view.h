#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace platform {

// A clipped window onto a larger `content` child. Dragging a finger moves the content
// (its local position), kept so the content never leaves a gap at either end; a drag that
// starts on a button inside stops being a press once it has moved.
class ScrollView : public Component {
  public:
    GameObject* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    // Canvas pixels a finger may move before a press on a button inside becomes a scroll.
    float drag_threshold = 12;
};

}  // namespace platform
