#pragma once

#include <string>

#include "platform/render/graphic.h"

namespace platform {

// A picture on a screen, named by its procedural sprite.
class Image : public Graphic {
  public:
    std::string sprite;
};

}  // namespace platform
