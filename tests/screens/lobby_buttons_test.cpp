#include <gtest/gtest.h>

#include <string>

#include "core/common.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "screens/control_spin.h"
#include "screens/lobby.h"
#include "screens/message_box.h"
#include "screens/screen_game.h"

namespace game::testkit {
namespace {

constexpr int kFps = 60;

class LobbyBonus : public ScreenGame {
  protected:
    void SetUp() override {
        ScreenGame::SetUp();
        store_->setInt(keys::cur_skin, 5);
        launchAttempt();
    }
    Lobby& lobby() const { return *Lobby::Instants; }
    int coins() const { return game_.level->cur_coin; }
    GameObject& bonus() const { return screen("UI_lobby/btn_ads"); }
    Vec2 centreOf(const GameObject& widget) const {
        platform::Rect r = drawnRect(widget);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

// Each press gives one salon visit, the two hair animations in turn from the one drawn at
// the start; the coins come 0.4 s into the effect that follows the visit, and the button is
// back 200 s after the visit ended.
TEST_F(LobbyBonus, TwoPressesPlayTheHairAnimationsInTurnAndEachPaysFifty) {
    ASSERT_NE(Lobby::Instants, nullptr);
    ASSERT_TRUE(shown(&bonus()));
    const bool cut_first = lobby().count_minigame == 0;
    const std::string order[] = {cut_first ? "hair_cut" : "hair_dry",
                                 cut_first ? "hair_dry" : "hair_cut"};
    int since_visit = 0;  // frames from the end of the last visit
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(order[press]);
        if (press == 1) {
            const int back = framesUntil([&] { return shown(&bonus()); }, 201 * kFps);
            EXPECT_NEAR(since_visit + back, 200 * kFps, 2);
        }
        const int before = coins();
        tap(bonus());
        engine_->runFrames(1);
        ASSERT_TRUE(shown(lobby().pn_minigame));
        EXPECT_FALSE(common::ok_show_minigame);
        EXPECT_FALSE(shown(&bonus()));
        EXPECT_EQ(lobby().minigame->animation(), order[press]);
        EXPECT_TRUE(lobby().minigame->looping());
        // The baby in the chair wears the lobby baby's outfit.
        EXPECT_EQ(lobby().baby_salon->animation(), "6");

        const float visit = lobby().minigame->current()->animation_end;
        ASSERT_GT(visit, 0);
        const int frames = framesUntil([&] { return !shown(lobby().pn_minigame); }, 10 * kFps);
        EXPECT_NEAR(frames, visit * kFps, 2);
        EXPECT_EQ(coins(), before);
        EXPECT_EQ(lobby().notice_coin_earn->text, "+50");
        EXPECT_EQ(lobby().pn_effect_coin->transform().childCount(), Lobby::kFlyingCoins);

        since_visit = framesUntil([&] { return coins() != before; }, kFps);
        EXPECT_NEAR(since_visit, 0.4 * kFps, 1);
        EXPECT_EQ(coins(), before + Lobby::kBonusCoins);
        EXPECT_EQ(store_->getInt(keys::coin, -1), before + Lobby::kBonusCoins);
        EXPECT_TRUE(lobby().notice_coin_earn->text.empty());
        EXPECT_FALSE(shown(&bonus()));
    }
    engine_->runFrames(kFps);
    EXPECT_EQ(coins(), 2 * Lobby::kBonusCoins);
}

// The coins end on the coin counter's own coin, shrunk away, wherever the layout puts it.
TEST_F(LobbyBonus, TheCoinsFlyIntoTheCoinCounter) {
    lobby().CreateEffectCoin(Lobby::kBonusCoins);
    engine_->runFrames(1);
    const Vec2 counter = centreOf(screen("UI_lobby/coin_bar/coin"));
    const Vec2 target = centreOf(*lobby().endCoin);
    EXPECT_NEAR(target.x, counter.x, 1);
    EXPECT_NEAR(target.y, counter.y, 1);
    engine_->runFrames(kFps);
    ASSERT_EQ(lobby().pn_effect_coin->transform().childCount(), Lobby::kFlyingCoins);
    for (Transform* coin : lobby().pn_effect_coin->transform().children()) {
        EXPECT_EQ(coin->localPosition(), lobby().endCoin->transform().localPosition());
        EXPECT_EQ(coin->localScale(), Vec3::zero());
    }
    EXPECT_EQ(screen("UI_lobby/coin_bar/txt_cur_coin").getComponent<platform::Text>()->text, "50");
}

// A lobby left in the middle of a visit stops the visit's wait: it still pays, at once, and
// the bonus still comes back, rather than never being offered again.
TEST_F(LobbyBonus, LeavingTheLobbyDuringAVisitStillPaysAndTheBonusReturns) {
    tap(bonus());
    engine_->runFrames(kFps / 2);
    // A second press in the meantime gives no second visit.
    lobby().viewRewardMinigame();
    ASSERT_TRUE(lobby().atSalon());
    game_.controller->StartGameMode(0);
    EXPECT_EQ(coins(), Lobby::kBonusCoins);
    EXPECT_FALSE(lobby().atSalon());
    EXPECT_FALSE(shown(lobby().pn_minigame));
    ASSERT_GT(framesUntil([] { return common::ok_show_minigame; }, 201 * kFps), 0);
    game_.controller->LeaveLevel();
    engine_->runFrames(2);
    EXPECT_TRUE(shown(&bonus()));
    EXPECT_EQ(coins(), Lobby::kBonusCoins);
}

TEST_F(LobbyBonus, TheWheelButtonOpensTheDailyWheelOverTheLobby) {
    ASSERT_NE(Control_spin::Instant, nullptr);
    GameObject& wheel = Control_spin::Instant->gameObject();
    EXPECT_FALSE(shown(&wheel));
    tap(screen("UI_lobby/btn_wheel"));
    engine_->runFrames(2);
    EXPECT_TRUE(shown(&wheel));
    EXPECT_TRUE(shown(game_.controller->UI_lobby));
}

struct EntryCase {
    int cur_level;
    bool opens;
};

class MinigameEntry : public ScreenGame, public ::testing::WithParamInterface<EntryCase> {};

// Below level index 30 the entry is covered and a press does nothing at all; from 30 on it
// shows the minigame screen in place of the lobby, or says the minigame is coming while
// the lobby has none.
TEST_P(MinigameEntry, OpensFromLevelIndex30) {
    store_->setInt(keys::cur_level, GetParam().cur_level);
    launchAttempt();
    const bool opens = GetParam().opens;
    GameObject& entry = screen("UI_lobby/btn_minigame");
    EXPECT_EQ(shown(&screen("UI_lobby/btn_minigame/dark")), !opens);
    EXPECT_EQ(
        screen("UI_lobby/btn_minigame/dark/txt_lvl_lock").getComponent<platform::Text>()->text,
        "Unlock\nlevel 31");
    GameObject* message = MessageBox::Instance() ? &MessageBox::Instance()->gameObject() : nullptr;
    ASSERT_NE(message, nullptr);

    // A lobby without a minigame screen to show says so.
    Lobby::Instants->NewModeMini = nullptr;
    tap(entry);
    engine_->runFrames(2);
    EXPECT_EQ(shown(message), opens);
    if (opens) {
        EXPECT_EQ(MessageBox::Instance()->lb_content->text, Lobby::kMinigameComing);
    }
    EXPECT_TRUE(shown(game_.controller->UI_lobby));

    GameObject& minigame = engine_->scene().createObject("Minigame");
    GameObject& end_game = engine_->scene().createObject("EndGame");
    minigame.setActive(false);
    Lobby::Instants->NewModeMini = &minigame;
    Lobby::Instants->EndGame = &end_game;
    tap(entry);
    engine_->runFrames(2);
    EXPECT_EQ(shown(&minigame), opens);
    EXPECT_EQ(shown(&end_game), !opens);
    EXPECT_EQ(shown(game_.controller->UI_lobby), !opens);
    EXPECT_EQ(game_.controller->mode_game, -1);
}

INSTANTIATE_TEST_SUITE_P(Levels, MinigameEntry,
                         ::testing::Values(EntryCase{0, false}, EntryCase{29, false},
                                           EntryCase{30, true}, EntryCase{57, true}),
                         [](const auto& info) {
                             return "level_" + std::to_string(info.param.cur_level);
                         });

}  // namespace
}  // namespace game::testkit
