#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
// Steps of one drag, over half an hour of dragging at 50 physics steps a second: far
// more than any route needs, and few enough to keep the queued touches small.
inline constexpr std::size_t kMaxFingerSteps = 100'000;

// A drag like a player's: down on the car, along the path in steps of at most 0.05 board
// units per physics step (every path point is touched), two steps resting on the last
// point, then lifted for two steps. No value, with `error` set, when the drag would take
// more than kMaxFingerSteps.
std::optional<std::vector<FingerStep>> dragAlong(game::BoardPoint car,
                                                 const std::vector<game::BoardPoint>& path,
                                                 std::string* error);

}  // namespace app
