/*
 * Shows items through an item picture in a small tile and checks both its state and what reaches
 * the screen. An outfit appears as an animated baby and a house as a still look, with the other
 * one hidden. The covered area is found by painting the canvases with and without the picture and
 * measuring the extra fills. Items outside the collection must clear the picture and leave a log
 * message.
 */
#include "screens/item_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/look_graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_bench.h"
#include "scene/item_pictures.h"
#include "scene/ui_build.h"
#include "screens/screen_game.h"

namespace game::testkit {
namespace {

class ItemPictureTest : public ScreenGame {
  protected:
    void SetUp() override {
        launchAttempt();
        GameObject* canvas = engine_->scene().find("Canvas");
        ASSERT_NE(canvas, nullptr);
        // A shop tile's size, on top of everything.
        GameObject& tile = scene::ui::box(engine_->scene(), "tile", canvas->transform(),
                                          scene::ui::kCentre, {110, 110});
        picture_ = &scene::addItemPicture(tile);
    }

    // How much of the tile the picture covers, across and up, after checking that all of
    // what it adds to the screen lies inside the tile.
    platform::Vec2 coverInTile() const {
        // Painted twice, with the picture and without it. Since the tile is on top, the picture's
        // fills come last, and those past the shorter list's length are its own.
        platform::testkit::RecordingPainter painter(engine_->screenSize());
        platform::drawCanvases(painter, engine_->scene());
        platform::testkit::RecordingPainter without(engine_->screenSize());
        picture_->gameObject().setActive(false);
        platform::drawCanvases(without, engine_->scene());
        picture_->gameObject().setActive(true);
        const platform::Rect tile = drawnRect(picture_->gameObject());
        // No extra fills means nothing was drawn; the zero cover returned is what the missing
        // items are checked against.
        if (painter.fills.size() == without.fills.size()) return {};
        // The bounds start inside out, left at the tile's right edge and so on, so the first fill
        // sets all four.
        float left = tile.x + tile.w, top = tile.y + tile.h, right = tile.x, bottom = tile.y;
        for (size_t k = without.fills.size(); k < painter.fills.size(); ++k) {
            const platform::Rect& b = painter.fills[k].bounds;
            // One pixel of slack on each side allows for rounding at the edges.
            EXPECT_TRUE(b.x >= tile.x - 1 && b.y >= tile.y - 1 &&
                        b.x + b.w <= tile.x + tile.w + 1 && b.y + b.h <= tile.y + tile.h + 1);
            left = std::min(left, b.x);
            top = std::min(top, b.y);
            right = std::max(right, b.x + b.w);
            bottom = std::max(bottom, b.y + b.h);
        }
        // Given as shares of the tile: fills spanning 90 of 110 across give about 0.82.
        return {(right - left) / tile.w, (bottom - top) / tile.h};
    }

    ItemPicture* picture_ = nullptr;
};

TEST_F(ItemPictureTest, ShowsEachItemInItsTileAndNothingForAnItemTheCollectionLacks) {
    struct Case {
        int kind, id;
        const char* animation;  // the baby's, for an outfit
        const char* look;       // the house's, for a house
    };
    // Outfit n plays animation n + 1, so 20 plays "21"; house n uses look 3n, so 12 gives
    // "house_36". Ids 20 and 14 are the last of their kinds.
    const Case shown_cases[] = {
        {0, 0, "1", nullptr},       {0, 14, "15", nullptr},       {0, 20, "21", nullptr},
        {1, 0, nullptr, "house_0"}, {1, 12, nullptr, "house_36"}, {1, 14, nullptr, "house_42"},
    };
    for (const Case& c : shown_cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
        picture_->show(static_cast<ItemKind>(c.kind), c.id);
        EXPECT_EQ(picture_->kind(), static_cast<ItemKind>(c.kind));
        EXPECT_EQ(picture_->id(), c.id);
        EXPECT_EQ(shown(picture_->baby), c.animation != nullptr);
        EXPECT_EQ(shown(picture_->house), c.look != nullptr);
        if (c.animation) {
            EXPECT_EQ(picture_->baby->getComponent<platform::SkeletonAnimation>()->animation(),
                      c.animation);
        } else {
            EXPECT_EQ(picture_->house->getComponent<platform::LookGraphic>()->look, c.look);
        }
        // As large as a tile allows: most of its height for a baby, most of both for a house.
        platform::Vec2 cover = coverInTile();
        EXPECT_GT(cover.y, 0.75f);
        EXPECT_GT(cover.x, c.look ? 0.75f : 0.45f);
    }

    // One step past each end of both kinds, then a kind that is neither outfit nor house.
    const Case missing[] = {{0, 21, nullptr, nullptr},
                            {0, -1, nullptr, nullptr},
                            {1, 15, nullptr, nullptr},
                            {1, -1, nullptr, nullptr},
                            {2, 0, nullptr, nullptr}};
    for (const Case& c : missing) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
        // A valid outfit goes up first, so an empty tile afterwards proves that the failed request
        // cleared it. The log capture starts after it and holds only what the failed request
        // writes.
        picture_->show(ItemKind::Outfit, 3);
        platform::log::Capture log;
        picture_->show(static_cast<ItemKind>(c.kind), c.id);
        EXPECT_EQ(picture_->id(), -1);
        EXPECT_FALSE(shown(picture_->baby));
        EXPECT_FALSE(shown(picture_->house));
        EXPECT_TRUE(log.contains("item picture: no item " + std::to_string(c.id) + " of kind " +
                                 std::to_string(c.kind)));
        EXPECT_EQ(coverInTile().x, 0.0f);
    }
}

}  // namespace
}  // namespace game::testkit
