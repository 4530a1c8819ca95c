/*
 * Hops by two tweens, out and back, and begins again when the second completes.
 */
#include "obstacles/animation_car_2d.h"

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHalfBounce = 0.2f;
}

void Animation_car2D::start() {
    // Read before the first hop moves the object, since each hop returns here.
    ori_pos = transform().localPosition().z;
    bounce();
}

void Animation_car2D::bounce() {
    platform::TweenService& tweens = engine().tweens();
    tweens.kill(gameObject());
    // delta_jump is the local z to reach, not an offset from ori_pos.
    tweens.localMoveZ(transform(), delta_jump, kHalfBounce).setEase(platform::Ease::OutSine);
    tweens.localMoveZ(transform(), ori_pos, kHalfBounce)
        .setDelay(kHalfBounce)
        .setEase(platform::Ease::OutSine)
        .onComplete([this] { bounce(); });
}

}  // namespace game
