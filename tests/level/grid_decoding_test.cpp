/*
 * Checks how cell codes such as 3_4 become points on the board, and that the scene's grid objects
 * stand at those same points. A code is a row and a column, and several codes joined by commas
 * give the average of their cells. A code that cannot be read gives no position at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/board_grid.h"
#include "core/map_cell.h"
#include "level/game_controller.h"
#include "level/test_game.h"

namespace game::testkit {
namespace {

class GridDecodingTest : public TestGame {
  protected:
    // Launching is enough, as decoding needs no mode to be started.
    void SetUp() override {
        TestGame::SetUp();
        launch();
    }
    std::optional<BoardPoint> decode(const std::string& code) const {
        return game_.controller->calculatePositionRule(code);
    }
};

TEST_F(GridDecodingTest, CellsAreNamedWithoutLeadingZerosUnderTheGridParent) {
    platform::Transform& grid = game_.controller->map_Rule->transform();
    EXPECT_EQ(grid.childCount(), 26 * 12);
    platform::Transform* last = grid.find("item_25_11");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(near(last->position(), {1.98f, 0, -4.5f}));
    EXPECT_NE(grid.find("item_3_4"), nullptr);
    EXPECT_EQ(grid.find("item_03_04"), nullptr);
    for (int row = 0; row < 26; ++row)
        for (int column = 0; column < 12; ++column) {
            platform::Transform* cell =
                grid.find("item_" + std::to_string(row) + "_" + std::to_string(column));
            ASSERT_NE(cell, nullptr);
            BoardPoint at = gridCellPoint({row, column});
            // Compared exactly, so the placed cells and gridCellPoint() must agree to the last
            // bit.
            EXPECT_EQ(cell->localPosition(), (Vec3{at.x, 0, at.z})) << row << "_" << column;
        }
}

struct Decoded {
    const char* code;
    float x;
    float z;
};

TEST_F(GridDecodingTest, DecodesCellsAndAveragesSeveral) {
    // Cells are 0.36 apart. 3_4 is at x -0.54 and 3_5 at -0.18, both at z 3.42, which averages to
    // x -0.36. A repeated cell counts again: 12_6 twice and 13_6 once give z (0.18 + 0.18 - 0.18)
    // / 3 = 0.06.
    const Decoded cases[] = {
        {"0_0", -1.98f, 4.5f}, {"25_11", 1.98f, -4.5f},
        {"0_11", 1.98f, 4.5f}, {"3_4,3_5", -0.36f, 3.42f},
        {"0_0,25_11", 0, 0},   {"12_6,12_6,13_6", 0.18f, 0.18f - 0.12f},
    };
    for (const Decoded& c : cases) {
        auto at = decode(c.code);
        ASSERT_TRUE(at) << c.code;
        EXPECT_NEAR(at->x, c.x, 1e-5f) << c.code;
        EXPECT_NEAR(at->z, c.z, 1e-5f) << c.code;
    }
}

TEST_F(GridDecodingTest, LeadingZerosAndExtraPiecesNameTheSameCell) {
    auto plain = decode("3_4");
    ASSERT_TRUE(plain);
    // Whatever follows the second number is ignored, even when it is empty.
    for (const char* code : {"03_04", "003_4", "3_4_9", "3_4_"}) {
        auto at = decode(code);
        ASSERT_TRUE(at) << code;
        EXPECT_EQ(*at, *plain) << code;
    }
    EXPECT_EQ(decode("03_04,3_5_1"), decode("3_4,3_5"));
}

TEST_F(GridDecodingTest, CodesOffTheGridOrNotNumbersGiveNoPosition) {
    // One unreadable piece rejects the whole code, as in 3_4,,3_5. Spaces, decimals, hex and a
    // number too large for 32 bits are refused too.
    for (const char* code :
         {"", "26_0", "0_12", "-1_3", "3_-1", "3", "3_", "_4", "a_b", "3_4,", ",3_4", "3_4,,3_5",
          " 3_4", "3_4 ", "3.5_4", "3_4/3_5", "99999999999_1", "0x3_4"}) {
        EXPECT_FALSE(decode(code)) << '"' << code << '"';
    }
}

TEST_F(GridDecodingTest, ACodeMayNameEachCellOfTheGridOnceButNoMore) {
    std::string every_cell = "0_0";
    // The limit counts entries, not different cells: 311 additions to the first make 312, and one
    // more is refused.
    for (int i = 1; i < kGridRows * kGridColumns; ++i) every_cell += ",0_0";
    EXPECT_TRUE(decode(every_cell));
    EXPECT_FALSE(decode(every_cell + ",0_0"));
}

}  // namespace
}  // namespace game::testkit
