#include "obstacles/car_enemy.h"

#include "obstacles/board_placement.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
}

void car_enemy::startEnemyMove(float sx, float sz, float ex, float ez) {
    save_pos_start = {sx, sz};
    save_pos_end = {ex, ez};
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

void car_enemy::resetEnemy() {
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

}  // namespace game
