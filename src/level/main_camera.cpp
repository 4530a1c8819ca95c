/*
 * Recomputes the vertical field of view from the current screen size on each update, so a resized
 * screen is picked up by itself; when no usable angle comes out, the camera keeps its last one.
 */
#include "level/main_camera.h"

#include <cmath>
#include <numbers>

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace game {

void mainCamera::start() {
    _camera = getComponent<platform::Camera>();
}

std::optional<float> mainCamera::fieldOfView(float horizontalFoV, float width, float height) {
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
    // For 90 on a 1080 by 1920 screen the tangent is taken of 50.6 degrees and the result is about
    // 130.
    float fov = 2.0f *
                std::atan(std::tan(horizontalFoV * (width / height) * kDegToRad) * height / width) /
                kDegToRad;
    // Wide screens push the angle past a right angle, where the tangent turns negative.
    if (!(fov > 0.0f && fov < 180.0f)) return std::nullopt;
    return fov;
}

void mainCamera::update() {
    if (!_camera) return;
    Vec2 screen = engine().screenSize();
    if (auto fov = fieldOfView(horizontalFoV, screen.x, screen.y)) _camera->field_of_view = *fov;
}

}  // namespace game
