/*
 * Checks the progress bar towards the next gift, which the win and lose panels each carry. The
 * first two tests set the level counter by hand and call the bar's update; the last lets a win and
 * a loss do it. Each level adds 20% and moves the slider by 99, and an exact multiple of five
 * above zero reads as full, not empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "screens/control_item_oepn.h"
#include "screens/screen_game.h"

namespace game::testkit {
namespace {

class GiftBar : public ScreenGame {
  protected:
    static Control_item_oepn& barOf(GameObject* panel) {
        return *panel->getComponentInChildren<Control_item_oepn>(true);
    }
    static std::string percent(const Control_item_oepn& bar) { return bar.txt_percent->text; }
    // The fill is the slider's local x, not a width: 0 is empty and 495, five steps of 99, is
    // full.
    static float fill(const Control_item_oepn& bar) {
        return bar.Slider->transform().localPosition().x;
    }
};

struct BarCase {
    int cur_level;
    const char* percent;
    float fill;
    bool gift_shown;
};

TEST_F(GiftBar, FillsOverTheFiveLevelsBeforeEachGiftLevel) {
    launchAttempt();
    Control_item_oepn& bar = barOf(game_.controller->UI_Lose);
    // Index 5 gives 100% and hides the gift, while 6 starts the next stretch at 20%. One bar goes
    // through all the cases, so the gift must also come back after being hidden.
    for (const BarCase& c : {BarCase{0, "0%", 0, true}, BarCase{3, "60%", 297, true},
                             BarCase{5, "100%", 495, false}, BarCase{6, "20%", 99, true},
                             BarCase{99, "80%", 396, true}, BarCase{100, "100%", 495, false}}) {
        SCOPED_TRACE("level index " + std::to_string(c.cur_level));
        game_.level->cur_level = c.cur_level;
        bar.UpdatePercent();
        EXPECT_EQ(percent(bar), c.percent);
        EXPECT_FLOAT_EQ(fill(bar), c.fill);
        EXPECT_EQ(bar.GiftOb->activeSelf(), c.gift_shown);
        EXPECT_FALSE(bar.percent_ob_baby->activeSelf());
        EXPECT_FALSE(bar.percent_ob_house->activeSelf());
    }
}

TEST_F(GiftBar, PastTheLastGiftLevelItReadsFullAndLeavesTheBarAsItWas) {
    launchAttempt();
    Control_item_oepn& bar = barOf(game_.controller->UI_Lose);
    // Level 3 puts the slider at 297 first. At 101 only the text changes, so the old 297 shows
    // that the slider was left alone.
    game_.level->cur_level = 3;
    bar.UpdatePercent();
    game_.level->cur_level = 101;
    bar.UpdatePercent();
    EXPECT_EQ(percent(bar), "100%");
    EXPECT_FLOAT_EQ(fill(bar), 297);
    EXPECT_TRUE(bar.GiftOb->activeSelf());
}

TEST_F(GiftBar, TheWinThatAdvancesTheCounterAndTheLosePanelBringTheirBarsUpToDate) {
    // A saved counter of 2 becomes 3 with the win, hence 60%. The bar is read without calling its
    // update here.
    store_->setInt(keys::cur_level, 2);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(winByDriving());
    EXPECT_EQ(percent(barOf(game_.controller->UI_Win)), "60%");

    game_.level->cur_level = 6;
    game_.controller->ShowUILose();
    ASSERT_TRUE(engine_->runUntil([&] { return shown(game_.controller->UI_Lose); }, 200));
    EXPECT_EQ(percent(barOf(game_.controller->UI_Lose)), "20%");
}

}  // namespace
}  // namespace game::testkit
