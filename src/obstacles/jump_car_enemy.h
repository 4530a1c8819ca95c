#pragma once

#include "core/engine_types.h"
#include "obstacles/board_piece.h"

namespace platform {
class Sequence;
}

namespace game {

// The settings of a parked toy car's hop; the parked car itself stays still.
class jump_car_enemy : public board_piece {
  public:
    // A parked car stays where the board put it.
    void startOnBoard(const PieceStart&) override {}
    GameObject* Body_car = nullptr;
    GameObject* Ob_Smoke = nullptr;
    float delta_jump = 0;
    float ori_pos = 0;
    platform::Sequence* seq_car = nullptr;
};

}  // namespace game
