/*
 * Fixes how split, join, parseInt and parseNumber treat awkward text. Splitting keeps empty
 * pieces, so a piece's position can carry meaning and joining can restore the text. The parsers
 * take the whole text or give nullopt, so a caller never gets a number from only part of it.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Pieces = std::vector<std::string>;

TEST(TextTest, SplitKeepsEveryEmptyPiece) {
    EXPECT_EQ(split("", '/'), Pieces{""});
    EXPECT_EQ(split("a", '/'), Pieces{"a"});
    EXPECT_EQ(split("/1/2", '/'), (Pieces{"", "1", "2"}));
    EXPECT_EQ(split("0_1//2", '/'), (Pieces{"0_1", "", "2"}));
    EXPECT_EQ(split("a,", ','), (Pieces{"a", ""}));
    EXPECT_EQ(join(Pieces{"0_2", "", "3_1"}, ","), "0_2,,3_1");
}

// A leading zero is accepted, but spaces are not. 2147483648 is one past the largest 32-bit int
// and must give nullopt, not a wrapped value.
TEST(TextTest, IntegersParseOnlyWhenTheWholeTextIsANumber) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"14", 14},
        {"03", 3},
        {"-2", -2},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"x", std::nullopt},
        {"3x", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"3.0", std::nullopt},
        {"2147483648", std::nullopt},
        {"0x1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextTest, NumbersUseADotAndNothingElse) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"3.5", 3.5f},          {"-0.18", -0.18f},       {"2", 2.0f},
        {".5", 0.5f},           {"", std::nullopt},      {"3,5", std::nullopt},
        {"1e3", std::nullopt},  {"nan", std::nullopt},   {"inf", std::nullopt},
        {"3.5 ", std::nullopt}, {"1.2.3", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
    // Only digits, so the text is well formed and is refused for its size alone, unlike 1e999,
    // whose exponent form is refused even for 1e3.
    std::string huge(400, '9');
    EXPECT_EQ(parseNumber(huge), std::nullopt) << "out of float range";
}

}  // namespace
}  // namespace game
