/*
 * Checks that readFile returns the exact bytes of a small regular file and refuses anything else
 * with a useful message. Each test puts files in the fixture's folder, where write() returns the
 * path to read.
 */
#include "platform/file/read_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "folder_test.h"

namespace platform {
namespace {

using ReadFileTest = game::testkit::FolderTest;

TEST_F(ReadFileTest, ReadsARegularFileWholeUpToTheLimit) {
    std::string error;
    // The length is given because the text holds a zero byte; without it the string would end
    // after 8 characters. Ten bytes also exactly meet the limit.
    const std::string text("12345678\0\xff", 10);
    auto read = readFile(write("ten", text), "level file", &error, 10);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, text);
    auto empty = readFile(write("empty", ""), "level file", &error, 10);
    // An empty file is a success with empty text, distinct from a failed read.
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(*empty, "");
}

TEST_F(ReadFileTest, RefusesWhatIsNotASmallRegularFileAndSaysWhatItIs) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Each refusal must name the path, the caller's label and the reason.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {write("eleven", std::string(11, 'x')), "is larger than the 10 bytes limit"},
        {(dir_ / "absent").string(), "cannot open paths file"},
        {dir_.string(), "is a directory"},
        // Nothing writes to it: reading must not wait for a writer.
        {fifo, "is a FIFO"},
        // Endless: reading it would fill memory.
        {"/dev/zero", "is a device"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readFile(c.path, "paths file", &error, 10)) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find("paths file"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ReadFileTest, TheDefaultLimitIsNamedInMegabytes) {
    std::string error;
    const std::string path = write("big", std::string(kReadFileLimit + 1, ' '));
    EXPECT_FALSE(readFile(path, "level file", &error));
    EXPECT_NE(error.find("4 MB limit"), std::string::npos) << error;
    // Exactly at the limit is still accepted; the file above failed by a single byte.
    EXPECT_TRUE(readFile(write("at-limit", std::string(kReadFileLimit, ' ')), "level file", &error))
        << error;
}

}  // namespace
}  // namespace platform
