/*
 * Spins the object about its local z, one negative turn every 2 seconds; linear easing and a
 * full-turn restart hide the seam.
 */
#include "obstacles/rotate_wheel.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

void rotate_wheel::start() {
    engine()
        .tweens()
        .localRotate(transform(), Vec3{0, 0, -360}, 2, platform::RotateMode::Beyond360)
        .setEase(platform::Ease::Linear)
        .setLoops(-1, platform::LoopType::Restart);
}

}  // namespace game
