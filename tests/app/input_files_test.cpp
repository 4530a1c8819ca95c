// Files the tools read, run as the real binary: every bad one stops with a message naming
// it, never an abort, a hang or a run out of memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "folder_test.h"
#include "level/test_game.h"

namespace game::testkit {
namespace {

namespace fs = std::filesystem;

using InputFilesTest = FolderTest;

// A paths file of `count` points for car 0, alternating between two corners of the board.
std::string zigzag(size_t count) {
    // Even points are the lower corner and odd ones the upper, with a comma before each point but
    // the first. One leg spans 5.8 by 10.8, about 12.26 units, so 1000 points make 999 legs and a
    // route of roughly 12,250 units.
    std::string text = R"({"0": [)";
    for (size_t i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + (i % 2 ? "[2.9, 5.4]" : "[-2.9, -5.4]");
    return text + "]}";
}

// Several cases sit right beside a limit. 1001 points break the count of 1000, while exactly 1000
// pass it and must be stopped by the length of the route instead. The padded file is one byte over
// 4 MB and holds only spaces, so the expected message appears only if its size is judged before
// its JSON.
TEST_F(InputFilesTest, BadPathsFilesStopSimulateWithAMessageNamingTheFile) {
    const std::string fifo = (dir_ / "fifo.json").string();
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // tool has to look at the kind of file first. The same goes for /dev/zero, which never reaches
    // an end. The assertion stops the test if the FIFO wasn't made, as its case would otherwise
    // try a missing file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        std::string message;
    } cases[] = {
        {"number past double range", write("big.json", R"({"0": [[1e400, 0]]})"),
         "is not valid JSON: number overflow"},
        {"integer of 100,000 digits",
         write("long.json", R"({"0": [[)" + std::string(100000, '7') + ", 0]]}"),
         "is not valid JSON: number overflow"},
        {"points far off the board",
         write("far.json", R"({"0": [[1000000, 1000000], [-1000000, -1000000]]})"),
         "point 0 of car 0, [1000000, 1000000], lies far off the board"},
        {"a point that overflows an int", write("huge.json", R"({"0": [[0, 0], [1e30, 0]]})"),
         "point 1 of car 0, [1e+30, 0], lies far off the board"},
        {"too many points", write("many.json", zigzag(1001)),
         "car 0 has 1001 points, more than the 1000"},
        {"a drag too long for the finger", write("zigzag.json", zigzag(1000)),
         "car 0: the route is too long"},
        {"a directory", dir_.string(), "is a directory"},
        {"a FIFO", fifo, "is a FIFO"},
        {"a device", "/dev/zero", "is a device"},
        {"past the size limit", write("padded.json", std::string(4 * 1024 * 1024 + 1, ' ')),
         "is larger than the 4 MB limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun r = run({"simulate", "--mode", "0", "--level", "0", "--data",
                         fixtureLevels("basic"), "--paths", c.path});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.out, "");
        // The path and the message are looked for separately, so text may stand between them.
        // Failure output is cut to 300 characters so that an error echoing a huge input can't
        // flood the log.
        EXPECT_NE(r.err.find(c.path), std::string::npos) << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 300);
    }
}

TEST_F(InputFilesTest, BadLevelFilesStopTheBoardToolWithAMessageNamingTheFile) {
    // A good second file goes into every folder, which leaves normal.json as the one thing that
    // can be wrong.
    const std::string second = slurp(fixtureLevels("basic") + "/second.json");
    const struct {
        const char* name;
        std::string normal;  // the folder's normal.json
        std::string message;
    } cases[] = {
        {"number past double range", R"({"dataMap": [{"id": 1e400}]})",
         "is not valid JSON: number overflow"},
        {"empty", "", "is empty"},
        {"past the size limit", std::string(4 * 1024 * 1024 + 1, ' '),
         "is larger than the 4 MB limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the folder name, so names must differ or one case would
        // overwrite another's files.
        const fs::path folder = dir_ / c.name;
        write(std::string(c.name) + "/normal.json", c.normal);
        write(std::string(c.name) + "/second.json", second);
        ToolRun r = run({"board", "--mode", "0", "--level", "0", "--data", folder.string()});
        EXPECT_EQ(r.exit_code, 1);
        // Path, space and message are matched as one string, which ties the complaint to
        // normal.json itself and not to its neighbour.
        EXPECT_NE(r.err.find((folder / "normal.json").string() + " " + c.message),
                  std::string::npos)
            << r.err.substr(0, 300);
    }
    const fs::path kinds = dir_ / "kinds";
    // Creates `kinds` and, inside it, a directory bearing the name of the expected file.
    fs::create_directories(kinds / "normal.json");
    write("kinds/second.json", second);
    ToolRun directory = run({"board", "--mode", "0", "--level", "0", "--data", kinds.string()});
    EXPECT_EQ(directory.exit_code, 1);
    EXPECT_NE(directory.err.find("normal.json is a directory"), std::string::npos) << directory.err;
    // mkfifo fails when the name is taken, so the directory has to go first. This remove only
    // deletes an empty directory, which it still is.
    fs::remove(kinds / "normal.json");
    ASSERT_EQ(mkfifo((kinds / "normal.json").c_str(), 0600), 0);
    ToolRun fifo = run({"board", "--mode", "0", "--level", "0", "--data", kinds.string()});
    EXPECT_EQ(fifo.exit_code, 1);
    EXPECT_NE(fifo.err.find("normal.json is a FIFO"), std::string::npos) << fifo.err;
}

}  // namespace
}  // namespace game::testkit
