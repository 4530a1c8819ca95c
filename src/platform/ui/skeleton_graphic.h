#pragma once

#include <string>

#include "platform/render/graphic.h"

namespace platform {

// A skeletal figure on a screen. The object's `SkeletonAnimation` plays exactly as a board
// figure's does, on game time; the look painter named `look` (from the UI system's looks)
// draws it flat, centred in the widget's rectangle with one figure unit spanning the
// rectangle's shorter side, forward up the screen, tinted by `color` and kept inside the
// rectangle. A figure without its look draws nothing.
class SkeletonGraphic : public Graphic {
  public:
    std::string look;
};

}  // namespace platform
