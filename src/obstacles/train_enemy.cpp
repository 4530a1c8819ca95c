/*
 * Sets a train shuttling as soon as it is placed, without waiting for a drive signal.
 * animationMove turns the train towards the far end and runs one round trip, whose last callback
 * calls it again with the same points. A player car's touch sets is_have_collider, which refuses
 * further trips, and kills the leg under way.
 */
#include "obstacles/train_enemy.h"

#include <algorithm>

#include "core/board_placement.h"
#include "obstacles/car_touch.h"
#include "obstacles/patrol.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
// Turn speed per second of frame time: any frame of a millisecond or more turns it fully.
constexpr float kTurnRate = 1000;
}  // namespace

void train_enemy::startEnemyMove(float sx, float sz, float ex, float ez) {
    engine().tweens().kill(gameObject());
    placeOnBoard(gameObject(), {sx, sz}, kHeight);
    save_pos_start = {sx, sz};
    save_pos_end = {ex, ez};
    animationMove(sx, sz, ex, ez);
}

void train_enemy::animationMove(float sx, float sz, float ex, float ez) {
    if (is_have_collider) return;
    faceTowards({ex, ez});
    patrolRoundTrip(
        gameObject(), {sx, sz}, {ex, ez}, {delayTime, timeMove},
        [this, sx, sz] {
            faceTowards({sx, sz});
        },
        [this, sx, sz, ex, ez] { animationMove(sx, sz, ex, ez); });
}

void train_enemy::faceTowards(BoardPoint to) {
    Vec3 at = transform().position();
    // The height difference is left out, so the train stays level while it turns.
    Quat ahead = Quat::lookRotation({to.x - at.x, 0, to.z - at.z});
    // The factor is capped at 1: a frame of 0.016 seconds gives 16 and so a full turn, while one
    // of 0.0005 seconds gives 0.5 and turns it halfway.
    float t = std::min(engine().time().deltaTime() * kTurnRate, 1.0f);
    transform().setRotation(platform::slerp(transform().rotation(), ahead, t));
}

void train_enemy::onCollisionEnter(const platform::Collision& collision) {
    if (!touchedByPlayerCar(collision)) return;
    is_have_collider = true;
    engine().tweens().kill(gameObject());
}

void train_enemy::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z, start.end.x, start.end.z);
}

}  // namespace game
