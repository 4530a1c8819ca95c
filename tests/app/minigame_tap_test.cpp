// The minigame's tap tool, run as the real binary over every hiding place of every map.
#include <gtest/gtest.h>

#include <string>

#include "folder_test.h"
#include "scene/minigame_maps.h"

namespace game::testkit {
namespace {

using MinigameTapTest = FolderTest;

// The casts drop the fraction towards zero, so 270.9 becomes 270 and a tap can land almost a pixel
// short of the point asked for.
std::string point(platform::Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

TEST_F(MinigameTapTest, EveryHidingPlaceIsFoundByATapOnItAndMissedByOneBesideIt) {
    const auto& maps = scene::minigameMaps();
    for (size_t m = 0; m < maps.size(); ++m) {
        for (size_t r = 0; r < maps[m].places.size(); ++r) {
            const scene::HidingPlace& h = maps[m].places[r];
            const std::string where = "map " + std::to_string(m) + " rank " + std::to_string(r);
            SCOPED_TRACE(where);
            const std::vector<std::string> visit = {
                "minigame-tap", "--map", std::to_string(m), "--rank", std::to_string(r), "--at"};
            // Each tap works on a fresh copy of `visit`, which ends in "--at" so that the point
            // pushed next becomes its value.
            auto tap = [&](platform::Vec2 at) {
                std::vector<std::string> args = visit;
                args.push_back(point(at));
                return run(args);
            };
            ToolRun hit = tap(h.centre);
            ASSERT_EQ(hit.exit_code, 0) << hit.err;
            // rfind with position 0 can only match at the very start, which makes this a prefix
            // test; the progress figure after it is left open.
            EXPECT_EQ(hit.out.rfind("found: " + where + " cleared, +50 coins, progress ", 0), 0u)
                << hit.out;
            // Goes 6 pixels past half the target's height: with a centre at y 400 and a height of
            // 80, the tap is at 446 and the edge at 440. Rounding down takes less than one pixel
            // of that margin. A miss is an ordinary result, hence exit code 0 here too.
            ToolRun miss = tap({h.centre.x, h.centre.y + h.target.y / 2 + 6});
            ASSERT_EQ(miss.exit_code, 0) << miss.err;
            EXPECT_EQ(miss.out.rfind("missed: " + where + " still hidden, nothing paid", 0), 0u)
                << miss.out;
        }
    }
}

TEST_F(MinigameTapTest, APointOffThePictureOrANonsenseOneIsRefused) {
    // The first three are well-formed pairs with one coordinate out of range; the others don't
    // form two numbers. Empty standard output shows that no tap was reported.
    for (const char* at : {"541,10", "10,961", "-1,5", "5", "x,y", "5,5,5", ""}) {
        ToolRun r = run({"minigame-tap", "--map", "0", "--at", at});
        EXPECT_NE(r.exit_code, 0) << at;
        EXPECT_EQ(r.out, "") << at;
    }
}

}  // namespace
}  // namespace game::testkit
