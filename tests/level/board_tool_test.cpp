// The headless board tool, run as the real binary.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "folder_test.h"
#include "tool_files.h"

#include "level/test_game.h"
#include "platform/json/record_reader.h"

namespace game::testkit {
namespace {

namespace fs = std::filesystem;

class BoardToolTest : public FolderTest {
  protected:
    // Puts the tool's subcommand in front, so {"--mode", "0"} is run as {"board", "--mode", "0"}
    // in the test's own folder.
    ToolRun board(std::vector<std::string> args) const {
        args.insert(args.begin(), "board");
        return run(args);
    }
};

// A missing member or a wrong type is a non-fatal failure labelled with the member's name, and the
// test goes on with the value it has.
float number(const platform::JsonNode& object, const char* name) {
    float value = 0;
    EXPECT_TRUE(object.member(name) && object.member(name)->get(value)) << name;
    return value;
}

int integer(const platform::JsonNode& object, const char* name) {
    // Starts at -1 because 0 is a valid index, level and mode; a member that could not be read
    // should not look like one.
    int32_t value = -1;
    EXPECT_TRUE(object.member(name) && object.member(name)->get(value)) << name;
    return value;
}

TEST_F(BoardToolTest, PrintsTheBuiltBoardAsJson) {
    ToolRun run = board({"--mode", "0", "--level", "1", "--data", fixtureLevels("basic")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::string error;
    auto doc = platform::JsonReader::parse(run.out, &error);
    ASSERT_TRUE(doc) << error << "\n" << run.out;
    const platform::JsonNode root = doc->root();
    EXPECT_EQ(integer(root, "mode"), 0);
    EXPECT_EQ(integer(root, "level"), 1);
    EXPECT_EQ(integer(root, "record"), 1);

    // Cars 0 and 1 of record 1 at 20_3 and 20_8; finishes at 6_2 and 6_9.
    const struct {
        const char* list;
        // The numbers follow from a cell step of 0.36. From 20_3 to 20_8 is five columns, 1.8 in
        // x, which leads from -0.9 to 0.9. From row 20 to row 6 is fourteen rows, 5.04 in z, from
        // -2.7 to 2.34.
        float x0, z0, x1, z1;
    } expected[] = {{"cars", -0.9f, -2.7f, 0.9f, -2.7f}, {"finishes", -1.26f, 2.34f, 1.26f, 2.34f}};
    for (const auto& e : expected) {
        auto list = root.member(e.list);
        ASSERT_TRUE(list && list->isArray()) << e.list;
        // Just the two cars and two finishes in the level are printed, not the unused slots. The
        // size is asserted before elements are read by position.
        ASSERT_EQ(list->size(), 2u) << e.list;
        EXPECT_EQ(integer(list->element(0), "index"), 0);
        EXPECT_EQ(integer(list->element(1), "index"), 1);
        EXPECT_NEAR(number(list->element(0), "x"), e.x0, 1e-5f) << e.list;
        EXPECT_NEAR(number(list->element(0), "z"), e.z0, 1e-5f) << e.list;
        EXPECT_NEAR(number(list->element(1), "x"), e.x1, 1e-5f) << e.list;
        EXPECT_NEAR(number(list->element(1), "z"), e.z1, 1e-5f) << e.list;
    }

    auto placed = root.member("placed");
    ASSERT_TRUE(placed && placed->isArray());
    std::vector<std::string> kinds;
    for (size_t i = 0; i < placed->size(); ++i) {
        auto kind = placed->element(i).member("kind");
        ASSERT_TRUE(kind);
        int32_t code = 0;
        std::string name;
        // An obstacle's kind is a JSON number and a key's is a string, so the number is tried
        // first. Anything else becomes "?" and fails the comparison below with a readable list.
        kinds.push_back(kind->get(code) ? std::to_string(code) : kind->get(name) ? name : "?");
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"0", "4", "2", "key", "key"}));
    // The key at 8_8.
    EXPECT_NEAR(number(placed->element(3), "x"), 0.9f, 1e-5f);
    // Column 8 is that of car 1, so x is 0.9 again. Row 8 is twelve rows up from row 20: -2.7 + 12
    // * 0.36 = 1.62.
    EXPECT_NEAR(number(placed->element(3), "z"), 1.62f, 1e-5f);

    std::string tutorial;
    EXPECT_TRUE(root.member("tutorial") && root.member("tutorial")->get(tutorial));
    EXPECT_EQ(tutorial, "1");
    auto events = root.member("events");
    ASSERT_TRUE(events && events->isArray());
    ASSERT_EQ(events->size(), 1u);
    std::string event;
    EXPECT_TRUE(events->element(0).get(event));
    // The event numbers levels from one, so level counter 1 is reported as 2.
    EXPECT_EQ(event, "start_level_nomal_2");
}

TEST_F(BoardToolTest, SecondModeOpensTheModeAndBuildsItsRecord) {
    ToolRun run = board({"--mode", "1", "--level", "0", "--data", fixtureLevels("basic")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    auto doc = platform::JsonReader::parse(run.out, nullptr);
    ASSERT_TRUE(doc) << run.out;
    EXPECT_EQ(integer(doc->root(), "record"), 0);
    // One obstacle, one key and three needed items.
    EXPECT_EQ(doc->root().member("placed")->size(), 5u);
    std::string event;
    EXPECT_TRUE(doc->root().member("events")->element(0).get(event));
    EXPECT_EQ(event, "start_level_milk_15");
}

TEST_F(BoardToolTest, TheLevelCounterLeavesRoomForTheNumberShownFromIt) {
    for (const char* mode : {"0", "1"}) {
        // The shown number is the counter plus one. 2147483646 is the last counter for which that
        // still fits a signed 32-bit integer; 2147483647 would overflow, so the tool has to refuse
        // it and name the option.
        ToolRun top =
            board({"--mode", mode, "--level", "2147483646", "--data", fixtureLevels("basic")});
        EXPECT_EQ(top.exit_code, 0) << mode << ": " << top.err;
        EXPECT_NE(top.out.find("\"level\":2147483646"), std::string::npos) << top.out;
    }
    ToolRun over =
        board({"--mode", "0", "--level", "2147483647", "--data", fixtureLevels("basic")});
    EXPECT_NE(over.exit_code, 0);
    EXPECT_EQ(over.out, "");
    EXPECT_NE(over.err.find("--level"), std::string::npos) << over.err;
}

TEST_F(BoardToolTest, StopsWithTheFaultyPathAndNoOutput) {
    fs::create_directory(dir_ / "empty");
    std::ofstream(dir_ / "plain-file") << "not a folder";
    // Used by the two cases whose fault lies in the level files. That it doesn't exist afterwards
    // shows that the levels are read before a store is created.
    const std::string new_store = (dir_ / "new.db").string();
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string path;
    } cases[] = {
        {"store under a regular file",
         {"--data", fixtureLevels("basic"), "--store", (dir_ / "plain-file" / "s.db").string()},
         (dir_ / "plain-file").string()},
        {"store is a folder",
         {"--data", fixtureLevels("basic"), "--store", dir_.string()},
         dir_.string()},
        {"no level files",
         {"--data", (dir_ / "empty").string(), "--store", new_store},
         (dir_ / "empty" / "normal.json").string()},
        {"broken level file",
         {"--data", fixtureLevels("invalid_json"), "--store", new_store},
         fixtureLevels("invalid_json") + "/normal.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--mode", "0", "--level", "0"};
        // Mode and level are valid in every case, so the failure can come only from the paths
        // added here.
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = board(args);
        EXPECT_NE(run.exit_code, 0);
        // Errors go to the error stream alone; a caller reading the output gets no partial JSON.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
        // Start-up stopped before the store was created.
        EXPECT_FALSE(fs::exists(new_store));
    }
}

}  // namespace
}  // namespace game::testkit
