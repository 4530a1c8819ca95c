#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// The thief that walks its route to a baby.
class Thief_enemy : public Behaviour {
  public:
    BoardPoint save_pos_start;
    std::string save_pos_end;  // the route: cell codes joined by ","

    void startEnemyMove(float x, float z, const std::string& route);
    // Made to cry when every car got home.
    void setCry() { is_cry = true; }
    bool is_cry = false;
};

}  // namespace game
