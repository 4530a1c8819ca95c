/*
 * Plays the shop from stored state to stored state: a case writes lists, coins or counts into the
 * store, launches the game with open(), acts by taps or direct shop calls, then checks the owned
 * lists, the widgets and the store together. Owned items are strings of the form id_count, where
 * "3_1" is outfit 3 after one advertisement and "3_2" is the item unlocked. Table cases end each
 * round with reinstall(), so nothing from one row reaches the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/common.h"
#include "core/item_codes.h"
#include "core/store_keys.h"
#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/ads/ad_types.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "screens/change_skin_parent.h"
#include "screens/control_open_item.h"
#include "screens/control_shop.h"
#include "screens/control_ui.h"
#include "screens/level_locks.h"
#include "screens/message_box.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

using Names = std::vector<std::string>;

// Holds the open shop and reads its items the way a player sees them: count text, background
// sprite and advertisement cover. shop_ points into the running game, so it is valid only from
// open() or reopen() until that game is dropped.
class ShopTest : public ScreenGame {
  protected:
    // The game with these owned lists stored, the shop open on the outfits.
    void open(const std::string& outfits = "0_2", const std::string& houses = "0_2") {
        // The lists go into the store before the launch, because the game takes its owned items
        // from there. Whatever the store held under these two keys is overwritten, which is why a
        // restart test has to call reopen() instead.
        store_->setString(keys::my_baby, outfits);
        store_->setString(keys::my_house, houses);
        reopen();
    }
    // The game started again on what the store holds, the shop open on the outfits.
    void reopen() {
        launchAttempt();
        // A fatal assertion returns from this helper only; the test that called it carries on with
        // its next line.
        ASSERT_TRUE(adsReady());
        game_.ui->OpenSkin(true);
        shop_ = Control_shop::Instance;
        ASSERT_NE(shop_, nullptr);
    }
    GameObject& item(ItemKind kind, int id) const {
        GameObject* found =
            kind == ItemKind::Outfit ? shop_->FindBabyWithID(id) : shop_->FindHouseWithID(id);
        // Throwing ends the test at once, where a null item would be dereferenced by the helpers
        // below.
        if (!found) throw std::runtime_error("no shop item " + std::to_string(id));
        return *found;
    }
    std::string count(ItemKind kind, int id) const {
        return item(kind, id)
            .transform()
            .find("txt_count")
            ->gameObject()
            .getComponent<platform::Text>()
            ->text;
    }
    std::string background(ItemKind kind, int id) const {
        return item(kind, id).getComponent<platform::Image>()->sprite;
    }
    bool adCovered(ItemKind kind, int id) const {
        // The advertisement cover is found by position, as the item's first child, so reordering
        // the item's children breaks this check.
        return item(kind, id).transform().child(0)->gameObject().activeSelf();
    }
    // Touches an item and lets the rewarded advertisement it asks for run to its end.
    void touchAndWatch(ItemKind kind, int id) {
        // The advertisement must be loaded before the tap, since the next line expects it on
        // screen as soon as the tap is done.
        ASSERT_TRUE(rewardedReady());
        tap(item(kind, id));
        ASSERT_EQ(network().showing(), platform::AdFormat::Rewarded);
        ASSERT_TRUE(runUntilAdClosed());
    }
    // Returns the game's own list, not a copy: later unlocks show through the reference, and it
    // must not be kept past the end of the game.
    const std::vector<std::string>& owned(ItemKind kind) const {
        return game_.level->ownedList(kind);
    }
    // Frames until a rewarded advertisement not shown yet is loaded.
    bool rewardedReady() {
        // Gives up after 300 frames and returns false. The singleton and its rewardedAd are looked
        // up anew on each check, as either may still be null early on.
        return engine_->runUntil(
            [] {
                Advertisements* ads = Advertisements::Instance();
                return ads && ads->rewardedAd && ads->rewardedAd->canShow();
            },
            300);
    }
    // A new install for the next case of a table.
    void reinstall() {
        // The old game goes first, then the fixture is set up again. shop_ still points into the
        // old game afterwards, so open() has to run before it is used.
        assembly_.reset();
        SetUp();
    }
    static platform::ScriptedShow closedEarly() {
        return {platform::ScriptedShow::Outcome::ClosedEarly, 1, ""};
    }

    Control_shop* shop_ = nullptr;
};

TEST_F(ShopTest, TheOutfitButtonOpensTheShopOverTheBoardAndItsCloseButtonPutsItAway) {
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    tap(screen("ob_GUI/bottom_bar/Btn_changeskin"));
    shop_ = Control_shop::Instance;
    ASSERT_NE(shop_, nullptr);
    EXPECT_TRUE(shown(game_.ui->popup_Skin));
    EXPECT_TRUE(game_.ui->is_Open_tab);
    // A fresh install owns outfit 0 and house 0, both chosen.
    EXPECT_EQ(owned(ItemKind::Outfit), Names{"0_2"});
    EXPECT_EQ(owned(ItemKind::House), Names{"0_2"});
    // Item 0 of each kind is complete and chosen, item 1 is untouched; together they show both
    // backgrounds and both states of the cover.
    for (ItemKind kind : {ItemKind::Outfit, ItemKind::House}) {
        EXPECT_EQ(count(kind, 0), "2/2");
        EXPECT_EQ(background(kind, 0), shop_->sf_item_select);
        EXPECT_FALSE(adCovered(kind, 0));
        EXPECT_EQ(count(kind, 1), "0/2");
        EXPECT_EQ(background(kind, 1), shop_->sf_item);
        EXPECT_TRUE(adCovered(kind, 1));
    }
    EXPECT_EQ(
        screen("popup_Skin/card/money/txt_cur_coin_shop").getComponent<platform::Text>()->text,
        "0");
    // The price of the first random unlock, with nothing bought yet.
    EXPECT_EQ(shop_->txt_cost->text, "500");

    tap(screen("popup_Skin/card/btn_close"));
    EXPECT_FALSE(shown(game_.ui->popup_Skin));
    EXPECT_FALSE(game_.ui->is_Open_tab);
}

TEST_F(ShopTest, TwoAdvertisementsUnlockAnItemInItsOwnEntryChooseItAndPresentIt) {
    struct Case {
        ItemKind kind;
        int id;
        const char* key;
        std::string_view chosen_key;
    };
    for (const Case& c : {Case{ItemKind::Outfit, 3, "Pip_vale_my_baby", keys::cur_skin},
                          Case{ItemKind::House, 4, "Pip_vale_my_house", keys::cur_house}}) {
        SCOPED_TRACE(c.key);
        // Item 5 is already owned, so the new entry has to be appended behind it and leave it
        // unchanged.
        open("0_2,5_2", "0_2,5_2");
        // A marker no item uses: if it is still -1 after the first advertisement, no item was
        // presented.
        game_.ui->id_free_item_receive = -1;
        // The kind's number is also its tab's number. The item's tab must be open for the tap to
        // reach it.
        shop_->onTouchTitle(static_cast<int>(c.kind));
        touchAndWatch(c.kind, c.id);
        // One advertisement of two: outfit 3 gives the list 0_2, 5_2, 3_1 and the text "1/2". The
        // item stays covered, unchosen and unpresented.
        EXPECT_EQ(owned(c.kind), (Names{"0_2", "5_2", std::to_string(c.id) + "_1"}));
        EXPECT_EQ(store_->getString(c.key, ""), "0_2,5_2," + std::to_string(c.id) + "_1");
        EXPECT_EQ(count(c.kind, c.id), "1/2");
        EXPECT_TRUE(adCovered(c.kind, c.id));
        EXPECT_EQ(store_->getInt(c.chosen_key, 0), 0);
        EXPECT_EQ(game_.ui->id_free_item_receive, -1);
        EXPECT_FALSE(shown(game_.ui->popup_FreeCar));

        touchAndWatch(c.kind, c.id);
        // The second advertisement raises the same entry from 3_1 to 3_2 instead of adding
        // another, and only now is the item chosen and shown in the gift panel.
        EXPECT_EQ(owned(c.kind), (Names{"0_2", "5_2", std::to_string(c.id) + "_2"}));
        EXPECT_EQ(store_->getString(c.key, ""), "0_2,5_2," + std::to_string(c.id) + "_2");
        EXPECT_EQ(count(c.kind, c.id), "2/2");
        EXPECT_FALSE(adCovered(c.kind, c.id));
        EXPECT_EQ(background(c.kind, c.id), shop_->sf_item_select);
        // The default is -1 here, so a key that was never written cannot pass for a chosen item.
        EXPECT_EQ(store_->getInt(c.chosen_key, -1), c.id);
        EXPECT_TRUE(shown(game_.ui->popup_FreeCar));
        ASSERT_NE(Control_openItem::Instant, nullptr);
        EXPECT_TRUE(shown(Control_openItem::Instant->btn_open_now));
        EXPECT_FALSE(shown(Control_openItem::Instant->btn_open_gift));
        EXPECT_EQ(game_.ui->type_free_item_receive, static_cast<int>(c.kind));
        EXPECT_EQ(game_.ui->id_free_item_receive, c.id);
        reinstall();
    }
}

// Covers both starting points: outfit 3 is half unlocked and must stay at 3_1, outfit 6 is not
// listed and must not gain an entry.
TEST_F(ShopTest, AnAdvertisementClosedBeforeItsEndGrantsNothing) {
    open("0_2,3_1");
    game_.ui->id_free_item_receive = -1;
    ASSERT_TRUE(rewardedReady());
    network().scriptShow(platform::AdFormat::Rewarded, {closedEarly()});
    tap(item(ItemKind::Outfit, 3));
    ASSERT_TRUE(runUntilAdClosed());
    // The first show used up the loaded advertisement, so another has to load, and the early close
    // is scripted again for it.
    ASSERT_TRUE(rewardedReady());
    network().scriptShow(platform::AdFormat::Rewarded, {closedEarly()});
    tap(item(ItemKind::Outfit, 6));
    ASSERT_TRUE(runUntilAdClosed());
    EXPECT_EQ(owned(ItemKind::Outfit), (Names{"0_2", "3_1"}));
    EXPECT_EQ(store_->getString(keys::my_baby, ""), "0_2,3_1");
    EXPECT_EQ(game_.level->cur_skin, 0);
    EXPECT_EQ(game_.ui->id_free_item_receive, -1);
    EXPECT_FALSE(shown(game_.ui->popup_FreeCar));
}

// Each row chooses one item directly and checks four things that must agree: the stored choice,
// the stored partner of the other kind, the skin_parent name and the skeleton data worn by the
// parents on the board.
TEST_F(ShopTest, ChoosingAnOwnedItemPairsThemedFamiliesAndOtherwiseAnOwnedPlainPartner) {
    struct Case {
        ItemKind kind;
        int id;
        std::string skin_parent;
        std::vector<int> partners;  // what the other kind may become
        size_t parent_data;         // the skeleton data the parents wear
    };
    const Case cases[] = {
        // House 13 is chosen with outfit 15 although it is not owned.
        {ItemKind::Outfit, 15, "NOEL", {13}, 1},
        {ItemKind::Outfit, 14, "HALO", {12}, 0},
        {ItemKind::House, 14, "NEWY", {16}, 2},
        // A plain item draws its partner from the owned plain ones, never a themed one.
        {ItemKind::Outfit, 2, "", {0, 5}, 3},
        {ItemKind::House, 5, "", {0, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id));
        // The lists mix plain and themed items. For outfit 2 the owned houses are 0, 5, 12 and 14,
        // of which 12 and 14 belong to themes, leaving 0 or 5 as partner.
        open("0_2,2_2,14_2,15_2,16_1", "0_2,5_2,12_2,14_2");
        // Starts from a theme name, so a plain choice has to clear it to the empty string rather
        // than just leave it alone.
        common::skin_parent = "HALO";
        if (c.kind == ItemKind::Outfit)
            shop_->ChoseIdCar(c.id);
        else
            shop_->ChoseIdHouse(c.id);
        // An item that is fully owned is chosen without an advertisement.
        EXPECT_FALSE(network().showing());
        EXPECT_EQ(common::skin_parent, c.skin_parent);
        int chosen =
            store_->getInt(c.kind == ItemKind::Outfit ? keys::cur_skin : keys::cur_house, -1);
        int partner =
            store_->getInt(c.kind == ItemKind::Outfit ? keys::cur_house : keys::cur_skin, -1);
        EXPECT_EQ(chosen, c.id);
        // A plain choice may end with either of two partners, so the check is membership in the
        // list and not one fixed id.
        EXPECT_NE(std::find(c.partners.begin(), c.partners.end(), partner), c.partners.end())
            << partner;
        // cur_skin is the outfit in both cases: the chosen id when an outfit was picked, the
        // partner when a house was.
        EXPECT_EQ(game_.level->cur_skin, c.kind == ItemKind::Outfit ? c.id : partner);
        std::vector<const changeSkinParent*> parents;
        for (GameObject* car : game_.controller->arr_pos_car)
            for (changeSkinParent* p : car->getComponentsInChildren<changeSkinParent>(true))
                parents.push_back(p);
        // Without this the loop below would pass on an empty list and prove nothing.
        ASSERT_FALSE(parents.empty());
        for (const changeSkinParent* p : parents)
            EXPECT_EQ(p->ske->skeleton_data, p->list_asset.at(c.parent_data));
        reinstall();
    }
}

TEST_F(ShopTest, ARandomUnlockIsPaidOnlyWithEnoughCoinsAndDrawsAnItemNotYetListed) {
    // One coin below the price of 500, the closest amount that must still be refused.
    store_->setInt(keys::coin, 499);
    open("0_2,3_1");
    tap(*shop_->btnUnlockRandom);
    EXPECT_TRUE(shown(shop_->popup_not_enough_coin));
    EXPECT_EQ(game_.level->cur_coin, 499);
    EXPECT_EQ(game_.level->num_buy, 0);
    EXPECT_EQ(owned(ItemKind::Outfit), (Names{"0_2", "3_1"}));
    // The refusal panel brings up a medium rectangle advertisement, and the banner must be gone
    // while it shows. Loading takes frames, hence the wait.
    ASSERT_TRUE(engine_->runUntil(
        [&] { return network().viewShowing(platform::AdFormat::MediumRectangle); }, 300));
    EXPECT_FALSE(network().viewShowing(platform::AdFormat::Banner));
    tap(screen("popup_Skin/popup_not_enough_coin/card/btn_close"));
    EXPECT_FALSE(shown(shop_->popup_not_enough_coin));
    // The rectangle is checked after two more frames, not straight after the tap that closes its
    // panel.
    engine_->runFrames(2);
    EXPECT_FALSE(network().viewShowing(platform::AdFormat::MediumRectangle));

    // 499 + 1 = 500, exactly the price, so the purchase leaves 0 coins.
    game_.level->updateCoin(1);
    tap(*shop_->btnUnlockRandom);
    EXPECT_EQ(game_.level->cur_coin, 0);
    EXPECT_EQ(store_->getInt(keys::coin, -1), 0);
    EXPECT_EQ(store_->getInt(keys::count_buy, -1), 1);
    ASSERT_EQ(owned(ItemKind::Outfit).size(), 3u);
    const std::string drawn = owned(ItemKind::Outfit)[2];
    // stoi stops at the underscore, so "4_2" gives 4.
    const int id = std::stoi(drawn);
    // Outfits 0 and 3 are already listed, 3 only half unlocked, and neither may be drawn; that
    // leaves 1, 2, 4, 5 and 6.
    EXPECT_TRUE(id >= 1 && id <= 6 && id != 3) << drawn;
    // A bought item is complete at once, with a count of 2 and no advertisement left to watch.
    EXPECT_EQ(drawn, std::to_string(id) + "_2");
    EXPECT_EQ(store_->getInt(keys::cur_skin, -1), id);
    EXPECT_EQ(background(ItemKind::Outfit, id), shop_->sf_item_select);
    // One purchase does not raise the price yet; the second one does, as the price test below
    // shows.
    EXPECT_EQ(shop_->txt_cost->text, "500");
}

// Each write of a purchase is committed on its own; a game killed after any of them must
// not have taken the coins without saving the item.
TEST_F(ShopTest, ARandomUnlockSavesItsItemBeforeItTakesTheCoins) {
    store_->setInt(keys::coin, 600);
    open();
    std::vector<std::pair<std::string, std::string>> commits;
    // Records each committed write as text in the order it happens, numbers and strings alike, so
    // the positions in the list can be compared.
    store_->setSetHandler([&](std::string_view key,
                              const std::variant<std::int32_t, std::string_view>& value,
                              platform::KeyValueStore::SetPhase phase) {
        if (phase != platform::KeyValueStore::SetPhase::Committed) return;
        const auto* integer = std::get_if<std::int32_t>(&value);
        commits.emplace_back(key, integer ? std::to_string(*integer)
                                          : std::string(std::get<std::string_view>(value)));
    });
    tap(*shop_->btnUnlockRandom);
    // The handler refers to the local list, so it is removed before that list goes; it also keeps
    // the later checks out of the record.
    store_->setSetHandler({});
    ASSERT_EQ(owned(ItemKind::Outfit).size(), 2u);
    const std::string list = writeItemList(owned(ItemKind::Outfit));
    auto at = [&](std::string_view key, const std::string& value) {
        // Looks for key and value together. A write that never happened fails here and yields the
        // position past the end.
        auto found = std::find(commits.begin(), commits.end(),
                               std::pair<std::string, std::string>(key, value));
        EXPECT_NE(found, commits.end()) << key << " = " << value;
        return found - commits.begin();
    };
    // With 600 coins and a price of 500 the writes must come in this order: the item list, the
    // coins as 100, the count as 1. A game killed between the first two leaves the player with the
    // item and the coins.
    EXPECT_LT(at(keys::my_baby, list), at(keys::coin, "100"));
    EXPECT_LT(at(keys::coin, "100"), at(keys::count_buy, "1"));
}

TEST_F(ShopTest, TheRandomUnlockPriceRisesWithEachBoughtAndStaysAtTheTopPastTheTable) {
    // Pairs of unlocks already bought and the price of the next one. The price is 10000 at 17 and
    // stays there for 18 and 40, so a count beyond the table must not read past its end.
    for (auto [bought, price] : {std::pair{0, "500"},
                                 {2, "1000"},
                                 {6, "5000"},
                                 {17, "10000"},
                                 {18, "10000"},
                                 {40, "10000"}}) {
        SCOPED_TRACE(bought);
        // Stored after the previous round's reinstall() and before open(), so the launched game
        // starts with this count.
        store_->setInt(keys::count_buy, bought);
        open();
        EXPECT_EQ(shop_->txt_cost->text, price);
        // The label and the price the game works out must agree, or the player would be shown one
        // amount and charged another.
        EXPECT_EQ(game_.ui->priceOfNextUnlock(), std::stoi(price));
        reinstall();
    }
}

TEST_F(ShopTest, ABoughtUnlockCountsOnFromAStoredCountOutOfRange) {
    // A stored -5 counts as none bought: the price is 500, 20000 becomes 19500 and the count
    // becomes 1. The largest 32-bit value pays the top price of 10000 and stays where it is, since
    // adding one would overflow.
    for (auto [stored, counted] : {std::pair{-5, 1}, {2147483647, 2147483647}}) {
        SCOPED_TRACE(stored);
        store_->setInt(keys::coin, 20000);
        store_->setInt(keys::count_buy, stored);
        open();
        tap(*shop_->btnUnlockRandom);
        EXPECT_EQ(game_.level->cur_coin, stored < 0 ? 19500 : 10000);
        EXPECT_EQ(game_.level->num_buy, counted);
        EXPECT_EQ(store_->getInt(keys::count_buy, 0), counted);
        reinstall();
    }
}

TEST_F(ShopTest, ARandomUnlockWithNothingLeftToDrawChargesNothingAndSaysSo) {
    store_->setInt(keys::coin, 5000);
    // All of the outfits 0 to 6 are listed. Being listed is enough to keep an item out of the
    // draw, even at 1_1 or 5_0.
    open("0_2,1_1,2_2,3_2,4_2,5_0,6_2", "0_2");
    tap(*shop_->btnUnlockRandom);
    EXPECT_EQ(game_.level->cur_coin, 5000);
    EXPECT_EQ(game_.level->num_buy, 0);
    EXPECT_EQ(owned(ItemKind::Outfit).size(), 7u);
    ASSERT_NE(MessageBox::Instance(), nullptr);
    EXPECT_TRUE(MessageBox::Instance()->gameObject().activeSelf());
    EXPECT_EQ(MessageBox::Instance()->lb_content->text, Control_shop::kNothingLeftToDraw);
    // The house tab still has its own draw.
    shop_->onTouchTitle(1);
    // Only house 0 is owned, so this draw succeeds. The failed one did not raise the count, so the
    // price is still 500 and 5000 becomes 4500.
    tap(*shop_->btnUnlockRandom);
    EXPECT_EQ(game_.level->cur_coin, 4500);
    EXPECT_EQ(owned(ItemKind::House).size(), 2u);
}

TEST_F(ShopTest, ALockedItemTakesNoTouchUntilItsLevel) {
    open();
    auto& lock = *item(ItemKind::Outfit, 8).getComponent<NoticeOpenWithLvl>();
    // The rest of the test means something only if the outfit really waits for a level.
    ASSERT_GT(lock.level_open, 0);
    shop_->ChoseIdCar(8);
    // Runs one frame after the choice, so an advertisement it had asked for would have its chance
    // to appear before the check.
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_FALSE(network().showing());
    // Reaching the level exactly is enough. The outfit is still not owned, so the same call now
    // leads to a rewarded advertisement.
    game_.level->cur_level = lock.level_open;
    shop_->ChoseIdCar(8);
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_EQ(network().showing(), platform::AdFormat::Rewarded);
}

TEST_F(ShopTest, MoreCoinsPaysAHundredAfterACompletedAdvertisement) {
    open();
    tap(*shop_->Btn_MoreCoin);
    // Nothing is paid while the advertisement is still running; the 100 coins come after it
    // closes, in the count and on the shop's label alike.
    EXPECT_EQ(game_.level->cur_coin, 0);
    ASSERT_TRUE(runUntilAdClosed());
    EXPECT_EQ(game_.level->cur_coin, 100);
    EXPECT_EQ(
        screen("popup_Skin/card/money/txt_cur_coin_shop").getComponent<platform::Text>()->text,
        "100");
}

TEST_F(ShopTest, TheGridScrollsByDragAndWheelAndATabOpensAtItsTop) {
    open();
    GameObject& view = screen("popup_Skin/card/Ob_baby/scroll");
    GameObject& content = *view.getComponent<platform::ScrollView>()->content;
    // The position before any scrolling, against which the later ones are measured.
    const float top = content.transform().localPosition().y;
    // A drag that starts on an item scrolls instead of choosing it.
    Vec2 from = touchPointOf(item(ItemKind::Outfit, 4));
    finger_->push({true, from, platform::TouchPhase::Began});
    // Five moves of 40 pixels, 200 in all. Touch positions count from the bottom, so the finger
    // goes up and the content with it.
    for (int k = 1; k <= 5; ++k)
        finger_->push({true, {from.x, from.y + 40.0f * k}, platform::TouchPhase::Moved});
    finger_->push({true, {from.x, from.y + 200}, platform::TouchPhase::Ended});
    ASSERT_TRUE(engine_->runUntil([&] { return finger_->pending() == 0; }, 20));
    const float dragged = content.transform().localPosition().y;
    EXPECT_GT(dragged, top + 50);
    // A drag taken for a tap on outfit 4 would have asked for an advertisement.
    EXPECT_FALSE(network().showing());

    engine_->input().setWheel({touchPointOf(view), 1});
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    // A positive wheel value moves the content back towards the top, by one step for each unit.
    EXPECT_FLOAT_EQ(content.transform().localPosition().y,
                    dragged - platform::UiSystem::kWheelStep);
    // Far past the end, the last row stays in view.
    engine_->input().setWheel({touchPointOf(view), -100});
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    const float bottom = content.transform().localPosition().y;
    EXPECT_LT(bottom, top + 7 * 180);

    shop_->onTouchTitle(1);
    shop_->onTouchTitle(0);
    // Leaving the tab and coming back returns the grid to its top, wherever it was scrolled to.
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, top);
    EXPECT_FALSE(shown(shop_->notice_btn_house));
}

TEST_F(ShopTest, AHalfUnlockedItemIsRewrittenInItsOwnPlaceAmongTheOthers) {
    struct Case {
        ItemKind kind;
        const char* key;
    };
    for (const Case& c :
         {Case{ItemKind::Outfit, "Pip_vale_my_baby"}, Case{ItemKind::House, "Pip_vale_my_house"}}) {
        SCOPED_TRACE(c.key);
        // Item 4 stands between two others, so an entry removed and appended again would show up
        // as a changed order.
        open("0_2,4_1,2_2", "0_2,4_1,2_2");
        shop_->onTouchTitle(static_cast<int>(c.kind));
        touchAndWatch(c.kind, 4);
        EXPECT_EQ(owned(c.kind), (Names{"0_2", "4_2", "2_2"}));
        EXPECT_EQ(store_->getString(c.key, ""), "0_2,4_2,2_2");
        // Another owned item is chosen without an advertisement (the gift panel is up over
        // the shop, so this goes straight to the shop).
        if (c.kind == ItemKind::Outfit)
            shop_->ChoseIdCar(2);
        else
            shop_->ChoseIdHouse(2);
        engine_->runFrame(platform::Engine::kHeadlessFrameTime);
        EXPECT_FALSE(network().showing());
        // Choosing item 2 has to take the selected background away from item 4, which its second
        // advertisement had just chosen.
        EXPECT_EQ(background(c.kind, 2), shop_->sf_item_select);
        EXPECT_EQ(background(c.kind, 4), shop_->sf_item);
        reinstall();
    }
}

TEST_F(ShopTest, WhatTheShopGaveIsStillThereAfterARestart) {
    store_->setInt(keys::coin, 600);
    open();
    // One advertisement only, so outfit 5 is saved half unlocked; the restart must keep unfinished
    // progress too.
    touchAndWatch(ItemKind::Outfit, 5);
    shop_->onTouchTitle(1);
    tap(*shop_->btnUnlockRandom);
    ASSERT_EQ(owned(ItemKind::House).size(), 2u);
    // Copies, because the lists returned by owned() go with the game that is dropped below.
    const Names outfits = owned(ItemKind::Outfit), houses = owned(ItemKind::House);
    const int house = game_.level->cur_house;

    // Drops the game without setting the fixture up again, so the store is kept. reopen() then
    // launches on what was saved, where open() would overwrite the lists.
    assembly_.reset();
    reopen();
    EXPECT_EQ(owned(ItemKind::Outfit), outfits);
    EXPECT_EQ(owned(ItemKind::House), houses);
    EXPECT_EQ(game_.level->cur_house, house);
    // 600 coins less 500 for the house; the advertisement for the outfit cost none.
    EXPECT_EQ(game_.level->cur_coin, 100);
    EXPECT_EQ(game_.level->num_buy, 1);
    EXPECT_EQ(count(ItemKind::Outfit, 5), "1/2");
    EXPECT_EQ(count(ItemKind::House, house), "2/2");
    EXPECT_EQ(background(ItemKind::House, house), shop_->sf_item_select);
    EXPECT_EQ(shop_->txt_cost->text, "500");
}

TEST_F(ShopTest, TheBoardTakesNoDrawingWhileTheShopIsOpen) {
    store_->setInt(keys::cur_level, 1);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    EXPECT_FALSE(game_.ui->is_Open_tab);
    const BoardPoint car = cell("20_3");
    // A touch on the car followed by two moves away from it. It is not lifted, so the route can be
    // read while the drawing is still going on.
    auto drag = [&] {
        touch(car, platform::TouchPhase::Began);
        touch({car.x, car.z + 0.3f}, platform::TouchPhase::Moved);
        touch({car.x, car.z + 0.6f}, platform::TouchPhase::Moved);
    };
    tap(screen("ob_GUI/bottom_bar/Btn_changeskin"));
    ASSERT_TRUE(shown(game_.ui->popup_Skin));
    // A reference to the first finger's route, so both checks below read its current content.
    const auto& route = drawline::Instants->multi_fingerPositions[0];
    drag();
    EXPECT_TRUE(route.empty());
    tap(screen("popup_Skin/card/btn_close"));
    drag();
    // The same gesture draws once the shop is closed, which shows that the open shop was what
    // stopped it the first time.
    EXPECT_FALSE(route.empty());
}

TEST_F(ShopTest, TheLobbysOutfitButtonOpensTheShop) {
    launchAttempt();
    EXPECT_FALSE(game_.ui->is_Open_tab);
    EXPECT_FALSE(shown(game_.ui->popup_Skin));
    tap(screen("UI_lobby/Btn_changeskin"));
    EXPECT_TRUE(shown(game_.ui->popup_Skin));
    EXPECT_TRUE(game_.ui->is_Open_tab);
}

TEST_F(ShopTest, TheBackKeyPutsAwayTheShopsPanelThenTheShopBeforeTheScreenBelow) {
    for (bool in_level : {false, true}) {
        SCOPED_TRACE(in_level ? "over a level" : "over the lobby");
        open();
        // Fetched inside the loop, since each round runs a new game with its own controller.
        GameController* gc = game_.controller;
        if (in_level) {
            ASSERT_TRUE(startMode(0));
            game_.ui->OpenSkin(true);
        }
        // No coins are stored, so the tap opens the panel that says there are too few.
        tap(*shop_->btnUnlockRandom);
        ASSERT_TRUE(shown(shop_->popup_not_enough_coin));
        // Waits for the rectangle to be up; otherwise its absence after the back key would prove
        // nothing.
        ASSERT_TRUE(engine_->runUntil(
            [&] { return network().viewShowing(platform::AdFormat::MediumRectangle); }, 300));

        // Each press takes away one layer: first the panel with its advertisement, then the shop.
        EXPECT_FALSE(gc->PressBack());
        engine_->runFrames(2);
        EXPECT_FALSE(shown(shop_->popup_not_enough_coin));
        EXPECT_FALSE(network().viewShowing(platform::AdFormat::MediumRectangle));
        EXPECT_TRUE(shown(game_.ui->popup_Skin));

        EXPECT_FALSE(gc->PressBack());
        EXPECT_FALSE(shown(game_.ui->popup_Skin));
        EXPECT_FALSE(game_.ui->is_Open_tab);
        // The lobby is active only when the shop was opened from it, so the second press must not
        // have gone on to leave the level.
        EXPECT_EQ(gc->UI_lobby->activeSelf(), !in_level);
        reinstall();
    }
}

}  // namespace
}  // namespace game::testkit
