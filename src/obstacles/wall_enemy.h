#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"

namespace game {

// A wall: it never moves; its collider and tag stop the cars.
class wall_enemy : public board_piece {
  public:
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
    void startOnBoard(const PieceStart& start) override;
};

}  // namespace game
