#include "pickups/item_earn.h"

#include "obstacles/board_placement.h"

namespace game {

void Item_earn::startEnemyMove(float x, float z) {
    save_pos_start = {x, z};
    resetEnemy();
}

void Item_earn::resetEnemy() {
    placeOnBoard(gameObject(), save_pos_start, 0.1f);
}

}  // namespace game
