#pragma once

#include "platform/scene/component.h"

namespace platform {

// The view onto the scene. The board camera is orthographic and looks straight down.
class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographic_size = 6.0f;  // half the visible height, in world units
    float field_of_view = 60.0f;     // vertical, degrees, for perspective cameras
    float near_clip = 0.3f;
    float far_clip = 100.0f;
};

}  // namespace platform
