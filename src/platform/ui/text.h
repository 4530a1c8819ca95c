#pragma once

#include <string>

#include "platform/render/graphic.h"

namespace platform {

// A text label on a screen.
class Text : public Graphic {
  public:
    std::string text;
};

}  // namespace platform
