/*
 * Checks that the index read from a tag undoes the car and finish tag builders for each slot, and
 * that a tag without a number after its underscore gives no index.
 */
#include "core/car_tags.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CarTagsTest, TheIndexIsTheNumberAfterTheFirstUnderscore) {
    for (int k = 0; k < kCarSlots; ++k) {
        EXPECT_EQ(indexFromTag(carTag(k)), k);
        EXPECT_EQ(indexFromTag(finishTag(k)), k);
    }
    EXPECT_EQ(carTag(2), "car_2");
    EXPECT_EQ(finishTag(3), "finish_3");
    EXPECT_EQ(restartMarkerName(1), "restart_car_1");
    EXPECT_EQ(indexFromTag("milk_1"), 1);
    for (const char* tag : {"car", "car_", "car_x", "wall", "Untagged"})
        EXPECT_FALSE(indexFromTag(tag)) << tag;
}

}  // namespace
}  // namespace game
