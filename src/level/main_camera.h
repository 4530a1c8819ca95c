#pragma once

#include <optional>

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
}

namespace game {

// Keeps a perspective camera's view wide enough for the screen's shape.
class mainCamera : public Behaviour {
  public:
    platform::Camera* _camera = nullptr;
    float horizontalFoV = 90.0f;

    void start() override;
    void update() override;

    // The vertical field of view for a screen of `width` by `height` pixels; no value when
    // the screen shape gives none between 0 and 180 degrees.
    static std::optional<float> fieldOfView(float horizontalFoV, float width, float height);
};

}  // namespace game
