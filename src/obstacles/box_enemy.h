#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"

namespace platform {
class Rigidbody;
}

namespace game {

// A box that stands locked until a car or a moving obstacle touches it; from then on it is
// pushed around like any loose body, until the next reset stands it back on its cell.
class box_enemy : public board_piece {
  public:
    BoardPoint save_pos_start;
    platform::Rigidbody* rigidbody = nullptr;

    void startEnemyMove(float x, float z);
    void startOnBoard(const PieceStart& start) override;
    void resetEnemy() override;

    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
