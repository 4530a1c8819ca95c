#include "obstacles/auto_scale_hint.h"

#include "level/control_level.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHalfPulse = 0.3f;
// More failures than this on one level keep the pulse going.
constexpr int kFailuresBeforeHint = 2;

bool stillFailing() {
    return Control_level::Instance && Control_level::Instance->count_num_fail > kFailuresBeforeHint;
}
}  // namespace

autoScaleHint::~autoScaleHint() {
    if (Instants == this) Instants = nullptr;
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
