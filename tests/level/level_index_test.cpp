/*
 * Checks how a level counter, which keeps growing, is turned into the index of a record in the
 * level files. The first tests call the two index functions directly with small record counts. The
 * fixture test launches the game for its level limits and compares them with the shipped files,
 * then walks every normal counter below the maximum to see that it lands on a record.
 */
#include "level/level_index.h"

#include <gtest/gtest.h>

#include "level/control_level.h"
#include "level/level_files.h"
#include "level/test_game.h"
#include "platform/json/record_reader.h"

namespace game::testkit {
namespace {

TEST(LevelIndexTest, PlaysInOrderThenCyclesFromRecord14) {
    struct Case {
        int n;
        int record;
    };
    // With 100 records the cycle covers records 14 to 99, which is 86 long. Counter 185 is 85
    // steps past 100 and gives 14 + 85 = 99; 186 starts again at 14.
    const Case with_100[] = {{0, 0},    {13, 13},  {14, 14},  {99, 99},  {100, 14},
                             {101, 15}, {185, 99}, {186, 14}, {187, 15}, {100 + 86 * 5, 14}};
    for (const Case& c : with_100) EXPECT_EQ(normalRecordIndex(c.n, 100), c.record) << c.n;
}

TEST(LevelIndexTest, SecondModeIsCappedAtItsLevelCount) {
    EXPECT_EQ(secondRecordIndex(0, 18), 0);
    EXPECT_EQ(secondRecordIndex(17, 18), 17);
    EXPECT_EQ(secondRecordIndex(18, 18), 18);
    EXPECT_EQ(secondRecordIndex(40, 18), 18);
}

// The shipped scene values against the shipped level files: every counter the game can
// reach names a record that exists, and the cycle stays within the in-order records.
class ShippedLevelsTest : public TestGame {};

TEST_F(ShippedLevelsTest, EveryReachableLevelNamesAShippedRecord) {
    launch("basic", std::nullopt);
    const int R = game_.level->real_maxlevel;
    const int max = game_.level->maxlevel;
    // The cycle is R - 14 records long, so R must be above 14 for the checks below to mean
    // anything.
    ASSERT_GT(R, 14);
    ASSERT_GT(max, R) << "the replay cycle is never reached";

    std::string error;
    auto texts = readLevelFiles(defaultLevelDirectory(), &error);
    ASSERT_TRUE(texts) << error;
    auto reader = platform::JsonReader::parse(texts->normal, &error);
    ASSERT_TRUE(reader) << error;
    EXPECT_EQ(reader->root().member("dataMap")->size(), static_cast<size_t>(R));
    reader = platform::JsonReader::parse(texts->second, &error);
    ASSERT_TRUE(reader) << error;
    EXPECT_GE(reader->root().member("dataMap")->size(),
              static_cast<size_t>(game_.level->real_maxlevel_newMode));

    // Each k starts one more round: with R = 100 the counters 100, 186, 272 and 358 all return to
    // record 14.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(normalRecordIndex(R + (R - 14) * k, R), 14) << k;
    EXPECT_EQ(normalRecordIndex(R - 1, R), R - 1);
    for (int n = 0; n < max; ++n) {
        int record = normalRecordIndex(n, R);
        EXPECT_TRUE(record >= 0 && record < R) << n << " -> " << record;
        // The board and the hint overlay read the same record.
        game_.level->cur_level = n;
        EXPECT_EQ(game_.level->normalRecordForCurrentLevel(), record) << n;
    }
}

}  // namespace
}  // namespace game::testkit
