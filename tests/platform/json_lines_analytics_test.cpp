/*
 * Runs the analytics recorder against real paths and reads the files back as text. Each test logs
 * a few events, then compares the lines on disk, the events passed on to a second sink, the count
 * of waiting lines and the captured log messages. Files are read while the recorder is still
 * alive, so the tests also pin down when a line reaches the disk. Two of them use paths that
 * refuse writing, one for good and one until the obstacle is removed.
 */
#include "platform/cloud/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/log.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives no lines, and a last line without a newline still counts as
// one.
std::vector<std::string> linesOf(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
  protected:
    testkit::ScratchFolder scratch_;
    // Initialised from scratch_, so it has to stay declared below it.
    const fs::path dir_ = scratch_.path();
    log::Capture log_;
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneLineOnDiskAtOnceAndGoesOn) {
    const fs::path path = dir_ / "data" / "analytics.jsonl";
    MemoryAnalytics next;
    {
        JsonLinesAnalytics record(path.string(), &next);
        record.logEvent("start_level_nomal_3", {});
        // On disk before anything else happens: a crash now keeps it.
        EXPECT_EQ(linesOf(path).size(), 1u);
        record.logEvent("screen", {{"screen_view_data", std::int64_t{4}}, {"Value", "a\"b\n"}});
    }
    JsonLinesAnalytics reopened(path.string());
    reopened.logEvent("win_level_nomal_3", {});

    const auto lines = linesOf(path);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& line : lines) {
        auto doc = nlohmann::json::parse(line);
        ASSERT_TRUE(doc.is_object()) << line;
        EXPECT_TRUE(doc["time"].get<std::string>().ends_with("Z")) << line;
        // 24 characters is the length of YYYY-MM-DDTHH:MM:SS.mmmZ, a UTC time with milliseconds.
        EXPECT_EQ(doc["time"].get<std::string>().size(), 24u) << line;
        ids.push_back(doc["id"]);
    }
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "screen");
    EXPECT_EQ(second["parameters"], (nlohmann::json{{"screen_view_data", 4}, {"Value", "a\"b\n"}}));
    EXPECT_EQ(nlohmann::json::parse(lines[0])["parameters"], nlohmann::json::object());
    // std::unique only finds neighbouring duplicates, hence the sort.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "ids repeat across a restart";
    EXPECT_EQ(next.names(), (std::vector<std::string>{"start_level_nomal_3", "screen"}));
}

TEST_F(JsonLinesAnalyticsTest, ALineCutByACrashStaysAFragmentOfItsOwn) {
    const fs::path path = dir_ / "analytics.jsonl";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the recorder opens it. The second record deliberately has no newline.
    std::ofstream(path) << "{\"id\":\"a-1\",\"name\":\"x\"}\n{\"id\":\"a-2\",\"na";
    JsonLinesAnalytics record(path.string());
    record.logEvent("retry_level_nomal_1", {});
    const auto lines = linesOf(path);
    // The new event must start on a fresh line. Appended straight after the fragment, it would
    // leave two lines and be unreadable itself.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"id\":\"a-2\",\"na");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "retry_level_nomal_1");
}

TEST_F(JsonLinesAnalyticsTest, AFullDiskIsLoggedOnceAndTheGameGoesOn) {
    MemoryAnalytics next;
    // On Linux this device opens normally but fails every write with ENOSPC.
    JsonLinesAnalytics record("/dev/full", &next);
    for (int i = 0; i < 3; ++i) record.logEvent("start_level_nomal_1", {});
    EXPECT_EQ(log_.count("analytics: cannot write to /dev/full: No space left on device; events "
                         "wait in memory and the game plays on"),
              1u);
    EXPECT_EQ(record.waitingLines(), 3u);
    EXPECT_EQ(next.events().size(), 3u);
}

TEST_F(JsonLinesAnalyticsTest, EventsThatWaitedReachTheFileOnceItCanBeWritten) {
    std::ofstream(dir_ / "plain") << "not a folder";
    const std::string path = (dir_ / "plain" / "analytics.jsonl").string();
    JsonLinesAnalytics record(path);
    record.logEvent("start_level_nomal_1", {});
    EXPECT_EQ(log_.count("analytics: cannot write to " + path +
                         ": Not a directory; events wait in memory and the game plays on"),
              1u);
    EXPECT_EQ(record.waitingLines(), 1u);

    // With the plain file gone the folder can be made, and the next event writes the waiting line
    // before its own.
    fs::remove(dir_ / "plain");
    record.logEvent("win_level_nomal_1", {});
    const auto lines = linesOf(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "start_level_nomal_1");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "win_level_nomal_1");
    EXPECT_EQ(record.waitingLines(), 0u);
    EXPECT_TRUE(log_.contains("analytics: writing to " + path + " again"));
}

}  // namespace
}  // namespace platform
