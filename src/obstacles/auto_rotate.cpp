/*
 * Builds one endless sequence at start: a pause, then six swings that end upright.
 */
#include "obstacles/auto_rotate.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kPause = 5;
constexpr float kSwing = 0.2f;
}  // namespace

void auto_Rotate::start() {
    // With dis_rotate 30 the angles are 30, -30, 20, -20, 10 and 0; six swings of 0.2 seconds
    // after the pause make a 6.2 second loop.
    const float swings[] = {dis_rotate,      -dis_rotate,     dis_rotate - 10,
                            10 - dis_rotate, dis_rotate - 20, 0};
    platform::TweenService& tweens = engine().tweens();
    platform::Sequence& wobble = tweens.sequence(&gameObject());
    wobble.appendInterval(kPause);
    for (float angle : swings)
        wobble.append(tweens.localRotate(transform(), Vec3{0, 0, angle}, kSwing)
                          .setEase(platform::Ease::OutSine));
    wobble.setLoops(-1);
}

}  // namespace game
