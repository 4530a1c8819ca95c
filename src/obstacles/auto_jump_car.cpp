/*
 * Builds one looping sequence at start, owned by the object, and needs no update.
 */
#include "obstacles/auto_jump_car.h"

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHopHeight = 10;
constexpr float kHalfHop = 0.15f;
}  // namespace

void auto_jump_car::start() {
    platform::TweenService& tweens = engine().tweens();
    platform::Sequence& hop = tweens.sequence(&gameObject());
    hop.append(tweens.localMoveY(transform(), kHopHeight, kHalfHop));
    // Lands at local y 0 whatever the starting height; one hop takes 0.3 seconds.
    hop.append(tweens.localMoveY(transform(), 0, kHalfHop));
    hop.setLoops(-1);
}

}  // namespace game
