#include "level/level_files.h"

#include <gtest/gtest.h>

#include <string>

#include "level/test_game.h"
#include "platform/log/log.h"

namespace game::testkit {
namespace {

TEST(LevelFilesTest, ReadsBothFilesWhole) {
    std::string error;
    auto texts = readLevelFiles(fixtureLevels("basic"), &error);
    ASSERT_TRUE(texts) << error;
    // The escaped quotes are part of the search, so only a whole JSON string matches.
    EXPECT_NE(texts->normal.find("\"2_0_3.5\""), std::string::npos);
    EXPECT_NE(texts->second.find("\"0_1//2\""), std::string::npos);
}

// The records come with the texts, so a game built from them has them without a parse of
// its own; a field that does not fit keeps its default, and the record stays in its place.
TEST(LevelFilesTest, ReadsTheRecordsWithTheTexts) {
    std::string error;
    auto basic = readLevelFiles(fixtureLevels("basic"), &error);
    ASSERT_TRUE(basic) << error;
    ASSERT_EQ(basic->normal_records.dataMap.size(), 3u);
    EXPECT_EQ(basic->normal_records.dataMap[2].tutorial, "2_0_3.5");
    ASSERT_EQ(basic->second_records.dataMap.size(), 1u);
    EXPECT_EQ(basic->second_records.dataMap[0].item_need, "0_1//2");

    platform::log::Capture log;
    auto odd = levelTexts(R"({"dataMap": [{"id": "one", "car": "0"}, {"id": 2, "car": 3}]})",
                          R"({"dataMap": []})", &error);
    ASSERT_TRUE(odd) << error;
    ASSERT_EQ(odd->normal_records.dataMap.size(), 2u);
    EXPECT_EQ(odd->normal_records.dataMap[0].id, 0);
    EXPECT_EQ(odd->normal_records.dataMap[0].car, "0");
    EXPECT_EQ(odd->normal_records.dataMap[1].id, 2);
    EXPECT_EQ(odd->normal_records.dataMap[1].car, "");
    EXPECT_TRUE(log.contains("normal.json: dataMap[0].id should be a 32-bit integer, got \"one\""));
    EXPECT_TRUE(log.contains("normal.json: dataMap[1].car should be a string, got 3"));
    EXPECT_FALSE(levelTexts("{}", R"({"dataMap": []})", &error));
    EXPECT_NE(error.find("normal.json"), std::string::npos) << error;
}

TEST(LevelFilesTest, AFileThatCannotBeUsedStopsWithAMessageNamingIt) {
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {
        {"absent", "normal.json"},          // no such folder
        {"missing_second", "second.json"},  // one file missing
        {"invalid_json", "normal.json"},    // cut off mid-record
        {"wrong_root", "normal.json"},      // an array, not an object
        {"no_records", "second.json"},      // "dataMap" is not an array
    };
    for (const auto& c : cases) {
        std::string error;
        const std::string path = fixtureLevels(c.folder) + "/" + c.file;
        EXPECT_FALSE(readLevelFiles(fixtureLevels(c.folder), &error)) << c.folder;
        EXPECT_NE(error.find(path), std::string::npos) << c.folder << ": " << error;
    }
}

}  // namespace
}  // namespace game::testkit
