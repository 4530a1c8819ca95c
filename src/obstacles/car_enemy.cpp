/*
 * Places an animal on the board, draws its route as a two-point line and leaves it standing until
 * the drive_started signal sends it into patrolShuttle. Placement has to come first, because the
 * start and end it saves are what the later move and the reset read. The is_have_collider flag is
 * shared with the patrol by reference: a player car's touch sets it and kills the tweens, which
 * together end the movement.
 */
#include "obstacles/car_enemy.h"

#include "core/board_placement.h"
#include "level/game_controller.h"
#include "obstacles/car_touch.h"
#include "obstacles/patrol.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
// The route mark is drawn a little behind the animal's feet.
constexpr float kMarkBehind = 0.3f;
// The model faces -x; heading towards +x it is mirrored at this size.
constexpr float kFacingPlusX = -0.6f;
}  // namespace

void car_enemy::awake() {
    rigidbody = getComponent<platform::Rigidbody>();
    dog_spine = gameObject().getComponentInChildren<platform::SkeletonAnimation>();
    if (GameController* gc = GameController::Instants)
        gc->drive_started.connect(weakAs(this), &car_enemy::onDriveStarted);
}

void car_enemy::startEnemyMove(float sx, float sz, float ex, float ez) {
    // A tween left from an earlier placement would go on pulling the object away from its new
    // start.
    engine().tweens().kill(gameObject());
    placeOnBoard(gameObject(), {sx, sz}, kHeight);
    save_pos_start = {sx, sz};
    save_pos_end = {ex, ez};
    if (lineRenderer) {
        lineRenderer->setPositionCount(2);
        lineRenderer->setPosition(0, {sx, kHeight, sz - kMarkBehind});
        lineRenderer->setPosition(1, {ex, kHeight, ez - kMarkBehind});
    }
    // Only a route towards +x sets the mirrored scale: from x -2 to x 3 the x scale becomes -0.6,
    // while from 3 to -2 it is left as it is. From then on flipFacing only changes its sign at
    // each end.
    if (sx < ex && dog_spine) {
        Transform& model = dog_spine->transform();
        Vec3 scale = model.localScale();
        model.setLocalScale({kFacingPlusX, scale.y, scale.z});
    }
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::dropOnly();
    startRoutine(AwaitComplete());
}

Routine car_enemy::AwaitComplete() {
    co_await WaitSeconds(0.1);
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::groundSliding();
}

void car_enemy::onDriveStarted() {
    // A repeated signal must not chain a second shuttle onto the same object. An inactive animal
    // returns before isStartMe is set, so a later signal can still start it.
    if (isStartMe || !isActiveAndEnabled()) return;
    if (dog_spine) dog_spine->setAnimation(0, "run", true);
    animationMove(save_pos_start.x, save_pos_start.z, save_pos_end.x, save_pos_end.z);
    isStartMe = true;
}

void car_enemy::animationMove(float sx, float sz, float ex, float ez) {
    patrolShuttle(gameObject(), {sx, sz}, {ex, ez}, {delayTime, timeMove}, is_have_collider,
                  [this] { flipFacing(); });
}

void car_enemy::flipFacing() {
    if (!dog_spine) return;
    Transform& model = dog_spine->transform();
    Vec3 scale = model.localScale();
    model.setLocalScale({-scale.x, scale.y, scale.z});
}

void car_enemy::onCollisionEnter(const platform::Collision& collision) {
    if (!touchedByPlayerCar(collision)) return;
    is_have_collider = true;
    // The patrol reads the flag only between round trips, so without the kill the animal would
    // finish its current trip before stopping.
    engine().tweens().kill(gameObject());
}

void car_enemy::resetEnemy() {
    is_have_collider = false;
    startEnemyMove(save_pos_start.x, save_pos_start.z, save_pos_end.x, save_pos_end.z);
}

void car_enemy::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z, start.end.x, start.end.z);
}

}  // namespace game
