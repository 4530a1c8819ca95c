#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"

namespace platform {
class LineRenderer;
class Rigidbody;
}  // namespace platform

namespace game {

// A flat vehicle that drives in from beyond the edge of its lane and shuttles along it, once
// the cars drive; a car that touches it stops it for good on this board.
class car_2D : public board_piece {
  public:
    float delayTime = 2;
    float timeMove = 15;
    bool is_have_collider = false;
    BoardPoint save_pos_start;
    BoardPoint save_pos_end;
    platform::Rigidbody* rigidbody = nullptr;
    platform::LineRenderer* lineRenderer = nullptr;
    bool isStartMe = false;
    // Across the board (along x), or along it (along z).
    bool run_ngang = true;
    GameObject* ModelCar2D = nullptr;

    void awake() override;
    // The cars have begun to drive: the move starts, once per board.
    void onDriveStarted();
    void onCollisionEnter(const platform::Collision& collision) override;

    void startEnemyMove(float sx, float sz, float ex, float ez);
    void startOnBoard(const PieceStart& start) override;
    void animationMove(float sx, float sz, float ex, float ez);

  private:
    // Mirrors the model so that it faces the way it now drives.
    void flipFacing();
};

}  // namespace game
