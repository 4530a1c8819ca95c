#include "obstacles/box_enemy.h"

#include "obstacles/board_placement.h"

namespace game {

namespace {
constexpr float kHeight = 0.3f;
}

void box_enemy::startEnemyMove(float x, float z) {
    save_pos_start = {x, z};
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

void box_enemy::resetEnemy() {
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

}  // namespace game
