#include <gtest/gtest.h>

#include <string>

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_bench.h"
#include "screens/control_ui.h"
#include "screens/screen_game.h"

namespace game::testkit {
namespace {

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
    if (GetParam().locked) {
        EXPECT_EQ(gc.mode_game, -1);
        EXPECT_TRUE(shown(gc.UI_lobby));
        EXPECT_EQ(startedLevels(analytics_), 0);
    } else {
        EXPECT_EQ(gc.mode_game, 1);
        EXPECT_FALSE(shown(gc.UI_lobby));
        EXPECT_EQ(startedLevels(analytics_), 1);
        EXPECT_EQ(game_.ui->lb_level->text, "LEVEL 1");
    }
}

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

    Vec2 at = touchPointOf(play);
    finger_->push({true, at, platform::TouchPhase::Began});
    finger_->push({true, at, platform::TouchPhase::Ended});
    ASSERT_TRUE(engine_->runUntil([&] { return startedLevels(analytics_) == 1; }, 30));
    engine_->runFrames(60);

    GameController& gc = *game_.controller;
    EXPECT_EQ(gc.mode_game, 0);
    EXPECT_FALSE(shown(gc.UI_lobby));
    EXPECT_EQ(analytics_.events().front().name, "start_level_nomal_2");
    EXPECT_TRUE(gc.arr_pos_car[0]->activeSelf());
    EXPECT_FALSE(drawline::Instants->is_have_drawing);

    // What the screen now shows: the level screen, no lobby.
    platform::testkit::RecordingPainter painter(engine_->screenSize());
    platform::drawCanvases(painter, engine_->scene());
    auto drew = [&](const std::string& text) {
        for (const auto& t : painter.texts)
            if (t.text == text) return true;
        return false;
    };
    EXPECT_TRUE(drew("LEVEL 2"));
    EXPECT_FALSE(drew("PLAY"));
}

}  // namespace
}  // namespace game::testkit
