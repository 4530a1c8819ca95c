#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace platform {

// The renderer of a particle effect. Effects of one template are tinted per use, so
// changing the texture gives this renderer its own copy of the shared material.
class ParticleRenderer : public Renderer {
  public:
    void setMainTexture(std::string texture) {
        if (material != &own_) {
            if (material) own_ = *material;
            material = &own_;
        }
        own_.main_texture = std::move(texture);
    }

  private:
    Material own_;
};

}  // namespace platform
