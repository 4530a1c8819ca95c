#include "obstacles/auto_scale_hint.h"

#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHalfPulse = 0.3f;
// Crashes on one level before the hint button pulses; it keeps pulsing while they last.
constexpr int kFailuresBeforeHint = 3;

bool stillFailing() {
    return Control_level::Instance &&
           Control_level::Instance->count_num_fail >= kFailuresBeforeHint;
}
}  // namespace

// The hint button is built with the screens, before the controller exists, so it listens
// from its first frame rather than from awake.
void autoScaleHint::start() {
    if (GameController* gc = GameController::Instants)
        gc->attempt_lost.connect(weakAs(this), &autoScaleHint::onAttemptLost);
}

autoScaleHint::~autoScaleHint() {
    if (Instants == this) Instants = nullptr;
}

void autoScaleHint::onAttemptLost() {
    if (stillFailing()) animation();
}

void autoScaleHint::animation() {
    // A second start while pulsing would run two pulses against each other; the one under
    // way already repeats for as long as the failures last.
    if (is_pulsing && engine().tweens().isTweening(gameObject())) return;
    pulse();
}

void autoScaleHint::pulse() {
    is_pulsing = true;
    platform::TweenService& tweens = engine().tweens();
    platform::Sequence& s = tweens.sequence(&gameObject());
    s.append(tweens.scale(transform(), Vec3{ratio_scale, ratio_scale, ratio_scale}, kHalfPulse)
                 .setEase(platform::Ease::OutSine));
    s.append(tweens.scale(transform(), Vec3{cur_scale, cur_scale, cur_scale}, kHalfPulse)
                 .setEase(platform::Ease::OutSine));
    s.onComplete([this] {
        if (stillFailing())
            pulse();
        else
            is_pulsing = false;
    });
}

}  // namespace game
