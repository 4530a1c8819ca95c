#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// An item a baby needs (milk, snack or cat), waiting on the board for a car to pick it up.
class Item_earn : public Behaviour {
  public:
    BoardPoint save_pos_start;
    int item_type = 0;            // 0 milk, 1 snack, 2 cat
    int type_player = 0;          // the car (and baby) it belongs to
    bool ishavecollider = false;  // picked up in this attempt

    void startEnemyMove(float x, float z);
    void resetEnemy();
    // Any car takes it; whether it counts is decided at that car's finish.
    void onCollisionEnter(const platform::Collision& collision) override;
    void update() override;
};

}  // namespace game
