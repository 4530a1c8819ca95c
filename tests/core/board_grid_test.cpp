#include "core/board_grid.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Pieces placed outside a level build (a thief's route, a switch's doors) decode without any
// scene; they must land where the controller's grid puts the same cells.
TEST(BoardGridTest, DecodesWithoutAScene) {
    auto corner = decodeMapCellCode("25_11");
    ASSERT_TRUE(corner);
    EXPECT_EQ(*corner, gridCellPoint({25, 11}));
    EXPECT_NEAR(corner->x, 1.98f, 1e-5f);
    EXPECT_NEAR(corner->z, -4.5f, 1e-5f);
    EXPECT_FALSE(decodeMapCellCode("26_0"));
    EXPECT_FALSE(decodeMapCellCode(""));
}

TEST(BoardGridTest, TheRecordNameIsWhatTheLastBuildSet) {
    setBoardRecord("second.json[4]");
    EXPECT_EQ(boardRecord(), "second.json[4]");
    setBoardRecord("");
    EXPECT_EQ(boardRecord(), "");
}

}  // namespace
}  // namespace game
