#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// An item a baby needs (milk, snack or cat), waiting on the board for its car.
class Item_earn : public Behaviour {
  public:
    BoardPoint save_pos_start;
    int type_player = 0;  // the car (and baby) it belongs to

    void startEnemyMove(float x, float z);
    void resetEnemy();
};

}  // namespace game
