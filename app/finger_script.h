#pragma once

#include <vector>

#include "core/board_point.h"

namespace app {

// Where the scripted finger is on one physics step, on the board.
struct FingerStep {
    enum class Phase { Began, Moved, Stationary, Ended, Lifted };
    Phase phase;
    game::BoardPoint at;
};

inline constexpr float kFingerStepLength = 0.05f;

// A drag like a player's: down on the car, along the path in steps of at most 0.05 board
// units per physics step (every path point is touched), two steps resting on the last
// point, then lifted for two steps.
std::vector<FingerStep> dragAlong(game::BoardPoint car, const std::vector<game::BoardPoint>& path);

}  // namespace app
