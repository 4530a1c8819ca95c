#pragma once

#include <string>

#include "platform/render/graphic.h"

namespace platform {

// A picture on a screen, named by its procedural sprite; no sprite fills its rectangle with
// the colour. A raycast target takes the touches that begin on it, so panels stop the board
// beneath them from being drawn on.
class Image : public Graphic {
  public:
    std::string sprite;
    bool raycast_target = false;
};

}  // namespace platform
