/*
 * Bounces the car body by a pair of tweens whose completion starts the next pair, for as long as
 * is_idle holds. Going idle sets the flag and starts the chain; running or stopping clears it,
 * kills the tweens and puts the body back.
 */
#include "obstacles/animation_car.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHalfBounce = 0.2f;
}

Animation_car::~Animation_car() {
    // A newer instance may have taken the static pointer by now; it must not be cleared then.
    if (Instants == this) Instants = nullptr;
}

void Animation_car::start() {
    Set_Idle();
}

void Animation_car::Set_Idle() {
    is_idle = true;
    idleBounce();
}

void Animation_car::Ani_Run() {
    // Only a run hides the smoke; Stop_Animation leaves it as it is.
    if (Ob_Smoke) Ob_Smoke->setActive(false);
    settleBody();
}

void Animation_car::Stop_Animation() {
    settleBody();
}

void Animation_car::idleBounce() {
    if (!is_idle || !Body_car) return;
    if (Ob_Smoke) Ob_Smoke->setActive(true);
    platform::TweenService& tweens = engine().tweens();
    Transform& body = Body_car->transform();
    // Without this, a second Set_Idle would stack another chain on the body.
    tweens.kill(*Body_car);
    tweens.localMoveY(body, delta_jump, kHalfBounce).setEase(platform::Ease::OutSine);
    tweens.localMoveY(body, 0, kHalfBounce)
        .setDelay(kHalfBounce)
        .setEase(platform::Ease::OutSine)
        .onComplete([self = weakAs(this)] {
            // The body may belong to another object than this component.
            if (self) self->idleBounce();
        });
}

void Animation_car::settleBody() {
    is_idle = false;
    if (!Body_car) return;
    engine().tweens().kill(*Body_car);
    Body_car->transform().setLocalPosition(Vec3{0, 0, 0});
}

}  // namespace game
