/*
 * Checks what passes between the key-value store and the game across launches: defaults for
 * missing keys, saved values read at creation, repair of bad lists, and saves that must outlive
 * the process. Most tests fill the store first and then launch, as the game reads it while it is
 * being built. The file-backed fixture adds a real database that can be reopened, locked or
 * damaged. A second launch in one test needs the old assembly gone and the common state reset
 * first.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "screens/control_ui.h"
#include "screens/message_box.h"

namespace game::testkit {
namespace {

using SavedStateTest = TestGame;
using Names = std::vector<std::string>;

TEST_F(SavedStateTest, KeysMissingFromTheStoreReadAsTheirAbsentValues) {
    // One saved value shows that the store is being read, while all the other keys stay absent.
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
    // The stored flag is inverted: 1 means vibration is off, and a missing key leaves it on.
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

// The number shown is the counter plus one. For 2147483647 that is 2147483648, which does not fit
// in 32 bits, so label and event must be built from a wider type or they would turn negative.
TEST_F(SavedStateTest, CountersSavedAtTheTopOfTheirRangeShowOneMore) {
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    store_->setInt(keys::cur_level, top);
    store_->setInt(keys::cur_level_new_mode, top);
    launch();
    // Both modes: the label follows the mode's own counter, the event the normal one.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Drops the events of the previous mode, so the last event checked below belongs to this
        // start.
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
    // Zero is a stored value, yet the built-in 30 seconds must win, while the 6 above replaces the
    // default of 2.
    store_->setInt(keys::config_time_countdown_show_inter, 0);
    launch();
    EXPECT_EQ(game_.level->config_level_show_ads, 6);
    EXPECT_EQ(game_.level->config_time_countdown_show_inter, 30);
}

TEST_F(SavedStateTest, FreeCarLevelsRestartFromTheBuiltInListAtEveryLaunch) {
    store_->setString(keys::config_level_show_popup_free, "3,6,9");
    launch();
    // Launch overwrites the stored list, so a value saved earlier has no effect on this launch or
    // on later ones.
    EXPECT_EQ(store_->getString(keys::config_level_show_popup_free, ""), keys::popup_free_builtin);
    EXPECT_EQ(game_.ui->lvl_free, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
}

TEST_F(SavedStateTest, AMalformedOwnedListPlaysWhatItCanAndIsKeptUntilItChanges) {
    // Only the first entry is usable. 3_1 has a valid form but repeats item 3, so the earlier
    // entry wins.
    store_->setString(keys::my_baby, "3_2,,x_y,3_1,40_2");
    store_->setString(keys::my_house, "");
    launch();
    EXPECT_EQ(game_.level->listMyCar, Names{"3_2"});
    EXPECT_EQ(game_.level->listMyHouse, Names{"0_2"});
    EXPECT_TRUE(
        log_.contains("Pip_vale_my_baby \"3_2,,x_y,3_1,40_2\": skipped \"\", \"x_y\", "
                      "\"3_1\", \"40_2\"; playing 3_2"));
    // Loading leaves the stored text as it was; the repaired list is written only when an item is
    // granted.
    EXPECT_EQ(store_->getString(keys::my_baby, ""), "3_2,,x_y,3_1,40_2");

    game_.level->grantItem(ItemKind::Outfit, 5, 1);
    EXPECT_EQ(store_->getString(keys::my_baby, ""), "3_2,5_1");
    // Granting an outfit saves the house list as well, so its repaired value replaces what was
    // stored.
    EXPECT_EQ(store_->getString(keys::my_house, "missing"), "0_2");
    // House 15 is refused and the list stays unchanged, although 15 is accepted as a car.
    game_.level->grantItem(ItemKind::House, 15, 2);
    EXPECT_EQ(game_.level->listMyHouse, Names{"0_2"});
}

// The game on a store in a file of its own.
class SavedFileTest : public TestGame {
  protected:
    void SetUp() override {
        // The base set-up runs first, and its store is then replaced by one backed by a file.
        TestGame::SetUp();
        std::string dir = ::testing::TempDir() + "saved-state-XXXXXX";
        // mkdtemp writes the final name over the X characters in place, so it needs the string's
        // own writable buffer.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        dir_ = dir;
        path = dir + "/store.db";
        std::string error;
        store_ = platform::KeyValueStore::open(path, &error);
        ASSERT_NE(store_, nullptr) << error;
    }
    void TearDown() override {
        // The game goes before the store it uses, and the store closes its file before the folder
        // is deleted.
        assembly_.reset();
        store_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::string path;
};

TEST_F(SavedFileTest, CoinsSurviveAStoreReopenedByTheNextLaunch) {
    std::string error;
    launch();
    game_.level->updateCoin(40);
    game_.level->updateCoin(-15);

    assembly_.reset();
    // The new store is opened before the assignment lets go of the old one, so the coins must
    // already have been written by updateCoin and not be waiting for the close.
    store_ = platform::KeyValueStore::open(path, &error);
    ASSERT_NE(store_, nullptr) << error;
    // Clears the process-wide values in common, which a real new launch would not inherit.
    common::resetForLaunch();
    launch();
    EXPECT_EQ(game_.level->cur_coin, 25);
}

TEST_F(SavedFileTest, OwnedItemsAndTheChoiceSurviveTheNextLaunch) {
    std::string error;
    launch();
    game_.level->grantItem(ItemKind::Outfit, 4, 1);
    // A second grant of the same item replaces its entry, so the list holds 4_2 once and no 4_1.
    game_.level->grantItem(ItemKind::Outfit, 4, 2);
    game_.level->grantItem(ItemKind::House, 13, 2);
    game_.level->chooseItem(ItemKind::House, 13);

    assembly_.reset();
    store_ = platform::KeyValueStore::open(path, &error);
    ASSERT_NE(store_, nullptr) << error;
    common::resetForLaunch();
    launch();
    EXPECT_EQ(game_.level->listMyCar, (Names{"0_2", "4_2"}));
    EXPECT_EQ(game_.level->listMyHouse, (Names{"0_2", "13_2"}));
    EXPECT_EQ(game_.level->cur_house, 13);
}

TEST_F(SavedFileTest, TroubleWithTheStoreIsShownToThePlayer) {
    std::string error;
    launch();
    const MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject().activeSelf());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, so the game's own save cannot go through while
    // this connection holds it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    game_.level->updateCoin(10);
    // Closing rolls back the open transaction and frees the lock.
    sqlite3_close(other);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(box->lb_content->text, MessageBox::kProgressNotSaved);
    EXPECT_EQ(store_->failureCount(), 1);

    // A damaged store put aside at opening is told of as the game opens.
    assembly_.reset();
    // The store must be closed before its file is overwritten from outside.
    store_.reset();
    // At SQLite's usual page size, offset 4096 is the start of the second page. The file header
    // stays intact, so the file still looks like a database but its content is broken.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(4096)
        .write(std::string(16, '\xff').data(), 16);
    store_ = platform::KeyValueStore::open(path, &error, {.keep_damaged_aside = true});
    ASSERT_NE(store_, nullptr) << error;
    common::resetForLaunch();
    launch();
    // The instance is fetched again because the box from the first launch went away with its
    // assembly.
    ASSERT_NE(MessageBox::Instance(), nullptr);
    EXPECT_TRUE(MessageBox::Instance()->gameObject().activeSelf());
    EXPECT_EQ(MessageBox::Instance()->lb_content->text, MessageBox::kProgressDamaged);
}

}  // namespace
}  // namespace game::testkit
