#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/board_point.h"
#include "headless_game.h"

namespace game {
class Control_level;
}

namespace app {

struct SimulateArgs {
    int mode = 0;
    int level = 0;
    std::string paths = "hint";  // "hint" or a JSON file mapping car index to [[x, z], ...]
    double max_seconds = 60;
};

struct SimulatedCar {
    int index;
    bool complete;
    bool crashed;
};

struct SimulateResult {
    int mode = 0;
    int level = 0;
    int record = -1;
    std::string result;  // "won", "lost" or "undecided"
    double sim_seconds = 0;
    std::uint64_t frames = 0;
    int coins_paid = 0;
    std::vector<SimulatedCar> cars;
    std::vector<std::string> events;
    std::string store_trouble;  // see storeTrouble
};

// A look at the attempt while it plays: `attach` runs once the game exists; with `until`
// set, the run goes on (past the attempt's end if need be) until it holds or the time runs
// out, instead of stopping at the win or lose panel.
struct SimulateWatch {
    // Runs on the store once the level counters are set, before any component reads it.
    std::function<void(platform::KeyValueStore&)> prepare;
    std::function<void(HeadlessGame&)> attach;
    std::function<bool()> until;
};

// Plays one level headless the way a player would: builds it as the board tool does, then
// drags a scripted finger along each car's path and lets the cars drive until the win or
// lose panel shows or the time runs out. No value, with `error` set, for bad arguments or
// files.
std::optional<SimulateResult> simulate(const GameOptions& options, const SimulateArgs& args,
                                       std::string* error, const SimulateWatch& watch = {});
std::string simulateReport(const SimulateResult& result);

// The stored solution of the record built last, by car index: every record keeps one in
// `hint`.
std::map<int, std::vector<game::BoardPoint>> hintPaths(const game::Control_level& level, int mode);

// Reads a paths file: {"0": [[x, z], ...], "2": [...]}.
std::optional<std::map<int, std::vector<game::BoardPoint>>> readPathsFile(const std::string& path,
                                                                          std::string* error);

}  // namespace app
