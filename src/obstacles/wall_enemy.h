#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// A wall: never moves, fails a car on contact.
class wall_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
};

}  // namespace game
