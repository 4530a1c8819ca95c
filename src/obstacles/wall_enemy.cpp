/*
 * Puts the wall on its start cell at height 0.3 and remembers the cell, starting no movement.
 */
#include "obstacles/wall_enemy.h"

#include "core/board_placement.h"

namespace game {

void wall_enemy::startEnemyMove(float x, float z) {
    placeOnBoard(gameObject(), {x, z}, 0.3f);
    save_pos_start = {x, z};
}

void wall_enemy::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z);
}

}  // namespace game
