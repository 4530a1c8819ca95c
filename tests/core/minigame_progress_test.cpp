#include "core/minigame_progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace game {
namespace {

using Maps = std::vector<std::int32_t>;

TEST(MinigameProgressTest, SoundTextsReadBackAsWrittenWithNothingToSay) {
    for (const Maps& maps :
         {Maps{0, 0, 0, 0, 0}, Maps{3, 1, 0, 0, 0}, Maps{3, 3, 3, 3, 2}, Maps{3, 3, 3, 3, 3}}) {
        const std::string text = writeMinigameProgress(maps);
        MinigameProgressRead read = readMinigameProgress(text, 5, 3);
        EXPECT_EQ(read.maps, maps) << text;
        EXPECT_TRUE(read.problems.empty()) << text;
    }
    EXPECT_EQ(writeMinigameProgress({3, 1, 0, 0, 0}), "3,1,0,0,0");
}

// Whatever is stored, what is read is a run of cleared maps, at most one map begun and the
// rest not begun: a broken text never opens a map the player has not reached.
TEST(MinigameProgressTest, BrokenTextsReadAsTheNearestProgressThatCouldHaveBeenEarned) {
    struct Case {
        const char* stored;
        Maps maps;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0}},
        {"3,x,0,0,0", {3, 0, 0, 0, 0}},
        {"3,2", {3, 2, 0, 0, 0}},
        {"3,3,3,3,3,3,1", {3, 3, 3, 3, 3}},
        {"-1,0,0,0,0", {0, 0, 0, 0, 0}},
        {"9,2,0,0,0", {3, 2, 0, 0, 0}},
        {"99999999999,-99999999999,0,0,0", {3, 0, 0, 0, 0}},
        // Later maps cannot have been played while an earlier one is open.
        {"1,3,3,0,0", {1, 0, 0, 0, 0}},
        {"3,0,2,0,0", {3, 0, 0, 0, 0}},
        {" 3,1,0,0,0", {0, 0, 0, 0, 0}},
        {"3;1;0;0;0", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        MinigameProgressRead read = readMinigameProgress(c.stored, 5, 3);
        EXPECT_EQ(read.maps, c.maps) << '"' << c.stored << '"';
        EXPECT_FALSE(read.problems.empty()) << '"' << c.stored << '"';
    }
}

TEST(MinigameProgressTest, EachRepairIsNamedForTheLog) {
    MinigameProgressRead read = readMinigameProgress("3,x,7", 5, 3);
    ASSERT_EQ(read.problems.size(), 4u);
    EXPECT_EQ(read.problems[0], "has 3 numbers for 5 maps");
    EXPECT_EQ(read.problems[1], "map 1 \"x\" is no number, read as 0");
    EXPECT_EQ(read.problems[2], "map 2 \"7\" is past 3, read as cleared");
    // Cleared in the text, but it cannot be: map 1 was read as not begun.
    EXPECT_EQ(read.problems[3], "map 2 \"7\" follows a map not cleared, read as 0");
    EXPECT_EQ(read.maps, (Maps{3, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace game
