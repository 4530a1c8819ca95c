#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace platform {
struct Collision;
}  // namespace platform

namespace game {

// An item a baby needs (milk, snack or cat), hovering on the board until a car drives into
// it. Any car may take any item; whether it counts is decided at that car's finish.
class Item_earn : public Behaviour {
  public:
    bool ishavecollider = false;  // collected in this attempt
    Template par_earn;            // collection effect, copied under the item
    BoardPoint save_pos_start;
    int item_type = -1;    // 0 milk, 1 snack, 2 cat
    int type_player = -1;  // the baby it is meant for

    void startEnemyMove(float x, float z);
    void resetEnemy();
    void onCollisionEnter(const platform::Collision& collision) override;
    // A collected item spins while it shrinks away.
    void update() override;
};

}  // namespace game
