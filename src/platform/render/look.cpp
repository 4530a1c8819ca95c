#include "platform/render/look.h"

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

// Camera screen points grow upwards from the bottom left; painters count rows from the top.
Vec2 project(const Camera& camera, Vec3 world, Vec2 screen_size) {
    Vec3 p = camera.worldToScreenPoint(world, screen_size);
    return {p.x, screen_size.y - p.y};
}

}  // namespace

Vec2 LookContext::toScreen(Vec3 local) const {
    if (!camera)
        return {flat.origin.x + local.x * flat.pixels, flat.origin.y - local.z * flat.pixels};
    return project(*camera, object.transform().transformPoint(local), screen_size);
}

float LookContext::pixelsPerUnit() const {
    if (!camera) return flat.pixels;
    // One unit across the view, where the object stands: the same on the board for an
    // orthographic camera, shrinking with depth for a perspective one.
    Vec3 at = object.transform().position();
    Vec3 across = camera->transform().right();
    return (project(*camera, at + across, screen_size) - project(*camera, at, screen_size))
        .length();
}

}  // namespace platform
