#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// A key pickup on the board.
class Control_key : public Behaviour {
  public:
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
    void resetEnemy();
};

}  // namespace game
