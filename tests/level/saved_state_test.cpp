#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <limits>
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

using SavedStateTest = TestGame;
using Names = std::vector<std::string>;

TEST_F(SavedStateTest, KeysMissingFromTheStoreReadAsTheirAbsentValues) {
    store_->setInt(keys::coin, 500);
    launch();
    const Control_level& level = *game_.level;
    EXPECT_EQ(level.cur_coin, 500);
    EXPECT_EQ(level.cur_level, 0);
    EXPECT_EQ(level.cur_level_new_mode, 0);
    EXPECT_EQ(level.count_key, 0);
    EXPECT_EQ(level.cur_skin, 0);
    EXPECT_EQ(level.num_buy, 0);
    EXPECT_EQ(level.is_rated, 0);
    EXPECT_EQ(level.is_show_pop_milk, 0);
    EXPECT_EQ(level.is_show_pop_find, 0);
    EXPECT_EQ(level.listMyCar, Names{"0_2"});
    EXPECT_EQ(level.listMyHouse, Names{"0_2"});
    EXPECT_EQ(level.config_level_show_ads, 2);
    EXPECT_EQ(level.config_time_countdown_show_inter, 30);
    EXPECT_EQ(game_.ui->id_select_car, 0);
    EXPECT_TRUE(game_.controller->isVibration);
    EXPECT_EQ(common::skin_parent, "");
}

TEST_F(SavedStateTest, SavedValuesAreReadAtCreation) {
    store_->setInt(keys::cur_level, 7);
    store_->setInt(keys::cur_level_new_mode, 3);
    store_->setInt(keys::cur_key, 2);
    store_->setInt(keys::cur_skin, 15);
    store_->setInt(keys::count_buy, 4);
    store_->setInt(keys::rate, 1);
    store_->setInt(keys::vibration, 1);
    store_->setString(keys::my_baby, "0_2,3_1,15_0");
    store_->setString(keys::my_house, "0_2,1_1");
    launch();
    const Control_level& level = *game_.level;
    EXPECT_EQ(level.cur_level, 7);
    EXPECT_EQ(level.cur_level_new_mode, 3);
    EXPECT_EQ(level.count_key, 2);
    EXPECT_EQ(level.cur_skin, 15);
    EXPECT_EQ(level.num_buy, 4);
    EXPECT_EQ(level.is_rated, 1);
    EXPECT_EQ(level.listMyCar, (Names{"0_2", "3_1", "15_0"}));
    EXPECT_EQ(level.listMyHouse, (Names{"0_2", "1_1"}));
    EXPECT_EQ(game_.ui->id_select_car, 15);
    // Vibration switched off in an earlier launch stays off.
    EXPECT_FALSE(game_.controller->isVibration);
    EXPECT_EQ(common::skin_parent, "NOEL");
}

TEST_F(SavedStateTest, CountersSavedAtTheTopOfTheirRangeShowOneMore) {
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    store_->setInt(keys::cur_level, top);
    store_->setInt(keys::cur_level_new_mode, top);
    launch();
    // Both modes: the label follows the mode's own counter, the event the normal one.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        analytics_.clear();
        ASSERT_TRUE(startMode(mode));
        EXPECT_EQ(game_.ui->tx_level, "LEVEL 2147483648");
        ASSERT_FALSE(analytics_.events().empty());
        EXPECT_EQ(analytics_.events().back().name,
                  std::string("start_level_") + (mode == 0 ? "nomal_" : "milk_") + "2147483648");
    }
}

TEST_F(SavedStateTest, StoredPacingValuesApplyAndZeroMeansNotSet) {
    store_->setInt(keys::config_level_show_inter, 6);
    store_->setInt(keys::config_time_countdown_show_inter, 0);
    launch();
    EXPECT_EQ(game_.level->config_level_show_ads, 6);
    EXPECT_EQ(game_.level->config_time_countdown_show_inter, 30);
}

TEST_F(SavedStateTest, FreeCarLevelsRestartFromTheBuiltInListAtEveryLaunch) {
    store_->setString(keys::config_level_show_popup_free, "3,6,9");
    launch();
    EXPECT_EQ(store_->getString(keys::config_level_show_popup_free, ""), keys::popup_free_builtin);
    EXPECT_EQ(game_.ui->lvl_free, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
}

TEST_F(SavedStateTest, CoinsSurviveAStoreReopenedByTheNextLaunch) {
    namespace fs = std::filesystem;
    std::string dir = ::testing::TempDir() + "saved-state-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/store.db";
    std::string error;
    store_ = platform::KeyValueStore::open(path, &error);
    ASSERT_NE(store_, nullptr) << error;
    launch();
    game_.level->updateCoin(40);
    game_.level->updateCoin(-15);

    engine_.reset();
    store_ = platform::KeyValueStore::open(path, &error);
    ASSERT_NE(store_, nullptr) << error;
    common::resetForLaunch();
    launch();
    EXPECT_EQ(game_.level->cur_coin, 25);
    engine_.reset();
    store_.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game::testkit
