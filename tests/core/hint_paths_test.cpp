/*
 * Checks how a hint text becomes one list of points per car and how its faults are logged. A slash
 * parts the cars, a comma the points and an underscore the two coordinates. Each test captures the
 * log, so it can tell a clean read from one that dropped something.
 */
#include "core/hint_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/route_limits.h"
#include "platform/log/log.h"

namespace game {
namespace {

std::string repeated(const std::string& piece, size_t count, char separator) {
    std::string text = piece;
    for (size_t i = 1; i < count; ++i) text += separator + piece;
    return text;
}

TEST(HintPathsTest, ReadsEachCarsPointsAndKeepsEmptyEntriesInPlace) {
    platform::log::Capture log;
    // The double slash leaves car 1 an empty list, so the third entry keeps index 2 instead of
    // moving up to car 1.
    auto paths = parseHintPaths("0.5_-1,2.98_5.5//-2.98_-5.5", "normal.json[3]");
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], (std::vector<BoardPoint>{{0.5f, -1}, {2.98f, 5.5f}}));
    EXPECT_TRUE(paths[1].empty());
    EXPECT_EQ(paths[2], (std::vector<BoardPoint>{{-2.98f, -5.5f}}));
    EXPECT_TRUE(log.texts().empty());
}

// Each fault is one content error naming the record and the field; the rest of the hint
// is still read.
TEST(HintPathsTest, FarPointsAndOverlongListsAreContentErrorsReportedOnce) {
    const struct {
        const char* name;
        std::string hint;
        // What is left after the faults: a bad point is dropped and its neighbours stay, a long
        // list is cut at the limit, and entries past the fourth car are ignored.
        std::vector<size_t> points_per_car;
        std::string logged;
    } cases[] = {
        {"a point far off the board", "0_0,1000000_1000000,0_1", {2}, "\"1000000_1000000\""},
        {"past the board's margin", "3.1_0,0_0/0_5.6", {1, 0}, "\"3.1_0\""},
        {"more points than a route may have",
         repeated("0_0", kMaxRoutePoints + 500, ','),
         {kMaxRoutePoints},
         "more than 1000"},
        {"more entries than cars", "0_0/0_0/0_0/0_0/0_0/0_0", {1, 1, 1, 1}, "more than 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::log::Capture log;
        auto paths = parseHintPaths(c.hint, "normal.json[7]");
        std::vector<size_t> counts;
        for (const auto& path : paths) counts.push_back(path.size());
        EXPECT_EQ(counts, c.points_per_car);
        ASSERT_GE(log.texts().size(), 1u);
        // The margin case has a bad point for each car, so only the first line is matched.
        const std::string line = log.texts()[0];
        EXPECT_NE(line.find("normal.json[7]"), std::string::npos) << line;
        EXPECT_NE(line.find("\"hint\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace game
