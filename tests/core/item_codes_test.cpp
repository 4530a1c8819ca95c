/*
 * Checks the text form of owned items, an id and a level joined by an underscore in a comma list,
 * from parsing one code to repairing a stored list and raising an item's level. Lists are plain
 * vectors of codes, so their order is part of what is compared.
 */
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

TEST(ItemCodesTest, StoredListsKeepWhatCanBePlayed) {
    struct Case {
        const char* stored;
        Codes codes;
        // Every entry not kept as it stood, repeats included: a later 5_2 raises the first 5_1 to
        // level 2 yet is still listed here. The starting 0_2 is supplied only when no entry can be
        // used.
        Codes skipped;
    };
    const Case cases[] = {
        {"0_2,3_1", {"0_2", "3_1"}, {}},
        {"", {"0_2"}, {""}},
        {"x_y", {"0_2"}, {"x_y"}},
        {"3", {"0_2"}, {"3"}},
        {"3_2,,", {"3_2"}, {"", ""}},
        {"0_2,21_2,-1_2,4_-1", {"0_2"}, {"21_2", "-1_2", "4_-1"}},
        // The same id twice keeps its first place and its best level.
        {"5_1,0_2,5_2,5_1", {"5_2", "0_2"}, {"5_2", "5_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        OwnedListRead read = readOwnedList(c.stored, kOutfitCount);
        EXPECT_EQ(read.codes, c.codes);
        EXPECT_EQ(read.skipped, c.skipped);
    }
    // The count bounds the id: 14 is kept and 15 dropped.
    EXPECT_EQ(readOwnedList("14_2,15_2", kHouseCount).codes, Codes{"14_2"});
}

TEST(ItemCodesTest, RaisingAnItemRewritesItsEntryInPlaceAndNeverLowersIt) {
    Codes owned{"0_2", "7_1", "3_2"};
    EXPECT_EQ(findItem(owned, 7), 1u);
    EXPECT_EQ(findItem(owned, 9), std::nullopt);
    EXPECT_EQ(itemLevel(owned, 7), 1);
    EXPECT_EQ(itemLevel(owned, 9), 0);

    EXPECT_TRUE(raiseItem(owned, 7, 2));
    EXPECT_EQ(owned, (Codes{"0_2", "7_2", "3_2"}));
    EXPECT_FALSE(raiseItem(owned, 3, 1));
    EXPECT_TRUE(raiseItem(owned, 9, 1));
    // The refused level 1 left 3_2 alone, and the new id 9 went to the end.
    EXPECT_EQ(owned, (Codes{"0_2", "7_2", "3_2", "9_1"}));
}

}  // namespace
}  // namespace game
