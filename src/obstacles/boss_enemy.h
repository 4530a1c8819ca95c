#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// The boss that chases the nearest car.
class boss_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
    void resetEnemy();

    bool is_have_collider = true;  // chase disabled
};

}  // namespace game
