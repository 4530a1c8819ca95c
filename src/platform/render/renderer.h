#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

// Draws its object with a material; the shape comes from the kind of renderer.
class Renderer : public Component {
  public:
    const Material* material = nullptr;
    int sorting_order = 0;
};

}  // namespace platform
