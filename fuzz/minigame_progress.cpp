// The minigame's stored progress: whatever the store holds reads as progress a player can
// have earned, and what the game writes back reads as itself. The first byte picks the
// number of maps (0 to 7) and the second the ranks of a map (1 to 4); the rest is the text.
#include <string>

#include "core/minigame_progress.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int map_count = data[0] % 8;
    const int ranks = 1 + data[1] % 4;
    std::string_view stored = fuzz::text(data + 2, size - 2);
    const game::MinigameProgressRead read = game::readMinigameProgress(stored, map_count, ranks);
    if (read.maps.size() != static_cast<size_t>(map_count))
        fuzz::fail("progress has " + std::to_string(read.maps.size()) + " maps, not " +
                   std::to_string(map_count));
    bool open = true;
    for (size_t i = 0; i < read.maps.size(); ++i) {
        const std::int32_t cleared = read.maps[i];
        if (cleared < 0 || cleared > ranks)
            fuzz::fail("map " + std::to_string(i) + " has " + std::to_string(cleared) +
                       " ranks cleared");
        if (!open && cleared > 0)
            fuzz::fail("map " + std::to_string(i) + " is begun after a map not cleared");
        open = open && cleared == ranks;
    }
    const std::string written = game::writeMinigameProgress(read.maps);
    if (written == stored && !read.problems.empty() && map_count > 0)
        fuzz::fail("sound progress reads with the problem: " + read.problems[0]);
    const game::MinigameProgressRead again = game::readMinigameProgress(written, map_count, ranks);
    if (again.maps != read.maps)
        fuzz::fail("progress does not read back as written: \"" + written + "\"");
    if (!again.problems.empty() && map_count > 0)
        fuzz::fail("progress written by the game reads with the problem: " + again.problems[0]);
    return 0;
}
