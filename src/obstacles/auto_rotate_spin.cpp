/*
 * Spins the icon with one delayed tween, whose completion schedules the next with a newly drawn
 * pause.
 */
#include "obstacles/auto_rotate_spin.h"

#include "platform/loop/engine.h"
#include "platform/loop/random.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kTurns = 8 * 360;
constexpr float kSpin = 2;
constexpr int kShortestPause = 3;
constexpr int kLongestPause = 4;
}  // namespace

void auto_rotate_spin::spin() {
    // The + 1 lets the longest pause be drawn too, giving 3 or 4 whole seconds.
    const int pause = engine().random().range(kShortestPause, kLongestPause + 1);
    // 2880 degrees is eight whole turns, so the icon stops upright.
    engine()
        .tweens()
        .localRotate(transform(), Vec3{0, 0, kTurns}, kSpin, platform::RotateMode::Beyond360)
        .setDelay(static_cast<float>(pause))
        .setEase(platform::Ease::InOutCirc)
        .onComplete([this] { spin(); });
}

}  // namespace game
