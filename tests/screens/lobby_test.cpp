/*
 * Starts the game on chosen saved values and checks the lobby: when the second mode opens, how the
 * play button leads into a level, which outfit the baby wears and how consent answers are kept.
 * Values are stored before launchAttempt() so that the game starts on them. Input then goes in as
 * touches on the real buttons, and results are read back from the controller, the store, the
 * analytics events and recorded drawing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_bench.h"
#include "screens/consent_screen.h"
#include "screens/control_ui.h"
#include "screens/screen_game.h"

namespace game::testkit {
namespace {

// Counts by prefix, so starts from either mode are included; each comparison adds 0 or 1.
int startedLevels(const platform::MemoryAnalytics& analytics) {
    int n = 0;
    for (const auto& e : analytics.events()) n += e.name.starts_with("start_level_");
    return n;
}

struct LockCase {
    int cur_level;
    bool locked;
};

class LobbyLock : public ScreenGame, public ::testing::WithParamInterface<LockCase> {};

// The lock goes by the stored index while its label counts from one: index 13 is still locked,
// index 14 is open, and the label says level 15.
TEST_P(LobbyLock, TheSecondModeOpensAtNormalLevelIndex14) {
    store_->setInt(keys::cur_level, GetParam().cur_level);
    launchAttempt();
    GameObject& second = screen("UI_lobby/btn_second_mode");
    EXPECT_EQ(shown(&screen("UI_lobby/btn_second_mode/dark")), GetParam().locked);
    EXPECT_EQ(shown(&screen("UI_lobby/btn_second_mode/txt_lvl_mode")), !GetParam().locked);
    EXPECT_EQ(
        screen("UI_lobby/btn_second_mode/dark/txt_lvl_lock").getComponent<platform::Text>()->text,
        "Unlock\nlevel 15");

    tap(second);
    engine_->runFrames(5);
    GameController& gc = *game_.controller;
    // A locked press must leave no trace at all: no mode chosen, the lobby still up and no start
    // event logged.
    if (GetParam().locked) {
        EXPECT_EQ(gc.mode_game, -1);
        EXPECT_TRUE(shown(gc.UI_lobby));
        EXPECT_EQ(startedLevels(analytics_), 0);
    } else {
        EXPECT_EQ(gc.mode_game, 1);
        EXPECT_FALSE(shown(gc.UI_lobby));
        EXPECT_EQ(startedLevels(analytics_), 1);
        // The second mode starts at its own level 1 although the stored normal level index is 14
        // or 20, so the two modes do not share progress.
        EXPECT_EQ(game_.ui->lb_level->text, "LEVEL 1");
    }
}

// 13 and 14 sit on either side of the threshold; 0 and 20 check that nothing changes further out.
INSTANTIATE_TEST_SUITE_P(Levels, LobbyLock,
                         ::testing::Values(LockCase{0, true}, LockCase{13, true},
                                           LockCase{14, false}, LockCase{20, false}),
                         [](const auto& info) {
                             return "level_" + std::to_string(info.param.cur_level);
                         });

TEST_F(ScreenGame, TappingPlayInTheLobbyBuildsTheLevelWithoutDrawingOnIt) {
    store_->setInt(keys::cur_level, 1);
    launchAttempt();
    GameObject& play = screen("UI_lobby/btn_normal_mode");
    EXPECT_EQ(screen("UI_lobby/btn_normal_mode/txt_level").getComponent<platform::Text>()->text,
              "Level 2");

    // The press and its release are queued together at the button. The same touch must not go on
    // to start a line on the level it opens, which the drawing flag checks further down.
    Vec2 at = touchPointOf(play);
    finger_->push({true, at, platform::TouchPhase::Began});
    finger_->push({true, at, platform::TouchPhase::Ended});
    ASSERT_TRUE(engine_->runUntil([&] { return startedLevels(analytics_) == 1; }, 30));
    engine_->runFrames(60);

    GameController& gc = *game_.controller;
    EXPECT_EQ(gc.mode_game, 0);
    EXPECT_FALSE(shown(gc.UI_lobby));
    // Being the front event also shows that nothing was logged before the level started. The
    // number is the stored index plus one, so index 1 gives 2.
    EXPECT_EQ(analytics_.events().front().name, "start_level_nomal_2");
    EXPECT_TRUE(gc.arr_pos_car[0]->activeSelf());
    EXPECT_FALSE(drawline::Instants->is_have_drawing);

    // What the screen now shows: the level screen, no lobby.
    platform::testkit::RecordingPainter painter(engine_->screenSize());
    platform::drawCanvases(painter, engine_->scene());
    // Matches whole strings, so a label that merely contains the text does not count.
    auto drew = [&](const std::string& text) {
        for (const auto& t : painter.texts)
            if (t.text == text) return true;
        return false;
    };
    EXPECT_TRUE(drew("LEVEL 2"));
    EXPECT_FALSE(drew("PLAY"));
}

class LobbyBaby : public ScreenGame, public ::testing::WithParamInterface<int> {};

TEST_P(LobbyBaby, WearsTheStoredOutfitFromTheFirstFrameAndAfterALevel) {
    const int outfit = GetParam();
    store_->setInt(keys::cur_skin, outfit);
    launchAttempt();
    GameController& gc = *game_.controller;
    ASSERT_NE(gc.ske_baby_lobby, nullptr);
    // Animations are named from one while outfits count from zero, so outfit 0 plays "1" and
    // outfit 20 plays "21".
    EXPECT_EQ(gc.ske_baby_lobby->animation(), std::to_string(outfit + 1));
    EXPECT_TRUE(gc.ske_baby_lobby->looping());

    // Drawn by the board's baby look, held in its own box on the lobby.
    platform::testkit::RecordingPainter painter(engine_->screenSize());
    platform::drawCanvases(painter, engine_->scene());
    Vec2 centre = touchPointOf(screen("UI_lobby/ske_baby_lobby"));
    size_t fills = painter.fills.size();
    bool boxed = false;
    // Touch points count y from the bottom of the screen and clip rectangles from the top, hence
    // the flip. The baby's box is recognised as a non-empty square clip around its centre,
    // narrower than half the screen, which rules out a clip as wide as the screen.
    for (const platform::Rect& clip : painter.clips)
        boxed |= clip.contains({centre.x, engine_->screenSize().y - centre.y}) && clip.w > 0 &&
                 clip.w == clip.h && clip.w < engine_->screenSize().x / 2;
    EXPECT_TRUE(boxed);
    // Drawing the same lobby again without the baby gives the base number of fills, so the
    // difference is what the baby itself adds. It is switched back on afterwards because the rest
    // of the test needs it.
    screen("UI_lobby/ske_baby_lobby").setActive(false);
    platform::testkit::RecordingPainter without(engine_->screenSize());
    platform::drawCanvases(without, engine_->scene());
    EXPECT_GT(fills, without.fills.size() + 10);
    screen("UI_lobby/ske_baby_lobby").setActive(true);

    // The cars' delayed outfit pass agrees with it and keeps the controller's choice.
    engine_->runFrames(70);
    EXPECT_EQ(gc.skin, outfit);
    EXPECT_EQ(gc.ske_baby_lobby->animation(), std::to_string(outfit + 1));

    // A reward in the level chooses another outfit; back in the lobby the baby wears it.
    tap(screen("UI_lobby/btn_normal_mode"));
    ASSERT_TRUE(engine_->runUntil([&] { return !shown(gc.UI_lobby); }, 30));
    // Wraps round after outfit 20, so that case moves on to outfit 0 and expects the animation to
    // go from "21" to "1".
    const int next = (outfit + 1) % 21;
    // Only the store is changed here, so the new outfit can reach the lobby baby only if the
    // return to the lobby reads it again.
    store_->setInt(keys::cur_skin, next);
    gc.LeaveLevel();
    engine_->runFrames(2);
    EXPECT_TRUE(shown(gc.UI_lobby));
    EXPECT_EQ(gc.ske_baby_lobby->animation(), std::to_string(next + 1));
}

INSTANTIATE_TEST_SUITE_P(Outfits, LobbyBaby, ::testing::Values(0, 15, 20),
                         [](const auto& info) { return "outfit_" + std::to_string(info.param); });

// The privacy button opens the consent screen through the advertisement manager; each
// answer is saved at once, closes the screen, leaves the lobby as it was and is what the
// screen shows next time.
TEST_F(ScreenGame, ThePrivacyButtonAsksAndEachAnswerIsSavedAndShownAgain) {
    launchAttempt();
    GameObject& consent =
        engine_->scene().find("ConsentCanvas")->transform().find("Consent")->gameObject();
    auto choiceText = [&] {
        return consent.transform()
            .find("card/lb_choice")
            ->gameObject()
            .getComponent<platform::Text>()
            ->text;
    };
    EXPECT_FALSE(shown(&consent));
    const struct {
        const char* button;
        int saved;
        const char* shown_next;
    } answers[] = {{"btn_accept", 1, ConsentScreen::kAccepted},
                   {"btn_decline", 0, ConsentScreen::kDeclined}};
    // Holds the text the screen should open with. It begins as the unanswered text and takes each
    // answer's own text in turn, so the second round expects to see the acceptance given in the
    // first.
    const char* before = ConsentScreen::kAsked;
    for (const auto& a : answers) {
        SCOPED_TRACE(a.button);
        tap(screen("UI_lobby/btn_privacy"));
        engine_->runFrames(2);
        ASSERT_TRUE(shown(&consent));
        EXPECT_EQ(choiceText(), before);
        tap(consent.transform().find(std::string("card/") + a.button)->gameObject());
        engine_->runFrames(10);
        EXPECT_FALSE(shown(&consent));
        // The default of -1 tells an answer that was not saved from a saved refusal, which is 0.
        EXPECT_EQ(store_->getInt(keys::ad_consent, -1), a.saved);
        EXPECT_TRUE(shown(game_.controller->UI_lobby));
        EXPECT_EQ(game_.controller->mode_game, -1);
        before = a.shown_next;
    }
}

}  // namespace
}  // namespace game::testkit
