/*
 * Draws the whole collection sheet once and checks its layout and its pictures. The suite's set-up
 * computes the layout, makes a target of that size and paints into it; the tests then only read
 * the two shared objects, so their order does not matter. One test compares the tile rectangles,
 * the other compares the painted pixels of each pair of tiles within a kind.
 */
#include "scene/collection_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/offscreen_target.h"

namespace game::scene {
namespace {

using platform::Rect;

class CollectionSheetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The layout comes first because the target takes its size from it.
        sheet_ = new CollectionSheet(collectionSheetLayout());
        target_ = new platform::OffscreenTarget(static_cast<int>(sheet_->size.x),
                                                static_cast<int>(sheet_->size.y));
        drawCollectionSheet(*target_);
    }
    static void TearDownTestSuite() {
        delete target_;
        delete sheet_;
    }

    // The share of a tile's pixels that two tiles show clearly differently: a channel
    // apart by more than a faint shading would be.
    static double apart(const Rect& a, const Rect& b) {
        // The first tile's size is used for both, so the second must be at least as large.
        int differ = 0, all = 0;
        for (int y = 0; y < static_cast<int>(a.h); ++y)
            for (int x = 0; x < static_cast<int>(a.w); ++x) {
                platform::Pixel p =
                    target_->pixel(static_cast<int>(a.x) + x, static_cast<int>(a.y) + y);
                platform::Pixel q =
                    target_->pixel(static_cast<int>(b.x) + x, static_cast<int>(b.y) + y);
                // The channel that differs most decides: (200, 100, 50) against (160, 100, 100)
                // differs by 40, 0 and 50, and 50 is over the limit of 48, so the pixel counts.
                int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                differ += d > 48;
                ++all;
            }
        return static_cast<double>(differ) / all;
    }

    // Static, because the test framework makes a new fixture object for each test while the
    // drawing is shared by the suite.
    static CollectionSheet* sheet_;
    static platform::OffscreenTarget* target_;
};

CollectionSheet* CollectionSheetTest::sheet_ = nullptr;
platform::OffscreenTarget* CollectionSheetTest::target_ = nullptr;

TEST_F(CollectionSheetTest, EveryItemShowsInsideItsOwnTileWithoutTouchingAnother) {
    EXPECT_EQ(sheet_->outfits.size(), 21u);
    EXPECT_EQ(sheet_->houses.size(), 15u);
    EXPECT_EQ(sheet_->parents.size(), 4u);
    // All kinds go into one list so that overlaps between kinds are found too. In a failure
    // message 0 to 20 are outfits, 21 to 35 houses and 36 to 39 parents.
    std::vector<Rect> all = sheet_->outfits;
    all.insert(all.end(), sheet_->houses.begin(), sheet_->houses.end());
    all.insert(all.end(), sheet_->parents.begin(), sheet_->parents.end());
    for (size_t a = 0; a < all.size(); ++a) {
        EXPECT_GE(all[a].x, 0);
        EXPECT_LE(all[a].x + all[a].w, sheet_->size.x);
        EXPECT_LE(all[a].y + all[a].h, sheet_->size.y);
        for (size_t b = a + 1; b < all.size(); ++b) {
            // The comparisons are strict, so tiles that share an edge do not overlap: with one
            // ending at x 10 and the next starting there, 10 < 10 is false.
            bool overlap = all[a].x < all[b].x + all[b].w && all[b].x < all[a].x + all[a].w &&
                           all[a].y < all[b].y + all[b].h && all[b].y < all[a].y + all[a].h;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
}

// What a player picks from in the shop must differ by more than a tint: a clear share of
// every pair's picture.
TEST_F(CollectionSheetTest, EveryPairOfItemsOfOneKindLooksClearlyDifferentAtShopSize) {
    // The margin is the share of pixels that must differ: 0.08 asks for more than 800 pixels of a
    // 100 by 100 tile.
    struct Kind {
        const char* name;
        const std::vector<Rect>& tiles;
        double margin;
    };
    for (const Kind& kind :
         {Kind{"outfit", sheet_->outfits, 0.08}, Kind{"house", sheet_->houses, 0.12},
          Kind{"family", sheet_->parents, 0.06}})
        for (size_t a = 0; a < kind.tiles.size(); ++a)
            for (size_t b = a + 1; b < kind.tiles.size(); ++b)
                EXPECT_GT(apart(kind.tiles[a], kind.tiles[b]), kind.margin)
                    << kind.name << " " << a << " and " << b;
}

}  // namespace
}  // namespace game::scene
