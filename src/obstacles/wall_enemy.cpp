#include "obstacles/wall_enemy.h"

#include "obstacles/board_placement.h"

namespace game {

void wall_enemy::startEnemyMove(float x, float z) {
    save_pos_start = {x, z};
    placeOnBoard(gameObject(), save_pos_start, 0.3f);
}

}  // namespace game
