#pragma once

#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace platform {

// Anything drawn with a tint: sprites, screen images and texts. Fades tween its alpha.
class Graphic : public Component {
  public:
    Color color;
};

}  // namespace platform
