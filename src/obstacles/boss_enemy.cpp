#include "obstacles/boss_enemy.h"

#include "obstacles/board_placement.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
}

void boss_enemy::startEnemyMove(float x, float z) {
    save_pos_start = {x, z};
    is_have_collider = true;
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

void boss_enemy::resetEnemy() {
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

}  // namespace game
