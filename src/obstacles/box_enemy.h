#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// A box that a car can push.
class box_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
    void resetEnemy();
};

}  // namespace game
