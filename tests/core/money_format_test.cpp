/*
 * Pins the two money texts: whole amounts grouped by commas with the fraction cut off, and a short
 * form with K, M or B.
 */
#include <gtest/gtest.h>

#include "core/common.h"

namespace game {
namespace {

TEST(MoneyFormat, DigitsAreGroupedInThrees) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0, "0"},       {999, "999"},         {1000, "1,000"},         {1234567, "1,234,567"},
        {12.75f, "12"}, {-1234.5f, "-1,234"}, {1e9f, "1,000,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(common::FormatMoney(c.value), c.text) << c.value;
}

// 999999 is divided by 1000 and rounds to 1000.00, so it reads 1,000,00K, a grouping comma and
// then the decimal one, and does not move up to M.
TEST(MoneyFormat, ShortFormScalesAndKeepsTwoDecimalsAfterAComma) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {999, "999"},    {12.5f, "12.5"},        {1000, "1,00K"},
        {1500, "1,50K"}, {999999, "1,000,00K"},  {2345678, "2,35M"},
        {1e9f, "1,00B"}, {1.5e12f, "1,500,00B"}, {-2000, "-2000"},
    };
    for (const Case& c : cases) EXPECT_EQ(common::FormatMoneyK(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace game
