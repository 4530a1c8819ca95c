/*
 * Converts between screen pixels and world space in both directions. A screen point becomes
 * viewport coordinates, is scaled by the half extent and is laid along the camera's axes to form a
 * ray; a world point runs the same steps backwards.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <numbers>

#include "platform/scene/transform.h"

namespace platform {

Vec2 Camera::toView(Vec2 screen, Vec2 screen_size) const {
    float w = screen_size.x * viewport.width;
    float h = screen_size.y * viewport.height;
    // The viewport's centre maps to 0; an empty viewport also gives 0 instead of dividing by zero.
    float u = w > 0 ? (screen.x - screen_size.x * viewport.x) / w * 2.0f - 1.0f : 0.0f;
    float v = h > 0 ? (screen.y - screen_size.y * viewport.y) / h * 2.0f - 1.0f : 0.0f;
    return {u, v};
}

Vec2 Camera::toScreen(Vec2 view, Vec2 screen_size) const {
    return {(viewport.x + (view.x + 1.0f) * 0.5f * viewport.width) * screen_size.x,
            (viewport.y + (view.y + 1.0f) * 0.5f * viewport.height) * screen_size.y};
}

Vec2 Camera::halfExtent(Vec2 screen_size) const {
    float w = screen_size.x * viewport.width;
    float h = screen_size.y * viewport.height;
    float aspect = h > 0 ? w / h : 1.0f;
    // Dividing by 360 halves the angle and turns it into radians: 60 degrees gives tan(30
    // degrees), about 0.577.
    float half_height = orthographic ? orthographic_size
                                     : std::tan(field_of_view * std::numbers::pi_v<float> / 360.0f);
    return {half_height * aspect, half_height};
}

Ray Camera::screenPointToRay(Vec2 screen, Vec2 screen_size) const {
    const Transform& t = transform();
    Vec2 half = halfExtent(screen_size);
    Vec2 uv = toView(screen, screen_size);
    Vec3 across = t.right() * (uv.x * half.x) + t.up() * (uv.y * half.y);
    if (orthographic) return {t.position() + across + t.forward() * near_clip, t.forward()};
    Vec3 direction = (t.forward() + across).normalized();
    // A slanted ray travels further to reach the near plane: with a cosine of 0.5, a near clip of
    // 0.3 needs 0.6.
    return {t.position() + direction * (near_clip / dot(direction, t.forward())), direction};
}

Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screen_size) const {
    const Transform& t = transform();
    Vec3 local = t.rotation().inverse() * (world - t.position());
    Vec2 half = halfExtent(screen_size);
    float depth = local.z;
    float u = local.x / half.x;
    float v = local.y / half.y;
    if (!orthographic) {
        if (depth == 0.0f) return {0, 0, 0};
        u /= depth;
        v /= depth;
    }
    Vec2 at = toScreen({u, v}, screen_size);
    return {at.x, at.y, depth};
}

}  // namespace platform
