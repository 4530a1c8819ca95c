/*
 * Plays the chest panel by touch and checks what its boxes pay, how they are shuffled, and how
 * keys are earned, spent and refilled. A box's id fixes its prize while its place changes with the
 * shuffle, so tests pick boxes by id and can expect exact sums. Keys are followed in three places:
 * the store, the level's count_key and the panel's countOpen(). Waits are counted in frames, 60 to
 * the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "screens/control_ui.h"
#include "screens/popup_open_chest.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

// The game is already launched when a test body begins. A test that needs other stored values at
// launch must write them and call launchAttempt() again.
class ChestTest : public ScreenGame {
  protected:
    void SetUp() override {
        ScreenGame::SetUp();
        launchAttempt();
    }
    popup_OpenChest& chest() const {
        return *game_.ui->popup_Chest->getComponent<popup_OpenChest>();
    }
    GameObject& box(int id) const { return *chest().listItem.at(static_cast<size_t>(id)); }
    // A box counts as open when its first child is shown, so every box needs at least one child.
    bool isOpen(int id) const { return shown(&box(id).transform().child(0)->gameObject()); }
    // Opens the chest and lets the panel start.
    void openChest() {
        game_.ui->OpenChest(true);
        engine_->runFrames(2);
    }
    // A box touched, and the frames its turn takes.
    void open(int id) {
        // Half a second of frames runs even when the touch is refused, so this also serves to show
        // that nothing happens later.
        tap(box(id));
        engine_->runFrames(30);
    }
    int coins() const { return game_.level->cur_coin; }
};

TEST_F(ChestTest, ThreeBoxesPayTheirCoinsAndNeitherAnOpenBoxNorAFourthChangesAnything) {
    openChest();
    ASSERT_TRUE(shown(game_.ui->popup_Chest));
    for (int id = 0; id < popup_OpenChest::kBoxes; ++id) EXPECT_FALSE(isOpen(id)) << id;
    const int before = coins();

    // tap() rather than open(), so that the second touch arrives before the turn has had any
    // frames to finish.
    tap(box(7));
    // Touched again while it turns: it is open already and pays nothing more.
    chest().OnTouchItem(7);
    engine_->runFrames(30);
    EXPECT_TRUE(isOpen(7));
    EXPECT_EQ(coins(), before + 200);
    EXPECT_EQ(box(7).transform().localScale().x, 1);
    open(8);  // the car box holds no coins
    EXPECT_EQ(coins(), before + 200);
    EXPECT_EQ(game_.ui->id_select_car, chest().carOpen());
    // Again without extra frames: the coins must be there at once, and the 120 frames measured
    // below start from this last key.
    tap(box(0));
    EXPECT_EQ(coins(), before + 210);
    EXPECT_EQ(store_->getInt(keys::coin, -1), before + 210);
    EXPECT_EQ(chest().countOpen(), 0);
    // Out of keys: three more are offered at once, the way out two seconds later.
    EXPECT_TRUE(shown(chest().btn_freekey));
    EXPECT_FALSE(shown(chest().btn_nothanks));
    EXPECT_NEAR(framesUntil([&] { return shown(chest().btn_nothanks); }, 200), 120, 2);

    // Two different refusals: box 7 is open already, box 1 is shut but no key is left for it.
    open(7);
    open(1);
    EXPECT_EQ(coins(), before + 210);
    EXPECT_FALSE(isOpen(1));
    tap(*chest().btn_nothanks);
    EXPECT_FALSE(shown(game_.ui->popup_Chest));
}

TEST_F(ChestTest, EachChestShufflesEveryBoxOntoItsOwnPlaceAndStartsShut) {
    std::set<std::vector<float>> orders;
    for (int round = 0; round < 4; ++round) {
        openChest();
        // Uses up the keys and opens boxes, so that the next opening has something to reset.
        for (int id : {0, 1, 2}) open(id);
        game_.ui->OpenChest(false);
        openChest();
        EXPECT_EQ(chest().countOpen(), popup_OpenChest::kOpenings);
        EXPECT_FALSE(shown(chest().btn_freekey));
        EXPECT_FALSE(shown(chest().btn_nothanks));
        std::vector<float> order;
        std::set<std::pair<float, float>> places;
        for (int id = 0; id < popup_OpenChest::kBoxes; ++id) {
            EXPECT_FALSE(isOpen(id)) << id;
            Vec3 at = box(id).transform().localPosition();
            places.insert({at.x, at.y});
            // Folds a place into one number, so that the list, in id order, describes the whole
            // shuffle.
            order.push_back(at.x * 1000 + at.y);
        }
        std::set<std::pair<float, float>> expected;
        for (const Vec3& p : chest().listPosItem) expected.insert({p.x, p.y});
        // Two boxes on the same place would leave the set short of a listed place.
        EXPECT_EQ(places, expected);
        orders.insert(order);
        game_.ui->OpenChest(false);
    }
    // A shuffle may repeat by chance, so one difference among the four rounds is enough.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(ChestTest, TheCarIsDrawnFromEveryPictureButTheLastThree) {
    std::set<int> cars;
    for (int i = 0; i < 200; ++i) {
        // The chest is not closed between draws and no frame is run: each call must pick a new car
        // and set both pictures itself.
        game_.ui->OpenChest(true);
        cars.insert(chest().carOpen());
        EXPECT_EQ(chest().sp_car->sprite,
                  game_.ui->listSpriteCar.at(static_cast<size_t>(chest().carOpen())));
        EXPECT_EQ(chest().item_car->sprite, chest().sp_car->sprite);
    }
    std::set<int> expected;
    // With ten pictures, for example, k runs from 0 to 6 and leaves out 7, 8 and 9. The sum is on
    // the left so that a short list gives no cars instead of a negative bound.
    for (int k = 0; k + 3 < static_cast<int>(game_.ui->listSpriteCar.size()); ++k)
        expected.insert(k);
    EXPECT_EQ(cars, expected);
}

TEST_F(ChestTest, AnAdvertisementGivesThreeMoreKeysOncePerChest) {
    openChest();
    const int before = coins();
    for (int id : {0, 1, 2}) open(id);
    ASSERT_TRUE(adsReady());
    tap(*chest().btn_freekey);
    open(3);
    EXPECT_EQ(coins(), before + 60);  // nothing while the advertisement runs
    ASSERT_TRUE(runUntilAdClosed());
    engine_->runFrames(2);
    EXPECT_EQ(chest().countOpen(), 3);
    EXPECT_FALSE(shown(chest().btn_freekey));
    for (int id : {3, 4, 5}) open(id);
    // Boxes 0 to 2 paid 60 and boxes 3 to 5 add 220, so box 3, refused during the advertisement,
    // is paid once.
    EXPECT_EQ(coins(), before + 60 + 50 + 70 + 100);
    EXPECT_FALSE(shown(chest().btn_freekey));
    EXPECT_GT(framesUntil([&] { return shown(chest().btn_nothanks); }, 200), 0);
}

TEST_F(ChestTest, TheThirdKeyEarnedWinOpensTheChestTwoSecondsAfterThePanelAndClosingGoesOn) {
    GameController& gc = *game_.controller;
    store_->setInt(keys::cur_key, 2);
    // The launch came before the store was written, so the running level's count is set to match.
    game_.level->count_key = 2;
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(winByDriving());
    gc.earnKeyInLevel = true;  // a key picked up on the way
    ASSERT_GT(framesUntil([&] { return shown(gc.UI_Win); }, 400), 0);
    // The stored 2 and the key from this level make 3. They stay stored while the chest waits and
    // drop to 0 only once it opens.
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 3);
    EXPECT_FALSE(shown(game_.ui->popup_Chest));
    const int frames = framesUntil([&] { return shown(game_.ui->popup_Chest); }, 400);
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 0);
    EXPECT_EQ(chest().countOpen(), 3);

    for (int id : {0, 1, 2}) open(id);
    ASSERT_GT(framesUntil([&] { return shown(chest().btn_nothanks); }, 200), 0);
    tap(*chest().btn_nothanks);
    EXPECT_FALSE(shown(game_.ui->popup_Chest));
    EXPECT_TRUE(shown(gc.UI_Win));
}

// The player closes the game (or the phone kills it) while the won chest waits to open.
TEST_F(ChestTest, AGameClosedBeforeItsWonChestOpensKeepsTheKeysAndTheNextWinOpensIt) {
    store_->setInt(keys::cur_key, 2);
    launchAttempt();
    GameController* gc = game_.controller;
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(winByDriving());
    gc->earnKeyInLevel = true;
    ASSERT_GT(framesUntil([&] { return shown(gc->UI_Win); }, 400), 0);
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 3);

    launchAttempt();
    // Taken afresh after the relaunch, since the earlier pointer belongs to the game before it.
    gc = game_.controller;
    EXPECT_EQ(game_.level->count_key, 3);
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(winByDriving());
    gc->earnKeyInLevel = true;
    EXPECT_GT(framesUntil([&] { return shown(game_.ui->popup_Chest); }, 600), 0);
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 0);
}

// filled is the number of icons expected to be full, counted from the first. Three keys must show
// as three, not wrap round to none.
struct KeysCase {
    int count_key;
    int filled;
};

// Built on ScreenGame rather than ChestTest, because the key count has to be stored before the
// launch that ChestTest's SetUp would already have made.
class LevelScreenKeys : public ScreenGame, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(LevelScreenKeys, ShowTheKeysGatheredTowardsTheNextChest) {
    store_->setInt(keys::cur_key, GetParam().count_key);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(1);
    const auto& icons = game_.ui->listChestKey;
    ASSERT_EQ(icons.size(), 3u);
    // With two keys, icons 0 and 1 are filled and icon 2 is empty.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(icons[static_cast<size_t>(i)]->sprite,
                  i < GetParam().filled ? "key_filled" : "key_empty")
            << "key " << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, LevelScreenKeys,
                         ::testing::Values(KeysCase{0, 0}, KeysCase{2, 2}, KeysCase{3, 3}),
                         [](const auto& info) {
                             return "keys_" + std::to_string(info.param.count_key);
                         });

}  // namespace
}  // namespace game::testkit
