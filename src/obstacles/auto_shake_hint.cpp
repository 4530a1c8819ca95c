/*
 * Plays one delayed shake at a time, each scheduled by the completion of the one before.
 */
#include "obstacles/auto_shake_hint.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kPause = 5;
}

void auto_shake_hint::shake() {
    // With the default duration a round takes 5.3 seconds.
    engine()
        .tweens()
        .shakePosition(transform(), effectDuration, Vec3{shakeStrength, 0, 0}, shakeVibrato,
                       shakeRandomness, true)
        .setDelay(kPause)
        .onComplete([this] { shake(); });
}

}  // namespace game
