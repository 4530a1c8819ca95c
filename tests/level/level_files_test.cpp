/*
 * Runs readLevelFiles on prepared folders and checks what it returns. A complete folder must give
 * both texts, each holding a string known to be in that file. An unusable one must give no result
 * and an error that contains the full path of the file that stopped the read.
 */
#include "level/level_files.h"

#include <gtest/gtest.h>

#include <string>

#include "level/test_game.h"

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
