#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "screens/control_open_item.h"
#include "screens/control_ui.h"
#include "screens/item_picture.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

// Every outfit and house a free gift can be, owned.
constexpr const char* kAllGiftOutfits =
    "0_2,1_2,2_2,3_2,4_2,5_2,6_2,7_2,8_2,9_2,10_2,11_2,12_2,13_2,17_2,18_2,19_2,20_2";
constexpr const char* kAllGiftHouses = "0_2,1_2,2_2,3_2,4_2,5_2,6_2,7_2,8_2,9_2,10_2,11_2";

// The game won at one normal-mode level, two seconds on: the win panel and what follows it.
class GiftGame : public ScreenGame {
  protected:
    // `before_win` is the normal-mode counter, whichever the mode played.
    void winAt(int before_win, int mode = 0) {
        store_->setInt(keys::cur_level, before_win);
        launchAttempt();
        ASSERT_TRUE(adsReady());
        ASSERT_TRUE(startMode(mode));
        ASSERT_TRUE(winByDriving());
        ASSERT_TRUE(engine_->runUntil([&] { return shown(game_.controller->UI_Win); }, 200));
        engine_->runFrames(1);
    }
    GameObject* panel() const { return game_.ui->popup_FreeCar; }
    GameObject& part(const char* name) const {
        Transform* found = panel()->transform().find(name);
        if (!found) throw std::runtime_error(std::string("no gift panel part ") + name);
        return found->gameObject();
    }
    // Frames until the gift has been granted: the box gone, the glow behind the prize.
    bool opened() {
        return engine_->runUntil([&] { return shown(&part("Glow")); }, 300);
    }
};

struct GiftCase {
    const char* name;
    int mode;
    int before_win;
    bool offered;
    bool open_now;
    std::optional<int> outfit;  // the item offered, when the level names it
};

