// The test ad network's settings file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ads/test_ad_settings.h"
#include "platform/log/log.h"

namespace platform {
namespace {

// Wherever another test here pins a default, this text uses a different value: 0.25 against 1, 8
// against 5, 42000 against 1500, 25 against 1. A member that the parser skipped would therefore
// fail its check.
TEST(TestAdSettings, ReadsEveryMember) {
    log::Capture capture;
    TestAdSettings s = parseTestAdSettings(R"({
        "fill_delay": 0.25, "rewarded_length": 8, "interstitial_length": 2,
        "app_open_length": 4,
        "fail_to_load": {"banner": "No fill.", "app_open": "Offline."},
        "fail_to_show": {"rewarded_interstitial": "Expired."},
        "paid": {"value": 42000, "currency": "VND"},
        "reward": {"type": "coins", "amount": 25}
    })",
                                           "ads.json");
    // The capture was opened before the parse, so an empty log means that no member was refused.
    EXPECT_TRUE(capture.texts().empty());
    EXPECT_EQ(s.fill_delay, 0.25);
    EXPECT_EQ(s.length(AdFormat::Rewarded), 8);
    // The text has no member for this format: rewarded_length sets the length of both rewarded
    // formats.
    EXPECT_EQ(s.length(AdFormat::RewardedInterstitial), 8);
    EXPECT_EQ(s.length(AdFormat::Interstitial), 2);
    EXPECT_EQ(s.length(AdFormat::AppOpen), 4);
    EXPECT_EQ(s.fail_to_load.at(AdFormat::Banner), "No fill.");
    EXPECT_EQ(s.fail_to_load.at(AdFormat::AppOpen), "Offline.");
    // Formats that the text leaves out get no entry at all, so presence in the map is what marks a
    // format as failing.
    EXPECT_EQ(s.fail_to_load.size(), 2u);
    EXPECT_EQ(s.fail_to_show.at(AdFormat::RewardedInterstitial), "Expired.");
    EXPECT_EQ(s.paid.value, 42000);
    EXPECT_EQ(s.paid.currency_code, "VND");
    EXPECT_EQ(s.reward.type, "coins");
    EXPECT_EQ(s.reward.amount, 25);
}

// An empty object is valid input, and it is the plainest way to see the defaults untouched.
TEST(TestAdSettings, DefaultsFillEveryFormatAfterOneSecondAndRunRewardedForFive) {
    TestAdSettings s = parseTestAdSettings("{}", "ads.json");
    EXPECT_EQ(s.fill_delay, 1);
    EXPECT_EQ(s.length(AdFormat::Rewarded), 5);
    EXPECT_TRUE(s.fail_to_load.empty());
    EXPECT_TRUE(s.fail_to_show.empty());
}

// Each bad part is named in one log line and keeps its default; the rest still counts.
TEST(TestAdSettings, BadInputLogsOneClearLineAndKeepsTheDefaults) {
    struct Case {
        const char* text;
        // Matched only as a prefix, so a case can stop where the parser's own detail begins, as
        // after "not valid JSON (".
        const char* line;
        double fill_delay;  // what the good part around it left
    };
    // The first text contains a readable fill_delay of 2 but expects 1, because a text that does
    // not parse as a whole yields nothing. The cases with fill_delay 3 put the fault in another
    // member and show that the good one survives. 1e300 is a proper number, so only the upper
    // bound of 3600 can refuse it.
    const Case cases[] = {
        {R"({"fill_delay": 2, )", "ads.json: not valid JSON (", 1},
        {R"([1, 2])", "ads.json: must hold a JSON object, not an array of 2 elements", 1},
        {R"({"fill_delay": -1})",
         "ads.json: fill_delay must be a number of seconds from 0 to 3600, not -1; keeping its "
         "default",
         1},
        {R"({"fill_delay": 1e300, "rewarded_length": 2})",
         "ads.json: fill_delay must be a number of seconds from 0 to 3600", 1},
        {R"({"fill_delay": "soon", "rewarded_length": 2})",
         "ads.json: fill_delay must be a number of seconds", 1},
        {R"({"fill_delay": 3, "fail_to_load": {"popup": "x"}})",
         "ads.json: fail_to_load.popup is no ad format", 3},
        {R"({"fill_delay": 3, "fail_to_show": {"rewarded": 7}})",
         "ads.json: fail_to_show.rewarded must be a non-empty message, not 7", 3},
        {R"({"fill_delay": 3, "fail_to_show": ["rewarded"]})",
         "ads.json: fail_to_show must be an object of format -> message", 3},
        {R"({"fill_delay": 3, "paid": {"value": -5, "currency": "USD"}})",
         "ads.json: paid.value must be a number from 0 up", 3},
        {R"({"fill_delay": 3, "reward": "lots"})", "ads.json: reward must be an object", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps the count of one line from including earlier cases.
        log::Capture capture;
        TestAdSettings s = parseTestAdSettings(c.text, "ads.json");
        auto lines = capture.lines();
        // This must be an ASSERT, since lines[0] is read next and would be out of bounds on an
        // empty log.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, log::Level::Error);
        EXPECT_TRUE(lines[0].text.starts_with(c.line)) << lines[0].text;
        EXPECT_EQ(s.fill_delay, c.fill_delay);
        // This matters most for the case with value -5, which must leave 1500 in place, as the
        // "lots" case must leave the reward amount at 1.
        EXPECT_EQ(s.paid.value, 1500);
        EXPECT_EQ(s.reward.amount, 1);
        // The entries for "popup" and for the message 7 must be dropped, not stored under some
        // format or as text.
        EXPECT_TRUE(s.fail_to_load.empty());
        EXPECT_TRUE(s.fail_to_show.empty());
    }
}

TEST(TestAdSettings, AFileThatCannotServeGivesTheDefaults) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
    // afterwards the string holds the real folder name.
    std::string pattern = ::testing::TempDir() + "ad-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::filesystem::path dir = pattern;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(dir / "good.json") << R"({"fill_delay": 0.5})";
    // 1100 * 1024 is 1,126,400 spaces, past the 1,048,576 bytes of 1 MB. JSON allows leading
    // spaces, so the content is valid and only the size can be the reason for refusal.
    std::ofstream(dir / "huge.json") << std::string(1100 * 1024, ' ') << "{}";

    log::Capture capture;
    EXPECT_EQ(readTestAdSettings((dir / "good.json").string()).fill_delay, 0.5);
    // Checked before the bad reads, so the three texts counted below belong to those reads, in
    // call order.
    EXPECT_TRUE(capture.texts().empty());
    EXPECT_EQ(readTestAdSettings((dir / "missing.json").string()).fill_delay, 1);
    EXPECT_EQ(readTestAdSettings((dir / "huge.json").string()).fill_delay, 1);
    EXPECT_EQ(readTestAdSettings(dir.string()).fill_delay, 1);
    auto texts = capture.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(
        texts[0].starts_with("cannot open ad settings file " + (dir / "missing.json").string()))
        << texts[0];
    EXPECT_EQ(texts[1], "ad settings file " + (dir / "huge.json").string() +
                            " is larger than the 1 MB limit; using the built-in test ad settings");
    EXPECT_EQ(texts[2], "ad settings file " + dir.string() +
                            " is a directory, not a file; using the built-in test ad settings");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
