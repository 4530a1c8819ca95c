#pragma once

#include <string>

#include "core/board_point.h"
#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// Where a piece placed from a level record starts, and what the record gave it to go by:
// an end point for the pieces that shuttle, a route for the thief.
struct PieceStart {
    BoardPoint at;
    BoardPoint end;
    std::string route;
};

// What board generation and the reset need of every obstacle, so that neither has to know
// the obstacle kinds by name.
class board_piece : public Behaviour {
  public:
    // Calls the piece's own startEnemyMove with the arguments its kind takes.
    virtual void startOnBoard(const PieceStart& start) = 0;
    // Pieces that keep still or run their course unchanged through a redraw keep this empty.
    virtual void resetEnemy() {}
};

}  // namespace game
