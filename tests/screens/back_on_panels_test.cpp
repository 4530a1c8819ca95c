/*
 * Presses back through PressBack() while different panels are open and checks where the player
 * ends up. The return value separates the cases: false when a panel, screen or level dealt with
 * the press, true when it came in the bare lobby and the game may quit. The panel is asserted open
 * before the press, so a check that it is gone, or still there, means something.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/minigame.h"
#include "screens/spin_game.h"

namespace game::testkit {
namespace {

TEST_F(SpinGame, BackClosesTheWheelAndOnlyThenQuitsFromTheLobby) {
    launchWheel();
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(openWheel());
    GameController& gc = *game_.controller;
    EXPECT_FALSE(gc.PressBack());
    EXPECT_FALSE(shown(&spin().gameObject()));
    EXPECT_TRUE(shown(gc.UI_lobby));
    // The same call now gives true, because the first press used itself up on closing the wheel.
    EXPECT_TRUE(gc.PressBack());
}

TEST_F(ScreenGame, BackFromTheMinigameReturnsToTheLobbyAndOnlyThenQuits) {
    launchAttempt();
    GameController& gc = *game_.controller;
    Minigame& minigame = *Minigame::Instants;
    minigame.OpenMinigame();
    engine_->runFrames(2);
    ASSERT_FALSE(shown(gc.UI_lobby));

    EXPECT_FALSE(gc.PressBack());
    engine_->runFrames(2);
    EXPECT_FALSE(shown(minigame.NewModeMini));
    EXPECT_TRUE(shown(gc.UI_lobby));
    EXPECT_TRUE(gc.PressBack());
}

// The suggestion and the announcements open with the level; leaving it with back must not
// leave them standing over the lobby, holding its touches.
TEST_F(ScreenGame, BackFromALevelTakesTheWindowsItsLoadOpenedAway) {
    // Written before the launch so that the game starts on this level. The loop below asserts that
    // its load really opened the three windows; otherwise the later checks would pass on windows
    // that never appeared.
    store_->setInt(keys::cur_level, 30);
    launchAttempt();
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(startMode(0));
    const Control_level& level = *game_.level;
    for (GameObject* window : {level.SuggestItem, level.popUpMilk, level.popUpFind})
        ASSERT_TRUE(shown(window)) << window->name();

    GameController& gc = *game_.controller;
    EXPECT_FALSE(gc.PressBack());
    engine_->runFrames(2);
    EXPECT_TRUE(shown(gc.UI_lobby));
    for (GameObject* window : {level.SuggestItem, level.popUpMilk, level.popUpFind})
        EXPECT_FALSE(shown(window)) << window->name();
    // Hiding the windows is not enough: the flag that marks a tab as open must be cleared with
    // them.
    EXPECT_FALSE(game_.ui->is_Open_tab);
}

// in_lobby picks both the setup and the expected result. When false, mode 0 is started first and
// the lobby must still be hidden after back; when true, the lobby must still be shown.
struct PanelCase {
    const char* name;
    bool in_lobby;
    std::function<GameObject*(Control_UI&)> open;
};

class BackOnAPaidPanel : public ScreenGame, public ::testing::WithParamInterface<PanelCase> {};

// Back under a gift or a chest would quit the game or carry the panel off to the lobby with
// its prize unpaid: it leaves the panel up, and where the player was.
TEST_P(BackOnAPaidPanel, LeavesThePanelAndThePlaceAsTheyWere) {
    const PanelCase& c = GetParam();
    launchAttempt();
    GameController& gc = *game_.controller;
    if (!c.in_lobby) {
        ASSERT_TRUE(startMode(0));
    }
    GameObject* panel = c.open(*game_.ui);
    engine_->runFrames(2);
    ASSERT_TRUE(shown(panel));

    EXPECT_FALSE(gc.PressBack());
    engine_->runFrames(2);
    EXPECT_TRUE(shown(panel));
    EXPECT_EQ(shown(gc.UI_lobby), c.in_lobby);
}

GameObject* openGift(Control_UI& ui) {
    ui.OpenFreeCar(true, "0_3", true);
    return ui.popup_FreeCar;
}

GameObject* openChest(Control_UI& ui) {
    ui.OpenChest(true);
    return ui.popup_Chest;
}

// Googletest appends the case's name to the test's name, so each case needs a different one
// without spaces.
INSTANTIATE_TEST_SUITE_P(Panels, BackOnAPaidPanel,
                         ::testing::Values(PanelCase{"GiftInALevel", false, openGift},
                                           PanelCase{"ChestInALevel", false, openChest},
                                           PanelCase{"GiftOverTheLobby", true, openGift}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testkit
