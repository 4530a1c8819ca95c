/*
 * Starts one endless tween at start; Yoyo plays alternate loops backwards, so growing and
 * shrinking take half a second each.
 */
#include "obstacles/auto_scale.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

void autoScale::start() {
    engine()
        .tweens()
        .scale(transform(), Vec3{ratio_scale, ratio_scale, ratio_scale}, 0.5f)
        .setEase(platform::Ease::OutSine)
        .setLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace game
