#pragma once

#include <string>

#include "platform/render/graphic.h"

namespace platform {

// A procedural look on a screen: the look painter named `look` (from the UI system's looks)
// draws the widget's object flat, centred in the widget's rectangle with `units` of the
// look's own units spanning the rectangle's shorter side, forward up the screen, tinted by
// `color` and kept inside the rectangle. A widget without its look draws nothing.
class LookGraphic : public Graphic {
  public:
    std::string look;
    float units = 1;
};

}  // namespace platform
