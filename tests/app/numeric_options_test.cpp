// Numeric options of the command line, run as the real binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_test.h"
#include "level/test_game.h"

namespace game::testkit {
namespace {

using NumericOptionsTest = FolderTest;

// Seven options times nine values make 63 runs. The values are ones a lenient parser lets through:
// strtod accepts "nan", "inf", "0x10", " 5" and "1e3", and a reader that ignores trailing text
// would take "5 " and "5,0" as 5.
TEST_F(NumericOptionsTest, OnlyPlainDecimalTextInRangeIsAccepted) {
    const struct {
        const char* option;
        std::vector<std::string> before;  // the tool and its other required options
    } options[] = {
        {"--at", {"shot", "--mode", "0", "--level", "0", "--out", "x.png"}},
        {"--outfit", {"shot", "--mode", "0", "--level", "0", "--out", "x.png"}},
        {"--house", {"shot", "--screen", "lobby", "--out", "x.png"}},
        {"--max-seconds", {"simulate", "--mode", "0", "--level", "0", "--paths", "hint"}},
        {"--level", {"board", "--mode", "0"}},
        {"--mode", {"board", "--level", "0"}},
        {"--seed", {"board", "--mode", "0", "--level", "0"}},
    };
    for (const auto& o : options) {
        for (const char* value : {"nan", "inf", "-inf", "0x10", " 5", "5 ", "", "1e3", "5,0"}) {
            SCOPED_TRACE(std::string(o.option) + " \"" + value + "\"");
            // `before` leaves out the option under test, so the bad value is the only one given
            // for it.
            std::vector<std::string> args = o.before;
            args.insert(args.end(), {o.option, value});
            ToolRun r = run(args);
            EXPECT_NE(r.exit_code, 0);
            EXPECT_EQ(r.out, "");
            // The value must be quoted in the message, since an empty or space-padded one would
            // otherwise be impossible to make out.
            EXPECT_NE(r.err.find(std::string(o.option) + ": \"" + value + "\""), std::string::npos)
                << r.err;
        }
    }
    // Past the type: -1 would wrap to the largest seed, 2^64 would not fit.
    for (const char* seed : {"-1", "18446744073709551616"}) {
        // The second seed is one more than the largest 64-bit value, which the next test passes as
        // a valid seed, so the limit is checked from both sides.
        ToolRun r = run({"board", "--mode", "0", "--level", "0", "--seed", seed});
        EXPECT_NE(r.exit_code, 0) << seed;
        EXPECT_NE(r.err.find("--seed"), std::string::npos) << r.err;
    }
}

TEST_F(NumericOptionsTest, DecimalTextIsReadAsDecimal) {
    // A leading zero is not octal: "02" is level 2 (octal would agree), "010" is level 10.
    ToolRun two = run({"board", "--mode", "0", "--level", "02", "--seed", "18446744073709551615",
                       "--data", fixtureLevels("basic")});
    ASSERT_EQ(two.exit_code, 0) << two.err;
    // The comma in the expected text ends the number; without it, level 20 would match as well.
    EXPECT_NE(two.out.find("\"level\":2,"), std::string::npos) << two.out;
    // Read as octal, "010" would be level 8, so this run tells the two readings apart.
    ToolRun ten = run({"board", "--mode", "0", "--level", "010", "--data", fixtureLevels("basic")});
    ASSERT_EQ(ten.exit_code, 0) << ten.err;
    EXPECT_NE(ten.out.find("\"level\":10,"), std::string::npos) << ten.out;
    ToolRun half = run({"simulate", "--mode", "0", "--level", "0", "--paths", "hint",
                        "--max-seconds", "+.5", "--data", fixtureLevels("basic")});
    ASSERT_EQ(half.exit_code, 0) << half.err;
    // "+.5" shows that a plus sign and a missing leading zero are accepted. Half a second gives 30
    // frames, which is 60 simulated frames per second.
    EXPECT_NE(half.out.find("\"frames\":30,"), std::string::npos) << half.out;
}

}  // namespace
}  // namespace game::testkit
