#include "obstacles/train_enemy.h"

#include "obstacles/board_placement.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
}

void train_enemy::startEnemyMove(float sx, float sz, float ex, float ez) {
    save_pos_start = {sx, sz};
    save_pos_end = {ex, ez};
    placeOnBoard(gameObject(), save_pos_start, kHeight);
}

}  // namespace game
