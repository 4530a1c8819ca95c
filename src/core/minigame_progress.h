#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The minigame's saved progress: per map the ranks cleared, 0 up to the ranks of a map,
// stored as decimal numbers joined by ",".
//
// Maps open one after another, so a sound progress is a run of cleared maps, then at most
// one map in play, then maps not begun. A stored text is read as the nearest such progress:
// a piece that is no number counts 0, a negative one 0 and one past the ranks of a map is
// that map cleared; missing maps are not begun and pieces beyond the last map are dropped;
// anything stored for a map after the first one not cleared is dropped too, since it cannot
// have been earned. Each repair is described in `problems`, for the log.
struct MinigameProgressRead {
    std::vector<std::int32_t> maps;
    std::vector<std::string> problems;
};
MinigameProgressRead readMinigameProgress(std::string_view stored, int map_count, int ranks);
std::string writeMinigameProgress(const std::vector<std::int32_t>& maps);

}  // namespace game
