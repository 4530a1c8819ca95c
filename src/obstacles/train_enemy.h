#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "obstacles/board_piece.h"

namespace game {

// A train that shuttles between its start and end cells from the moment it is placed, the
// player still drawing, and stops for good on this board where a car touches it.
class train_enemy : public board_piece {
  public:
    float delayTime = 2;
    float timeMove = 1;
    bool is_have_collider = false;
    BoardPoint save_pos_start;
    BoardPoint save_pos_end;

    void onCollisionEnter(const platform::Collision& collision) override;

    void startEnemyMove(float sx, float sz, float ex, float ez);
    void startOnBoard(const PieceStart& start) override;
    void animationMove(float sx, float sz, float ex, float ez);

  private:
    // Turns the train to face the board point it is about to drive to.
    void faceTowards(BoardPoint to);
};

}  // namespace game
