/*
 * Drives the boss by a few flags that other calls set and update reads on each frame. Starting on
 * the board, or a reset, places and locks it with the chase disabled; a short routine then lets
 * the body slide, and the chase waits until is_have_collider is cleared from outside. While armed,
 * each frame picks a target, starts the run animation if needed and takes one step. Collisions
 * feed back through the flags: a player car ends the chase, a wall turns the boss round.
 */
#include "obstacles/boss_enemy.h"

#include <cmath>

#include "core/board_placement.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "obstacles/car_touch.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/vec.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
// The boss is placed facing the player.
constexpr Vec3 kFacing{0, 180, 0};
constexpr float kReach = 5;
// Above any ground distance on the board: no car chosen yet.
constexpr float kNoneChosen = 100;
constexpr float kCaughtDistance = 0.001f;
constexpr float kCaughtScale = -0.1f;

float groundDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void boss_enemy::awake() {
    rigidbody = getComponent<platform::Rigidbody>();
    target = {};
}

void boss_enemy::startEnemyMove(float x, float z) {
    engine().tweens().kill(gameObject());
    save_pos_start = {x, z};
    placeOnBoard(gameObject(), save_pos_start, kHeight);
    transform().setLocalEulerAngles(kFacing);
    // Holds update off the chase until the flag is cleared from outside this class.
    is_have_collider = true;
    // The body stays locked while it is being placed; AwaitComplete loosens it 0.1 seconds later.
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
    startRoutine(AwaitComplete());
}

Routine boss_enemy::AwaitComplete() {
    co_await WaitSeconds(0.1f);
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::groundSliding();
}

// Forgets the old target first, so that no car from the last attempt is chased, then starts again
// from the saved cell.
void boss_enemy::resetEnemy() {
    target = {};
    startEnemyMove(save_pos_start.x, save_pos_start.z);
    if (type_ani_run) {
        play("idle");
        type_ani_run = false;
    }
}

void boss_enemy::update() {
    GameController* gc = GameController::Instants;
    if (!gc || gc->is_endgame) return;
    // The car's position negated is its mirror point through the origin: a car at x 3, z -2 sends
    // the boss towards x -3, z 2.
    if (is_collider_wall) {
        // Backs off through the board's centre, away from the car it was after.
        if (Transform* chased = target.get()) stepTowards(-chased->position());
        return;
    }
    if (is_have_collider) return;
    // Chosen afresh on each frame, so the boss switches when another car comes nearer.
    chooseTarget();
    Transform* chased = target.get();
    if (!chased) return;
    // The flag keeps the looping animation from being restarted on every frame.
    if (!type_ani_run) {
        play("run");
        type_ani_run = true;
    }
    stepTowards(chased->position());
    // On reaching the car's very position the boss jumps to the other side of the centre, at a
    // tenth of the distance: from x 4 to x -0.4.
    if (distance(transform().position(), chased->position()) < kCaughtDistance)
        transform().setPosition(transform().position() * kCaughtScale);
}

// Relies on update having checked that the controller exists. Height is left out of the distance,
// a car exactly 5 away still counts, and of two equally near cars the earlier in the list wins.
void boss_enemy::chooseTarget() {
    float best = kNoneChosen;
    const Vec3 here = transform().localPosition();
    for (GameObject* car : GameController::Instants->arr_pos_car) {
        if (!car || !car->activeSelf()) continue;
        float d = groundDistance(here, car->transform().localPosition());
        auto* drive = car->getComponent<moveToLine>();
        bool complete = drive && drive->is_collider_finish;
        if (d <= kReach && d < best && !complete) {
            // The car's alive token goes along with the pointer, so update can find the target
            // gone instead of following a dead one.
            target = WeakRef<Transform>(&car->transform(), car->aliveToken());
            best = d;
        }
    }
}

void boss_enemy::stepTowards(Vec3 point) {
    // Scaling by the frame time keeps the speed the same at any frame rate, and moveTowards does
    // not overshoot the point.
    transform().setPosition(
        platform::moveTowards(transform().position(), point, speed * engine().time().deltaTime()));
}

void boss_enemy::play(const char* animation) {
    if (ske) ske->setAnimation(0, animation, true);
}

void boss_enemy::onCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject) return;
    if (touchedByPlayerCar(collision)) {
        is_have_collider = true;
        engine().tweens().kill(gameObject());
        if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
    } else if (collision.gameObject->compareTag("wall")) {
        is_collider_wall = true;
    }
}

void boss_enemy::onCollisionExit(const platform::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("wall")) is_collider_wall = false;
}

void boss_enemy::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z);
}

}  // namespace game
