// validate-levels on level files the game cannot play, run as the real binary. That the
// shipped files pass is the validate_levels test of CTest.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "folder_test.h"
#include "level/test_game.h"

namespace game::testkit {
namespace {

using ValidateLevelsTest = FolderTest;

// A normal-mode record won by its stored solution, with one field replaced.
std::string record(const std::string& field, const std::string& value) {
    std::string text =
        R"({"id": 0, "tutorial": "0", "map": 0, "car": "0", "rot_car": "0", "mapcar": "20_5",)"
        R"( "mapfinish": "6_6", "enemy": "", "mapenemy": "", "enemymove": "", "itemearn": "",)"
        R"( "mapitem": "", "mapswitch": "", "mapdoor": "", "hint": "-0.18_-1.5,0.18_2.34"})";
    if (field.empty()) return text;
    // The quotes and colon belong to the key, so "map" cannot match "mapcar" or "mapenemy". The
    // field must be one the record already has, as the search result is used unchecked.
    const std::string key = "\"" + field + "\": ";
    size_t at = text.find(key) + key.size();
    // For a quoted value the search for the ending comma or brace starts at its closing quote, so
    // the comma inside the hint does not cut it short; a bare number such as the id is scanned
    // from its start.
    size_t end = text.find_first_of(",}", text[at] == '"' ? text.find('"', at + 1) : at);
    // The old quotes are replaced too, so a value must be complete JSON: an id given with quotes
    // becomes a string where a number belongs.
    return text.replace(at, end - at, value);
}

std::string levelFile(const std::vector<std::string>& records) {
    std::string text = R"({"dataMap": [)";
    for (size_t i = 0; i < records.size(); ++i) text += (i ? ", " : "") + records[i];
    return text + "]}";
}

// Each case gets a folder holding both level files and must end with exit status 1. Playable
// records do not make up for a bad file (5 passed, yet 2 file problems), and a record that is won
// still fails when it has a content error (record 0 won, yet 0 passed).
TEST_F(ValidateLevelsTest, FailsNamingEachRecordAndFieldAndEachUnusableFile) {
    const std::string empty = levelFile({});
    const struct {
        const char* name;
        std::string normal, second;
        std::vector<std::string> lines;
    } cases[] = {
        {"no records",
         empty,
         empty,
         {"normal.json has no level records\n", "second.json has no level records\n",
          "0 passed, 0 failed, 2 level file problems\n"}},
        {"too few records for the replay rule",
         levelFile(std::vector<std::string>(5, record("", ""))),
         empty,
         {"mode 0 level 4 record 4 won",
          "normal.json holds 5 records, but the game plays its first 40 in order, then "
          "replays records 14 on: it needs at least 40\n",
          "5 passed, 0 failed, 2 level file problems\n"}},
        {"content errors",
         levelFile({record("id", "\"zero\""), record("mapfinish", "\"999_999\""),
                    record("enemy", "\"77\""), record("mapcar", "\"a_b\"")}),
         empty,
         {"mode 0 level 0 record 0 won",
          "\n  normal.json: dataMap[0].id should be a 32-bit integer, got \"zero\"\n",
          "\n  level content error: record normal.json[1], field \"mapfinish\", value "
          "\"999_999\": not a cell of the board grid\n",
          "\n  level content error: record normal.json[2], field \"enemy\", value \"77\"",
          "\n  level content error: record normal.json[3], field \"mapcar\", value \"a_b\"",
          "0 passed, 4 failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(std::string(c.name) + "/normal.json", c.normal);
        write(std::string(c.name) + "/second.json", c.second);
        ToolRun r = run({"validate-levels", "--data", (dir_ / c.name).string()});
        EXPECT_EQ(r.exit_code, 1);
        for (const std::string& line : c.lines)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
    }
}

// The shipped file with its first record once more at the end, a record the game never
// plays.
std::string withSpareRecord(const char* file) {
    std::ifstream in(std::string(TOYTRAILS_DATA_DIR) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t first = s.find('{', s.find('['));
    // Relies on the shipped layout, where a record closes with a brace on its own line, indented
    // by four spaces. The 6 is the length of that newline, indent and brace, so the copy keeps its
    // brace.
    const size_t end = s.find("\n    }", first) + 6;
    const size_t last = s.rfind(']');
    return s.insert(last, ", " + s.substr(first, end - first) + "\n");
}

// However many levels play at once, the lines come out as if they were played in turn:
// each file's note on its unplayed records before its levels, the levels in order.
TEST_F(ValidateLevelsTest, PrintsTheSameWhateverTheNumberOfWorkers) {
    write("normal.json", withSpareRecord("normal.json"));
    write("second.json", withSpareRecord("second.json"));
    ToolRun one = run({"validate-levels", "--data", dir_.string(), "--workers", "1"});
    ToolRun many = run({"validate-levels", "--data", dir_.string(), "--workers", "5"});
    EXPECT_EQ(one.exit_code, 0) << one.out;
    EXPECT_EQ(many.exit_code, 0) << many.out;
    // Once the two outputs are known to be equal, the order checks below need only look at the run
    // with one worker.
    EXPECT_EQ(many.out, one.out);
    const size_t normal_note = one.out.find("normal.json: records 40 to 40 are never played\n");
    const size_t second_note = one.out.find("second.json: records ");
    EXPECT_EQ(normal_note, 0u) << one.out;
    // Stops here when the note is missing, because npos is larger than any position and the next
    // check would then pass for nothing.
    ASSERT_NE(second_note, std::string::npos) << one.out;
    EXPECT_LT(one.out.rfind("mode 0 level 39 "), second_note);
    EXPECT_GT(one.out.find("mode 1 level 0 "), second_note);
    // Mode 0 gives 40 levels, 0 to 39, and mode 1 the other 18; the spare records add none.
    EXPECT_NE(one.out.find("58 passed, 0 failed\n"), std::string::npos) << one.out;
}

}  // namespace
}  // namespace game::testkit
