#pragma once

#include "core/board_point.h"
#include "core/engine_types.h"

namespace game {

// The common first step of every placed object's start operation: show it, stand it at
// (x, height, z) in the world, unrotated.
void placeOnBoard(GameObject& object, BoardPoint at, float height);

}  // namespace game