class FreeGift : public GiftGame, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(FreeGift, ListedLevelsOfferAGiftOnTheWinPanel) {
    const GiftCase& c = GetParam();
    winAt(c.before_win, c.mode);
    EXPECT_EQ(shown(panel()), c.offered);
    if (!c.offered) return;
    EXPECT_EQ(shown(&part("btn_open_now")), c.open_now);
    EXPECT_EQ(shown(&part("btn_open_gift")), !c.open_now);
    const int type = game_.ui->type_free_item_receive, id = game_.ui->id_free_item_receive;
    if (c.outfit) {
        EXPECT_EQ(type, 0);
        EXPECT_EQ(id, *c.outfit);
    } else {
        // A drawn gift is never owned and never a themed one.
        EXPECT_TRUE(type == 0 ? id != 0 && (id < 14 || id > 16) && id <= 20 : id > 0 && id < 12)
            << type << "_" << id;
    }
    // What the panel shows is the item offered.
    auto* picture = part("ItemParent/item").getComponent<ItemPicture>();
    EXPECT_EQ(static_cast<int>(picture->kind()), type);
    EXPECT_EQ(picture->id(), id);
    EXPECT_FALSE(shown(&part("btn_tap_close")));
    engine_->runFrames(181);
    EXPECT_TRUE(shown(&part("btn_tap_close")));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FreeGift,
    ::testing::Values(GiftCase{"Level5GivesOutfit1Outright", 0, 4, true, true, 1},
                      GiftCase{"Level10DrawsAGiftForAnAdvertisement", 0, 9, true, false, {}},
                      GiftCase{"AnUnlistedLevelOffersNothing", 0, 10, false, false, {}},
                      // The normal counter stays on a listed level through a second-mode win.
                      GiftCase{"ASecondModeWinOffersNothing", 1, 15, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftGame, AListedLevelPastTheEndOfTheGiftListDrawsAGift) {
    store_->setInt(keys::cur_level, 59);
    launchAttempt();
    game_.ui->lvl_free.push_back(60);  // a remote list naming a twelfth level
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(winByDriving());
    ASSERT_TRUE(engine_->runUntil([&] { return shown(panel()); }, 200));
    EXPECT_TRUE(shown(&part("btn_open_gift")));
}

TEST_F(GiftGame, NoGiftIsOfferedWhenEveryGiftItemIsOwned) {
    store_->setString(keys::my_baby, kAllGiftOutfits);
    store_->setString(keys::my_house, kAllGiftHouses);
    for (int before_win : {4, 9}) {
        SCOPED_TRACE("win at level index " + std::to_string(before_win));
        if (!game_.controller) {
            winAt(before_win);
        } else {
            game_.level->cur_level = before_win;
            game_.controller->ActionNextLevel();
            ASSERT_TRUE(runUntilBuilt());
            ASSERT_TRUE(winByDriving());
            engine_->runFrames(130);
        }
        EXPECT_FALSE(shown(panel()));
    }
    EXPECT_EQ(store_->getString(keys::my_baby, ""), kAllGiftOutfits);
}

TEST_F(GiftGame, OpenNowGrantsTheOutfitChoosesItAndDressesTheBoard) {
    // Half unlocked already: the entry is rewritten where it stands.
    store_->setString(keys::my_baby, "0_2,1_1,5_2");
    winAt(4);
    tap(part("btn_open_now"));
    EXPECT_FALSE(shown(&part("btn_open_now")));
    ASSERT_TRUE(opened());
    EXPECT_FALSE(shown(&part("ske_gift")));
    EXPECT_EQ(game_.level->listMyCar, (std::vector<std::string>{"0_2", "1_2", "5_2"}));
    EXPECT_EQ(store_->getString(keys::my_baby, ""), "0_2,1_2,5_2");
    EXPECT_EQ(store_->getString(keys::my_house, ""), "0_2");
    EXPECT_EQ(game_.level->cur_skin, 1);
    EXPECT_EQ(store_->getInt(keys::cur_skin, -1), 1);
    engine_->runFrames(2);
    GameController& gc = *game_.controller;
    EXPECT_EQ(gc.ske_baby_lobby->animation(), "2");
    EXPECT_EQ(gc.skin, 1);
    // The babies waiting at the board's finishes wear it too.
    for (GameObject* finish : gc.arr_pos_finish) {
        if (!finish->activeSelf()) continue;
        auto* baby =
            finish->transform().child(0)->gameObject().getComponent<platform::SkeletonAnimation>();
        ASSERT_NE(baby, nullptr);
        EXPECT_EQ(baby->animation(), "2");
    }

    engine_->runFrames(180);
    tap(part("btn_tap_close"));
    EXPECT_FALSE(shown(panel()));
}

TEST_F(GiftGame, ClosingThePanelWhileThePrizeIsInTheAirStillGrantsIt) {
    winAt(4);
    tap(part("btn_open_now"));
    game_.ui->HideFreeCar();
    EXPECT_EQ(store_->getString(keys::my_baby, ""), "0_2,1_2");
    EXPECT_EQ(store_->getInt(keys::cur_skin, -1), 1);
}

// The same win may offer a gift and open a chest: the gift comes first and the chest waits
// for it to be closed, so neither panel covers the other.
TEST_F(GiftGame, AChestWonWithAGiftOpensOnceTheGiftPanelIsClosed) {
    store_->setInt(keys::cur_level, 4);
    launchAttempt();
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(startMode(0));
    game_.level->count_key = 2;
    ASSERT_TRUE(winByDriving());
    game_.controller->earnKeyInLevel = true;  // the third key, picked up on the way
    ASSERT_TRUE(engine_->runUntil([&] { return shown(panel()); }, 200));
    GameObject* chest = game_.ui->popup_Chest;
    engine_->runFrames(4 * 60);  // past the chest's two seconds and the tap-to-close's three
    EXPECT_FALSE(shown(chest));
    ASSERT_TRUE(shown(&part("btn_tap_close")));

    tap(part("btn_tap_close"));
    EXPECT_FALSE(shown(panel()));
    EXPECT_TRUE(engine_->runUntil([&] { return shown(chest); }, 10));
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 0);
}

struct AdCase {
    const char* name;
    platform::ScriptedShow::Outcome outcome;
    bool granted;
};

class GiftByAdvertisement : public GiftGame, public ::testing::WithParamInterface<AdCase> {};

TEST_P(GiftByAdvertisement, TheDrawnGiftIsGrantedOnlyForACompletedAdvertisement) {
    winAt(9);
    const int type = game_.ui->type_free_item_receive, id = game_.ui->id_free_item_receive;
    const std::string code = std::to_string(id) + "_2";
    network().scriptShow(platform::AdFormat::Rewarded, {GetParam().outcome, 0.5, {}});
    tap(part("btn_open_gift"));
    EXPECT_FALSE(shown(&part("btn_open_gift")));
    ASSERT_TRUE(runUntilAdClosed());
    engine_->runFrames(120);
    EXPECT_EQ(shown(&part("Glow")), GetParam().granted);
    const auto& list = type == 0 ? game_.level->listMyCar : game_.level->listMyHouse;
    EXPECT_EQ(std::count(list.begin(), list.end(), code), GetParam().granted ? 1 : 0);
    const std::string stored =
        store_->getString(type == 0 ? keys::my_baby : keys::my_house, keys::my_items_absent);
    EXPECT_EQ(stored, GetParam().granted ? "0_2," + code : "0_2");
    // Either way the panel can be closed once its close prompt is up.
    ASSERT_TRUE(engine_->runUntil([&] { return shown(&part("btn_tap_close")); }, 200));
    tap(part("btn_tap_close"));
    EXPECT_FALSE(shown(panel()));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GiftByAdvertisement,
    ::testing::Values(AdCase{"Completed", platform::ScriptedShow::Outcome::Completed, true},
                      AdCase{"ClosedEarly", platform::ScriptedShow::Outcome::ClosedEarly, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testkit
