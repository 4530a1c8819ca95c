#include "pickups/control_key.h"

#include "obstacles/board_placement.h"

namespace game {

void Control_key::startEnemyMove(float x, float z) {
    save_pos_start = {x, z};
    resetEnemy();
}

void Control_key::resetEnemy() {
    placeOnBoard(gameObject(), save_pos_start, 0.1f);
}

}  // namespace game
