/*
 * Spins the object about z in world space, one turn every 5 seconds; linear easing and a 360
 * degree restart hide the seam.
 */
#include "obstacles/rotate_glow.h"

#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

void rotate_glow::start() {
    engine()
        .tweens()
        .rotate(transform(), Vec3{0, 0, 360}, 5, platform::RotateMode::Beyond360)
        .setEase(platform::Ease::Linear)
        .setLoops(-1, platform::LoopType::Restart);
}

}  // namespace game
