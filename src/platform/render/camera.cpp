#include "platform/render/camera.h"

#include <cmath>
#include <numbers>

#include "platform/scene/transform.h"

namespace platform {

Vec2 Camera::halfExtent(Vec2 screen_size) const {
    float aspect = screen_size.y > 0 ? screen_size.x / screen_size.y : 1.0f;
    float half_height = orthographic ? orthographic_size
                                     : std::tan(field_of_view * std::numbers::pi_v<float> / 360.0f);
    return {half_height * aspect, half_height};
}

Ray Camera::screenPointToRay(Vec2 screen, Vec2 screen_size) const {
    const Transform& t = transform();
    Vec2 half = halfExtent(screen_size);
    float u = screen_size.x > 0 ? screen.x / screen_size.x * 2.0f - 1.0f : 0.0f;
    float v = screen_size.y > 0 ? screen.y / screen_size.y * 2.0f - 1.0f : 0.0f;
    Vec3 across = t.right() * (u * half.x) + t.up() * (v * half.y);
    if (orthographic) return {t.position() + across + t.forward() * near_clip, t.forward()};
    Vec3 direction = (t.forward() + across).normalized();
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
    return {(u + 1.0f) * 0.5f * screen_size.x, (v + 1.0f) * 0.5f * screen_size.y, depth};
}

}  // namespace platform
