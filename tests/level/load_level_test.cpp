/*
 * Launches the game on a test store, starts or rebuilds levels, and checks what each load leaves
 * behind: the record index, the label, the analytics event, the reset counters and the windows
 * opened. Saved values have to be in the store before launch, because the game takes its counters
 * from there; after launch the tests change the live level object instead. The suggestion window
 * is tested with lists of loads, since its opening depends on the loads that came before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "screens/control_ui.h"

namespace game::testkit {
namespace {

using LoadLevelTest = TestGame;
using Names = std::vector<std::string>;

TEST_F(LoadLevelTest, FreshStoreStartsAtTheFirstRecordOfBothModes) {
    launch();
    Control_level& level = *game_.level;
    EXPECT_EQ(level.cur_level, 0);
    EXPECT_EQ(level.cur_level_new_mode, 0);
    EXPECT_EQ(level.cur_coin, 0);
    EXPECT_EQ(level.listMyCar, Names{"0_2"});
    EXPECT_EQ(level.listMyHouse, Names{"0_2"});

    ASSERT_TRUE(startMode(0));
    EXPECT_EQ(level.cur_record, 0);
    EXPECT_EQ(level.log_mode, "nomal_");
    EXPECT_EQ(game_.ui->tx_level, "LEVEL 1");

    // The second mode opens at normal level index 14 and still starts at its own first record;
    // its event carries the normal-mode number.
    level.cur_level = 14;
    ASSERT_TRUE(startMode(1));
    EXPECT_EQ(level.cur_record, 0);
    EXPECT_EQ(level.log_mode, "milk_");
    EXPECT_EQ(game_.ui->tx_level, "LEVEL 1");
    // Event numbers are the normal counter plus one, so index 14 is sent as 15 even though the
    // second mode's own label says level 1.
    EXPECT_EQ(analytics_.names(), (Names{"start_level_nomal_1", "start_level_milk_15"}));
}

TEST_F(LoadLevelTest, SecondModeOpensAtNormalLevelIndex14) {
    // Index 13 is one short of the opening level, so the request must leave the mode at -1 and
    // send nothing.
    store_->setInt(keys::cur_level, 13);
    launch();
    game_.controller->StartGameMode(1);
    // The frames give a start that is spread over several frames time to show itself before the
    // test concludes that nothing happened.
    engine_->runFrames(5);
    EXPECT_EQ(game_.controller->mode_game, -1);
    EXPECT_TRUE(analytics_.names().empty());
    EXPECT_NE(engine_->scene().find("UI_lobby"), nullptr) << "the lobby stays up";

    game_.level->cur_level = 14;
    ASSERT_TRUE(startMode(1));
    EXPECT_EQ(game_.controller->mode_game, 1);
    EXPECT_EQ(analytics_.names(), Names{"start_level_milk_15"});
    EXPECT_EQ(engine_->scene().find("UI_lobby"), nullptr);
}

TEST_F(LoadLevelTest, EveryBuildSendsExactlyOneStartEvent) {
    store_->setInt(keys::cur_level, 2);
    launch();
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(rebuild());
    // The extra frames would expose a second event sent late by either build. Both events carry 3,
    // from counter 2 plus one, because a rebuild does not advance the level.
    engine_->runFrames(5);
    EXPECT_EQ(analytics_.names(), (Names{"start_level_nomal_3", "start_level_nomal_3"}));
}

TEST_F(LoadLevelTest, EachLoadResetsTheLevelRewardAndRetryState) {
    launch();
    ASSERT_TRUE(startMode(0));
    // These are values that play could leave behind. None equals its reset value, so a load that
    // skipped one of the resets would fail below.
    game_.controller->coin_each_level = 13;
    game_.level->count_num_fail = 2;
    game_.level->is_show_interstitial_first_fail = true;
    game_.ui->btn_next_level->setActive(false);
    ASSERT_TRUE(rebuild());
    EXPECT_EQ(game_.controller->coin_each_level, 10);
    EXPECT_EQ(game_.level->count_num_fail, 0);
    EXPECT_FALSE(game_.level->is_show_interstitial_first_fail);
    EXPECT_TRUE(game_.ui->btn_next_level->activeSelf());
}

TEST_F(LoadLevelTest, Level30OnAFreshStoreOpensBothAnnouncementsAndTheSuggestionOnce) {
    store_->setInt(keys::cur_level, 30);
    launch();
    Control_level& level = *game_.level;
    ASSERT_TRUE(startMode(0));
    EXPECT_TRUE(level.popUpFind->activeSelf());
    EXPECT_TRUE(level.popUpMilk->activeSelf());
    EXPECT_TRUE(level.SuggestItem->activeSelf());
    EXPECT_EQ(store_->getInt(keys::show_popup_find, 0), 1);
    EXPECT_EQ(store_->getInt(keys::show_popup_milk, 0), 1);

    // Closing both windows by hand makes the next check meaningful: if either is active after the
    // rebuild, that load opened it again in spite of its flag in the store.
    for (GameObject* window : {level.popUpFind, level.popUpMilk}) window->setActive(false);
    ASSERT_TRUE(rebuild());
    EXPECT_FALSE(level.popUpFind->activeSelf());
    EXPECT_FALSE(level.popUpMilk->activeSelf());
}

TEST_F(LoadLevelTest, AnnouncementsShownInAnEarlierLaunchStayClosed) {
    store_->setInt(keys::cur_level, 30);
    // Only one of the two flags is set, which shows that each announcement is held back by its own
    // flag and not by the other's.
    store_->setInt(keys::show_popup_find, 1);
    launch();
    ASSERT_TRUE(startMode(0));
    EXPECT_FALSE(game_.level->popUpFind->activeSelf());
    EXPECT_TRUE(game_.level->popUpMilk->activeSelf());
}

// One level load: the mode chosen and the normal-mode counter at that moment.
struct Load {
    int mode;
    int cur_level;
};

std::vector<Load> repeat(Load load, int times) {
    return std::vector<Load>(times, load);
}

std::vector<Load> concat(std::initializer_list<std::vector<Load>> parts) {
    std::vector<Load> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct SuggestionCase {
    const char* name;
    std::vector<Load> loads;
    std::vector<int> shown_at;  // indexes of the loads that open the window
};

class SuggestionWindowTest : public TestGame,
                             public ::testing::WithParamInterface<SuggestionCase> {};

// Plays the loads one by one in a single launch, so the count behind the window carries over from
// load to load, and collects the indexes at which it opened.
TEST_P(SuggestionWindowTest, OpensAtTheFirstEligibleLoadThenAtTheTenthLoadAfter) {
    launch();
    const SuggestionCase& c = GetParam();
    std::vector<int> shown;
    for (size_t i = 0; i < c.loads.size(); ++i) {
        // Closed before each load, so an active window afterwards was opened by this load and not
        // left over from an earlier one.
        game_.level->SuggestItem->setActive(false);
        game_.level->cur_level = c.loads[i].cur_level;
        ASSERT_TRUE(startMode(c.loads[i].mode)) << "load " << i;
        if (game_.level->SuggestItem->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(shown, c.shown_at);
}

// The first show needs a normal load at level 4 or above, and loads before it do not count. After
// it, loads of both modes and of lower levels count, but the window still waits for an eligible
// load. In the third case load 0 opens it, loads 1 to 10 in the second mode complete the count,
// and normal load 11 opens it again. In the fourth, loads 1 to 12 at level 3 complete the count
// and load 13 opens it.
INSTANTIATE_TEST_SUITE_P(
    Loads, SuggestionWindowTest,
    ::testing::Values(SuggestionCase{"EveryTenthLoad", repeat({0, 4}, 21), {0, 10, 20}},
                      SuggestionCase{"NothingBelowLevel4CountsBeforeTheFirstShow",
                                     concat({repeat({0, 3}, 3), repeat({0, 4}, 11)}),
                                     {3, 13}},
                      SuggestionCase{"CountCompletedInTheSecondModeWaitsForANormalLoad",
                                     concat({{{0, 14}}, repeat({1, 14}, 10), {{0, 14}}}),
                                     {0, 11}},
                      SuggestionCase{"CountCompletedBelowLevel4WaitsForLevel4",
                                     concat({{{0, 4}}, repeat({0, 3}, 12), {{0, 4}}}),
                                     {0, 13}}),
    [](const ::testing::TestParamInfo<SuggestionCase>& info) { return info.param.name; });

TEST_F(LoadLevelTest, CoinsAreSavedAtEveryChangeAndNeverWrap) {
    store_->setInt(keys::coin, 30);
    launch();
    game_.level->updateCoin(25);
    EXPECT_EQ(store_->getInt(keys::coin, 0), 55);
    game_.level->updateCoin(-40);
    EXPECT_EQ(game_.level->cur_coin, 15);
    EXPECT_EQ(store_->getInt(keys::coin, 0), 15);
    // The balance is 15 here, so a plain int addition would overflow; the sum has to stop at
    // INT_MAX in memory and in the store alike.
    game_.level->updateCoin(INT_MAX);
    EXPECT_EQ(game_.level->cur_coin, INT_MAX);
    EXPECT_EQ(store_->getInt(keys::coin, 0), INT_MAX);
}

}  // namespace
}  // namespace game::testkit
