#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// An animal that patrols between its start and end cells.
class car_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;
    BoardPoint save_pos_end;

    void startEnemyMove(float sx, float sz, float ex, float ez);
    void resetEnemy();
};

}  // namespace game
