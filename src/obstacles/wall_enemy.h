#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A wall: it never moves; its collider and tag stop the cars.
class wall_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;

    void startEnemyMove(float x, float z);
};

}  // namespace game
