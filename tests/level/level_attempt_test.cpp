/*
 * Drives attempts through the real game scene and checks what is left after a win, a loss, a
 * restart, the next level or the back key. A test stores a starting level, launches, starts a mode
 * and sends the cars off by winByDriving() or by hand-set routes. It then runs frames, because
 * panels, coins and decline buttons follow a result with a delay. Results are read from the
 * controller, the level, the key-value store and the logged events. Events and coins add up over a
 * test, so several tests take a count first and compare with it later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "level/attempt_game.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

// Both delays count from the moment the result is detected, at 60 frames a second, so the buttons
// come 300 - 120 = 180 frames after the panel.
constexpr int kPanelFrames = 120;    // 2 s
constexpr int kDeclineFrames = 300;  // 5 s

class LevelAttemptTest : public AttemptGame {
  protected:
    void launchAt(int cur_level) {
        // The level has to be in the store before the launch, for the game to come up with it.
        // Levels count from 0.
        store_->setInt(keys::cur_level, cur_level);
        launchAttempt();
    }
    int eventsStartingWith(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test;
        // its bool adds 1 or 0.
        for (const auto& e : analytics_.events()) n += e.name.rfind(prefix, 0) == 0;
        return n;
    }
    // Returns with the panel just up. The 200 frames leave room over the 120 it takes, and
    // framesUntil gives -1 when it never comes, which reads as false here.
    bool winAndShowPanel() {
        return winByDriving() &&
               framesUntil([&] { return game_.controller->UI_Win->activeSelf(); }, 200) > 0;
    }
};

TEST_F(LevelAttemptTest, AWinAtTheLastAllowedLevelPaysButReplaysTheSameLevel) {
    launchAt(2);
    // Level 2 is the last one below the limit of 3, so the win has no level to move on to.
    game_.level->maxlevel = 3;
    ASSERT_TRUE(startMode(0));
    const int coins = game_.level->cur_coin;
    const int record = game_.level->cur_record;

    ASSERT_TRUE(winAndShowPanel());
    EXPECT_EQ(game_.level->cur_level, 2);
    EXPECT_EQ(store_->getInt(keys::cur_level, -1), 2);
    EXPECT_EQ(eventsStartingWith("next_level_"), 0);
    // Event names count levels from 1: level 2 is logged as 3.
    EXPECT_EQ(eventCount("win_level_nomal_3"), 1);
    EXPECT_EQ(game_.level->cur_coin, coins + 10);

    game_.controller->ActionNextLevel();
    ASSERT_TRUE(runUntilBuilt());
    // One start from startMode() and one from the replay.
    EXPECT_EQ(eventCount("start_level_nomal_3"), 2);
    EXPECT_EQ(game_.level->cur_record, record);
}

// The lose panel tells the first cause of this attempt, never one left from an earlier try.
TEST_F(LevelAttemptTest, TheLoseReasonIsTheAttemptsFirstAndANewDriveForgetsIt) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    gc.noteLoseReason(LoseReason::Stolen);
    gc.noteLoseReason(LoseReason::Crash);
    // The second cause noted does not replace the first.
    EXPECT_EQ(gc.lose_reason, LoseReason::Stolen);
    // Winning takes a new drive, and it is that drive's start that clears the reason.
    ASSERT_TRUE(winByDriving());
    EXPECT_EQ(gc.lose_reason, LoseReason::None);
}

TEST_F(LevelAttemptTest, TheWinParticlesComeWithTheWinPanelEveryTimeAndGoWithIt) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    // The second pass shows that particles once hidden by a restart come back with the next win.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(winAndShowPanel()) << attempt;
        EXPECT_TRUE(gc.partical_win->activeSelf()) << attempt;
        gc.ActionRestartLevel();
        EXPECT_FALSE(gc.partical_win->activeSelf()) << attempt;
        ASSERT_TRUE(runUntilBuilt());
    }
}

TEST_F(LevelAttemptTest, NextAfterTheLastSecondModeLevelReturnsToTheLobby) {
    // This sets the normal mode's level, which the second mode must leave alone; it is compared
    // again at the end.
    launchAt(14);
    ASSERT_TRUE(startMode(1));
    GameController& gc = *game_.controller;
    ASSERT_TRUE(winAndShowPanel());
    gc.ActionNextLevel();
    ASSERT_TRUE(runUntilBuilt());
    EXPECT_EQ(game_.level->cur_level_new_mode, 1);
    EXPECT_EQ(store_->getInt(keys::cur_level_new_mode, -1), 1);
    EXPECT_EQ(eventCount("next_level_milk_2"), 1);

    ASSERT_TRUE(winAndShowPanel());
    // Counted once the panel is up, so the win's own events are in the number and anything more
    // would come from the call below.
    const size_t events = analytics_.events().size();
    gc.ActionNextLevel();
    EXPECT_TRUE(gc.UI_lobby->activeSelf());
    EXPECT_FALSE(gc.UI_Win->activeSelf());
    EXPECT_FALSE(gc.is_endgame);
    // Gives a build started by mistake the time to show up as an event.
    engine_->runFrames(10);
    EXPECT_EQ(analytics_.events().size(), events);
    EXPECT_EQ(game_.level->cur_level_new_mode, 1);
    EXPECT_EQ(store_->getInt(keys::cur_level_new_mode, -1), 1);
    EXPECT_EQ(game_.level->cur_level, 14);
}

// The back key during a level, at three moments of its attempt.
enum class Moment { CarsDriving, WinSeen, CarCrashed };

struct LeaveCase {
    const char* name;
    Moment moment;
};

class LeavingALevel : public LevelAttemptTest, public ::testing::WithParamInterface<LeaveCase> {
  protected:
    // True once the moment has come.
    bool reach(Moment moment) {
        // winByDriving() returns as soon as the win is seen, about 2 s before the panel, so the
        // panel and the coins are still to come.
        if (moment == Moment::WinSeen) return winByDriving();
        bool crash = moment == Moment::CarCrashed;
        // The wall stands one unit ahead of car 0 and the route runs two units ahead, so the car
        // meets it on the way.
        if (crash) obstacle("wall", carAt(0) + Vec2{0, 1});
        // Offsets are relative to the car, so each route has three points with its start. Car 1 is
        // not in this level.
        for (int k : {0, 2}) setRoute(k, {{0, 1}, {0, 2}});
        startDriving();
        if (crash) return framesUntil([&] { return drive(0).is_have_collider; }, 120) > 0;
        engine_->runFrames(10);
        return game_.controller->is_gamestart && !drive(0).is_have_collider;
    }
};

TEST_P(LeavingALevel, EndsTheAttemptWithNothingLeftToComeOrRunning) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    ASSERT_TRUE(reach(GetParam().moment));
    // Taken after the moment is reached: a win that was seen but not yet paid must not pay later.
    const int coins = game_.level->cur_coin;
    const size_t events = analytics_.events().size();

    // False means the key was used up by leaving the level; in the lobby the same call gives true.
    EXPECT_FALSE(gc.PressBack());
    EXPECT_TRUE(gc.UI_lobby->activeSelf());
    // Ten seconds outlast both the 2 s panel delay and the 5 s of the decline buttons.
    engine_->runFrames(10 * 60);
    EXPECT_FALSE(gc.UI_Win->activeSelf());
    EXPECT_FALSE(gc.UI_Lose->activeSelf());
    EXPECT_FALSE(gc.is_endgame);
    EXPECT_EQ(game_.level->cur_coin, coins);
    EXPECT_EQ(analytics_.events().size(), events);
    for (GameObject* car : gc.arr_pos_car) EXPECT_FALSE(car->activeSelf()) << car->tag();
    EXPECT_EQ(gc.Ob_enemy->transform().childCount(), 0);
    EXPECT_EQ(gc.Line_Move->transform().childCount(), 0);
    EXPECT_TRUE(gc.PressBack()) << "back in the lobby closes the game";

    // The next level starts clean: built once, with no panel of the old attempt over it.
    gc.StartGameMode(0);
    ASSERT_TRUE(runUntilBuilt());
    engine_->runFrames(5 * 60);
    // The one new event is the start of the new level.
    EXPECT_EQ(analytics_.events().size(), events + 1);
    EXPECT_FALSE(gc.UI_Win->activeSelf());
    EXPECT_FALSE(gc.UI_Lose->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingALevel,
                         ::testing::Values(LeaveCase{"WhileTheCarsDrive", Moment::CarsDriving},
                                           LeaveCase{"OnceTheWinIsSeen", Moment::WinSeen},
                                           LeaveCase{"OnceACarHasCrashed", Moment::CarCrashed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelAttemptTest, LeavingBeforeAWonChestOpensKeepsItsKeysForTheNextWin) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    // With the key earned below this makes 3, which is what the chest takes.
    game_.level->count_key = 2;
    for (int k : {0, 2}) setRoute(k, {{0, 1}, {0, 2}});
    startDriving();
    gc.earnKeyInLevel = true;  // a key picked up on the way
    ASSERT_GT(framesUntil([&] { return gc.UI_Win->activeSelf(); }, 600), 0);
    // The keys are spent only as the chest opens.
    ASSERT_EQ(game_.level->count_key, 3);

    gc.PressBack();
    // Long enough for a chest still on its way to open and spend the keys.
    engine_->runFrames(3 * 60);
    EXPECT_FALSE(game_.ui->popup_Chest->activeSelf());
    EXPECT_EQ(game_.level->count_key, 3);
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 3);
}

TEST_F(LevelAttemptTest, DeclineButtonsFollowThePanelByThreeSeconds) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    struct Case {
        const char* name;
        std::function<bool()> result;  // true once the result is detected
        GameObject* panel;
    };
    const Case cases[] = {
        {"win", [&] { return winByDriving(); }, gc.UI_Win},
        {"loss",
         [&] {
             // Reports the loss directly, so there is no drive to wait for.
             gc.ShowUILose();
             return true;
         },
         gc.UI_Lose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.result());
        int panel = framesUntil([&] { return c.panel->activeSelf(); }, 200);
        EXPECT_NEAR(panel, kPanelFrames, 1);
        EXPECT_FALSE(gc.btn_nothanks_win->activeSelf());
        EXPECT_FALSE(gc.btn_nothanks_lose->activeSelf());
        // Both buttons are awaited whatever the result, and the frames are counted from the panel,
        // hence the sum below.
        int buttons = framesUntil(
            [&] { return gc.btn_nothanks_win->activeSelf() && gc.btn_nothanks_lose->activeSelf(); },
            400);
        EXPECT_NEAR(panel + buttons, kDeclineFrames, 1);
        // Puts the panel and the buttons away, so the next case starts with them hidden.
        gc.ActionRestartLevel();
        ASSERT_TRUE(runUntilBuilt());
    }
}

TEST_F(LevelAttemptTest, EveryWayOnShowsAnInterstitialAndOnlyTheRetryIsLogged) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    struct Case {
        const char* name;
        void (GameController::*call)();
        int retries;
    };
    const Case cases[] = {{"AwaitRestartLevel", &GameController::AwaitRestartLevel, 1},
                          {"ClickButtonReplayLevel", &GameController::ClickButtonReplayLevel, 0},
                          {"AwaitNextLevel", &GameController::AwaitNextLevel, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gc.ShowUILose();
        ASSERT_GT(framesUntil([&] { return gc.UI_Lose->activeSelf(); }, 200), 0);
        // The cooldown of the last case's interstitial is over.
        ASSERT_TRUE(runUntilAdClosed());
        ASSERT_TRUE(adsReady());
        // Set for every case, so that none depends on what the one before left in the flag.
        Advertisements::Instance()->can_show_inter = true;
        // The count carries over from case to case, so each compares with its own start.
        const int retries = eventCount("retry_level_nomal_1");
        (gc.*c.call)();
        EXPECT_EQ(network().showing(), platform::AdFormat::Interstitial);
        EXPECT_EQ(eventCount("retry_level_nomal_1"), retries + c.retries);
        EXPECT_FALSE(gc.UI_Lose->activeSelf());
        // The level is built behind the advertisement.
        ASSERT_TRUE(runUntilBuilt());
        // After a loss even AwaitNextLevel builds the same level again.
        EXPECT_EQ(game_.level->cur_level, 0);
    }
}

TEST_F(LevelAttemptTest, ACarOutOfTheLevelNeitherHoldsTheStartNorTheWin) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    ASSERT_FALSE(gc.arr_pos_car[1]->activeSelf());
    // A two-point path on a car in the level still holds the start.
    setRoute(0, {{0, 1}, {0, 2}});
    // One offset makes a two-point route, start included. That holds back car 0 as well, though
    // its own route is long enough.
    setRoute(2, {{0, 1}});
    startDriving();
    EXPECT_FALSE(gc.is_gamestart);
    EXPECT_FALSE(drive(0).is_start_moving);

    ASSERT_TRUE(winByDriving());
    // Car 1 has no route and never finishes, yet the level is won and moves from 0 to 1.
    EXPECT_TRUE(drawline::Instants->multi_fingerPositions[1].empty());
    EXPECT_FALSE(drive(1).is_collider_finish);
    EXPECT_EQ(game_.level->cur_level, 1);
}

TEST_F(LevelAttemptTest, StartGameTakesTheGroundAway) {
    launchAt(0);
    ASSERT_TRUE(startMode(0));
    GameObject& ground = *game_.controller->Ground;
    ASSERT_TRUE(ground.activeSelf());
    game_.controller->StartGame();
    EXPECT_FALSE(ground.activeSelf());
    // The collider's own flag is off too, not just the object it sits on.
    EXPECT_FALSE(ground.getComponent<platform::BoxCollider>()->enabled());
}

TEST_F(LevelAttemptTest, SettingsToggleForTheSessionOnly) {
    launchAt(0);
    GameController& gc = *game_.controller;
    Control_UI& ui = *game_.ui;
    gc.musicSource->clip =
        std::make_shared<platform::AudioClip>(platform::AudioClip{"music", 44100, {}});
    gc.musicSource->play();
    // In order: sound, music, vibration, and whether the music source plays.
    auto settings = [&] {
        return std::vector<bool>{ui.isSound, ui.isMusic, gc.isVibration,
                                 gc.musicSource->isPlaying()};
    };
    const std::vector<bool> before = settings();
    ASSERT_EQ(before, (std::vector<bool>{true, true, true, true}));

    gc.ChangeInfoSetting(0);
    EXPECT_EQ(settings(), (std::vector<bool>{false, true, true, true}));
    // Item 1 also stops the source; item 0 left it playing.
    gc.ChangeInfoSetting(1);
    EXPECT_EQ(settings(), (std::vector<bool>{false, false, true, false}));
    gc.ChangeInfoSetting(2);
    EXPECT_EQ(settings(), (std::vector<bool>{false, false, false, false}));
    // An item past the three settings changes nothing.
    gc.ChangeInfoSetting(3);
    EXPECT_EQ(settings(), (std::vector<bool>{false, false, false, false}));
    // A second toggle of each brings all back, the playing music included.
    for (int item : {0, 1, 2}) gc.ChangeInfoSetting(item);
    EXPECT_EQ(settings(), before);
    // The fallback of -1 comes back, so no toggle wrote the vibration key.
    EXPECT_EQ(store_->getInt(keys::vibration, -1), -1);
}

}  // namespace
}  // namespace game::testkit
