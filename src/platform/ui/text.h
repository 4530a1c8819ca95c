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
};

}  // namespace platform
