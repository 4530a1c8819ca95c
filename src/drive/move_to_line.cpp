#include "drive/move_to_line.h"

namespace game {

void moveToLine::resetCar() {
    is_collider_finish = false;
    is_have_collider = false;
    is_move = false;
}

}  // namespace game
