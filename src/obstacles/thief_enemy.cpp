#include "obstacles/thief_enemy.h"

#include "obstacles/board_placement.h"

namespace game {

void Thief_enemy::startEnemyMove(float x, float z, const std::string& route) {
    save_pos_start = {x, z};
    save_pos_end = route;
    placeOnBoard(gameObject(), save_pos_start, 0.1f);
}

}  // namespace game
