#pragma once

#include <cstddef>
#include <string>

#include "core/board_point.h"

namespace game {

// How far past the edge of the board grid a route point may lie. A finger may overshoot
// the grid a little; a point further out is a typing slip, and following it would take the
// scripted finger arbitrarily many steps.
inline constexpr float kRouteMargin = 1.0f;
// Points in one car's route. A route drawn across the whole board with the 0.2 point
// spacing has a few hundred; the shipped solutions have at most about fifty.
inline constexpr std::size_t kMaxRoutePoints = 1000;

// The board grid spans x -1.98 to 1.98 and z -4.5 to 4.5; a point within kRouteMargin of
// that is near the board. False for NaN.
bool nearBoard(BoardPoint point);
// "x from -2.98 to 2.98, z from -5.5 to 5.5", for messages.
std::string nearBoardText();

}  // namespace game
