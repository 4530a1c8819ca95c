#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

// Draws its object with a material; the shape comes from the kind of renderer.
class Renderer : public Component {
  public:
    const Material* material = nullptr;
    int sorting_order = 0;
    // Its picture depends on nothing but its object's pose and its material: the scene
    // renderer may keep it between frames while those and the camera stay the same.
    bool still = false;
};

}  // namespace platform
