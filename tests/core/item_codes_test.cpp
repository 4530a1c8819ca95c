#include "core/item_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Codes = std::vector<std::string>;

TEST(ItemCodesTest, ListsAreTheirCodesJoinedByCommas) {
    Codes owned = readItemList(kStartingItemList);
    EXPECT_EQ(owned, Codes{"0_2"});
    owned.push_back(formatItemCode({3, 1}));
    EXPECT_EQ(writeItemList(owned), "0_2,3_1");
    EXPECT_EQ(readItemList(writeItemList(owned)), owned);
    EXPECT_EQ(readItemList("0_2,12_0,3_1"), (Codes{"0_2", "12_0", "3_1"}));
}

TEST(ItemCodesTest, ACodeIsAnIdAndALevel) {
    auto code = parseItemCode("15_3");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->id, 15);
    EXPECT_EQ(code->level, 3);
    EXPECT_EQ(formatItemCode(*code), "15_3");
    for (const char* bad : {"", "3", "3_", "_1", "a_1", "1_2_3", "1,2"})
        EXPECT_FALSE(parseItemCode(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace game
