#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"
#include "platform/loop/routine.h"
#include "platform/math/vec.h"
#include "platform/scene/weak_ref.h"

namespace platform {
class Rigidbody;
class SkeletonAnimation;
struct Collision;
}  // namespace platform

namespace game {

// The boss: stands still until the cars drive, then runs at the nearest car within reach
// that is still on its trip. A car that touches it crashes through the boss's tag; the
// boss itself freezes on that contact.
class boss_enemy : public board_piece {
  public:
    bool is_have_collider = true;   // chase disabled; the game arms it at drive start
    bool is_collider_wall = false;  // touching an object tagged "wall"
    BoardPoint save_pos_start;
    platform::Rigidbody* rigidbody = nullptr;
    WeakRef<Transform> target;  // the car being chased
    float speed = 1;            // units per second
    platform::SkeletonAnimation* ske = nullptr;
    bool type_ani_run = false;  // "run" is playing

    void awake() override;
    void update() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onCollisionExit(const platform::Collision& collision) override;

    void startEnemyMove(float x, float z);
    void startOnBoard(const PieceStart& start) override;
    Routine AwaitComplete();
    void resetEnemy() override;

  private:
    // The nearest active car within reach that has not completed its trip; the current
    // target when none qualifies.
    void chooseTarget();
    void stepTowards(Vec3 point);
    void play(const char* animation);
};

}  // namespace game
