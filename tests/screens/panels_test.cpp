/*
 * Plays a level to a win or a loss and taps through the panel that follows, checking coins,
 * analytics events, advertisements and the level counter. The fixture starts mode 0 before each
 * test; win() and lose() then drive the cars and return once the matching panel is up. Time is
 * counted in frames, 60 to the second. Each tap that may bring an advertisement comes after
 * adsReady(), since the expected advertisement has to be loaded by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/control_ui.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

class PanelsTest : public ScreenGame {
  protected:
    // The base SetUp comes first because launchAttempt() and startMode() work on the game it
    // prepares.
    void SetUp() override {
        ScreenGame::SetUp();
        launchAttempt();
        ASSERT_TRUE(startMode(0));
    }
    // Frames from now until the object shows; -1 if it never does.
    int framesUntilShown(GameObject* object, int max_frames = 400) {
        return framesUntil([&] { return shown(object); }, max_frames);
    }
    // The panel is awaited only if the drive was won. The comparison with 0 turns the -1 of a
    // panel that never came into false.
    bool win() { return winByDriving() && framesUntilShown(game_.controller->UI_Win) > 0; }
    // Forces a loss: a wall stands one unit ahead of car 0, and the active cars get a straight
    // route forward, so car 0 runs into it.
    bool lose() {
        GameController& gc = *game_.controller;
        Vec2 at = carAt(0);
        obstacle("wall", {at.x, at.y + 1});
        // Inactive entries get no route; the index in arr_pos_car is also the car number setRoute
        // takes.
        for (size_t k = 0; k < gc.arr_pos_car.size(); ++k)
            if (gc.arr_pos_car[k]->activeSelf()) setRoute(static_cast<int>(k), {{0, 1}, {0, 2}});
        startDriving();
        return framesUntilShown(gc.UI_Lose) > 0;
    }
    // Needs at least one recorded event, as back() on an empty list is undefined. The test bodies
    // call it after a level has started.
    const std::string& lastEvent() const { return analytics_.events().back().name; }
};

TEST_F(PanelsTest, TheWinPanelPaysItsCoinsAndOffersTheDeclineFiveSecondsAfterTheWin) {
    GameController& gc = *game_.controller;
    const int coins = game_.level->cur_coin;
    ASSERT_TRUE(winByDriving());
    // The win is detected this frame: the panel follows 2 s later, the decline 3 s after it.
    EXPECT_NEAR(framesUntilShown(gc.UI_Win), 120, 2);
    EXPECT_EQ(gc.lb_earn->text, "+10");
    EXPECT_EQ(game_.level->cur_coin, coins + 10);
    EXPECT_TRUE(shown(&screen("UI_Win/card/btn_more_coin")));
    EXPECT_FALSE(shown(gc.btn_nothanks_win));
    // The count starts when the panel shows, so 180 frames are the 3 s after it; with the 120
    // before, that makes the five seconds since the win.
    EXPECT_NEAR(framesUntilShown(gc.btn_nothanks_win), 180, 2);

    ASSERT_TRUE(adsReady());
    tap(*gc.btn_nothanks_win);
    ASSERT_TRUE(runUntilBuilt());
    // Event names count levels from 1 and cur_level from 0: the first level is cur_level 0 and
    // ends in _1, the next is cur_level 1 and ends in _2.
    EXPECT_EQ(lastEvent(), "start_level_nomal_2");
    EXPECT_EQ(network().showing(), platform::AdFormat::Interstitial);
    EXPECT_FALSE(shown(gc.UI_Win));
    EXPECT_EQ(game_.level->cur_coin, coins + 10);
}

TEST_F(PanelsTest, NoHintIsOfferedOnceTheLevelIsWon) {
    ASSERT_TRUE(win());
    ASSERT_TRUE(adsReady());
    game_.ui->OpenHint(true);
    // Two frames give a hint or an advertisement time to appear, so the checks below do not pass
    // merely by looking too early.
    engine_->runFrames(2);
    EXPECT_FALSE(network().showing());
    EXPECT_EQ(Advertisements::Instance()->TYPE_REWARD, 0);
    EXPECT_EQ(game_.ui->Hints->transform().childCount(), 0);
}

TEST_F(PanelsTest, MoreCoinsOnTheWinPanelAddsTheRewardAndGoesOn) {
    const int coins = game_.level->cur_coin;
    ASSERT_TRUE(win());
    ASSERT_TRUE(adsReady());
    tap(screen("UI_Win/card/btn_more_coin"));
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    // Nothing is paid while the advertisement runs.
    EXPECT_EQ(network().showing(), platform::AdFormat::Rewarded);
    EXPECT_EQ(game_.level->cur_coin, coins + 10);
    // The start event of the next level marks the end of the whole chain: advertisement closed,
    // reward paid, level built.
    ASSERT_TRUE(engine_->runUntil([&] { return lastEvent() == "start_level_nomal_2"; }, 600));
    EXPECT_EQ(game_.level->cur_coin, coins + 10 + 200);
    // The 10 for the win and the 200 reward must both reach the store; the fallback -1 would
    // expose a missing entry.
    EXPECT_EQ(store_->getInt(keys::coin, -1), coins + 210);
    EXPECT_EQ(lastEvent(), "start_level_nomal_2");
}

TEST_F(PanelsTest, NextOnTheWinPanelBuildsTheNextLevelAndNoPanelButtonShowsReplay) {
    ASSERT_TRUE(win());
    GameObject& next = screen("UI_Win/card/btn_next_win");
    EXPECT_EQ(next.transform().find("icon")->gameObject().getComponent<platform::Image>()->sprite,
              "next");
    // The counter has moved on: whatever on this panel says replay would open another level.
    for (const auto* image :
         game_.controller->UI_Win->getComponentsInChildren<platform::Image>(true))
        EXPECT_NE(image->sprite, "replay") << image->gameObject().name();
    for (const auto* text : game_.controller->UI_Win->getComponentsInChildren<platform::Text>(true))
        EXPECT_EQ(text->text.find("REPLAY"), std::string::npos) << text->gameObject().name();
    ASSERT_TRUE(adsReady());
    tap(next);
    ASSERT_TRUE(runUntilBuilt());
    EXPECT_EQ(lastEvent(), "start_level_nomal_2");
    EXPECT_EQ(game_.level->cur_level, 1);
    EXPECT_EQ(network().showing(), platform::AdFormat::Interstitial);
    EXPECT_FALSE(shown(game_.controller->UI_Win));
}

struct LoseCase {
    const char* button;
    // True for a button that is still hidden when the panel appears.
    bool waits_for_decline;
    int cur_level_after;
    const char* last_event;  // empty: back in the lobby, nothing built
};

class LosePanel : public PanelsTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(LosePanel, EachButtonLeadsOn) {
    GameController& gc = *game_.controller;
    ASSERT_TRUE(lose());
    EXPECT_FALSE(shown(gc.UI_Win));
    GameObject& button = screen(std::string("UI_Lose/card/") + GetParam().button);
    // lose() returns on the frame the panel shows, so this looks at the buttons before any delay
    // has passed.
    EXPECT_EQ(shown(&button), !GetParam().waits_for_decline);
    if (GetParam().waits_for_decline) {
        ASSERT_GT(framesUntilShown(&button), 0);
    }
    // Taken just before the tap, so that the lobby case can prove no further event was sent.
    const size_t before = analytics_.events().size();
    ASSERT_TRUE(adsReady());
    tap(button);
    // Skipping is paid by a rewarded advertisement, the others may bring an interstitial.
    ASSERT_TRUE(runUntilAdClosed());
    engine_->runFrames(3);
    EXPECT_FALSE(shown(gc.UI_Lose));
    EXPECT_EQ(game_.level->cur_level, GetParam().cur_level_after);
    // Wrapped in a string because comparing two const char* would compare addresses, not text.
    if (std::string(GetParam().last_event).empty()) {
        EXPECT_TRUE(shown(gc.UI_lobby));
        EXPECT_EQ(analytics_.events().size(), before);
    } else {
        EXPECT_EQ(lastEvent(), GetParam().last_event);
    }
}

// The button name becomes the test's suffix, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LosePanel,
    ::testing::Values(LoseCase{"btn_replay_lose", false, 0, "start_level_nomal_1"},
                      LoseCase{"btn_skip_lose", false, 1, "start_level_nomal_2"},
                      LoseCase{"btn_nothanks_lose", true, 0, ""}),
    [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace game::testkit
