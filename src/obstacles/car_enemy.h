#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"
#include "platform/loop/routine.h"

namespace platform {
class LineRenderer;
class Rigidbody;
class SkeletonAnimation;
}  // namespace platform

namespace game {

// An animal that walks back and forth between its start and end cells once the cars drive,
// and stops dead where a car touches it.
class car_enemy : public board_piece {
  public:
    float delayTime = 2;
    float timeMove = 15;
    bool is_have_collider = false;
    BoardPoint save_pos_start;
    BoardPoint save_pos_end;
    platform::Rigidbody* rigidbody = nullptr;
    platform::LineRenderer* lineRenderer = nullptr;
    bool isStartMe = false;
    platform::SkeletonAnimation* dog_spine = nullptr;

    void awake() override;
    // The cars have begun to drive: the move starts, once per board.
    void onDriveStarted();
    void onCollisionEnter(const platform::Collision& collision) override;

    void startEnemyMove(float sx, float sz, float ex, float ez);
    void startOnBoard(const PieceStart& start) override;
    void animationMove(float sx, float sz, float ex, float ez);
    void resetEnemy() override;

  private:
    Routine AwaitComplete();
    // Turns the animal round: its model faces the way its x scale points.
    void flipFacing();
};

}  // namespace game
