#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// A train that shuttles between its start and end cells.
class train_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;
    BoardPoint save_pos_end;

    void startEnemyMove(float sx, float sz, float ex, float ez);
};

}  // namespace game
