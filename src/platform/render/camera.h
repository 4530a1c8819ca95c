#pragma once

#include "platform/math/ray.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace platform {

// The view onto the scene, looking along its object's forward axis with its up axis at the
// top of the screen. The board camera is orthographic and looks straight down.
class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographic_size = 6.0f;  // half the visible height, in world units
    float field_of_view = 60.0f;     // vertical, degrees, for perspective cameras
    float near_clip = 0.3f;
    float far_clip = 100.0f;
    // Where on the screen the view is drawn, as fractions of its width and height from the
    // bottom left; it may reach past the edges. The whole screen by default.
    struct Viewport {
        float x = 0, y = 0, width = 1, height = 1;
    } viewport;

    // The ray from the near plane through a screen point (pixels, origin bottom left).
    Ray screenPointToRay(Vec2 screen, Vec2 screen_size) const;
    // The screen point (pixels) of a world point; z is its depth in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world, Vec2 screen_size) const;

  private:
    // Screen pixels to [-1, 1] across the viewport, and back.
    Vec2 toView(Vec2 screen, Vec2 screen_size) const;
    Vec2 toScreen(Vec2 view, Vec2 screen_size) const;
    // Half the visible extent at depth 1 (perspective) or at every depth (orthographic).
    Vec2 halfExtent(Vec2 screen_size) const;
};

}  // namespace platform
