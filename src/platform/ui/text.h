#pragma once

#include <string>

#include "platform/render/graphic.h"
#include "platform/render/painter.h"

namespace platform {

// A text label on a screen, centred vertically in its rectangle; lines split at "\n".
class Text : public Graphic {
  public:
    std::string text;
    float font_size = 32;  // canvas reference pixels
    TextAlign align = TextAlign::Center;
    // A line wider than the rectangle is drawn smaller until it fits, so a long number
    // never runs into the widgets beside it.
    bool shrink_to_fit = false;
};

}  // namespace platform
