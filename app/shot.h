#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "simulate.h"

namespace app {

struct ShotArgs {
    SimulateArgs attempt;
    double at = 0;  // game seconds since start
    std::string out;
    std::string size = "540x960";
    bool lobby = false;      // the lobby as the game opens, with no attempt
    std::string screen;      // a screen drawn on its own ("collection"), with no game
    std::int64_t time = -1;  // the wheel's world-time reply; -1: none
    int outfit = -1;         // the chosen baby outfit and house to store first; -1 keeps the stored
    int house = -1;
    bool bonus = false;        // the lobby's bonus button pressed at the start
    bool level_given = false;  // --level was given: a screen starts from that counter
    int map = -1;              // the minigame's map, none for its list
    int rank = 0;              // and the rank looked for there
};

inline constexpr int kMaxShotSide = 8192;

// "WIDTHxHEIGHT", each side 1 to kMaxShotSide.
std::optional<std::pair<int, int>> parseShotSize(std::string_view text);

// Plays the attempt exactly as `simulate` does, draws the first frame at or after `at`
// offscreen and writes it as a PNG file, printing one line that names the file. Returns
// the exit status: 2 for a bad size or path, 1 when the frame could not be made.
int takeShot(const GameOptions& options, const ShotArgs& args);

}  // namespace app
