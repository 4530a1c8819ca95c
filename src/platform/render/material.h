#pragma once

#include <string>

#include "platform/render/color.h"

namespace platform {

// How a surface is drawn: a base colour and, optionally, a named procedural texture. The
// scene owns its materials; renderers refer to them.
struct Material {
    std::string name;
    Color color;
    std::string main_texture;
};

}  // namespace platform
