/*
 * Plays the game screen up to the window that offers two items for a rewarded advertisement, then
 * checks what is offered, granted and stored. Tests write their ownership strings to the store
 * before the launch, so the game starts with them. From there control passes through taps and
 * engine frames, and results are read from the window, the store and the live level. The tab flag
 * is checked beside the window, because the two must open and close together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/item_picture.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

// The reward suggestion as it opens with the first normal-mode load at level index 4.
class Suggestion : public ScreenGame {
  protected:
    // Store entries for owned items must be written before this call, since it launches the game.
    // A failed ASSERT here leaves only this helper, not the calling test.
    void openAtLevel4() {
        store_->setInt(keys::cur_level, 4);
        launchAttempt();
        ASSERT_TRUE(adsReady());
        ASSERT_TRUE(startMode(0));
        ASSERT_TRUE(shown(window()));
    }
    GameObject* window() const { return game_.level->SuggestItem; }
    // Closed and opened again, as the next due load would.
    void reopen() {
        window()->setActive(false);
        window()->setActive(true);
    }
    // Gives the live component on card 0 or 1, not a copy, so a test that needs the kind or id
    // after the window closes reads them first.
    const ItemPicture& offer(int n) const {
        const std::string path = "SuggestItem/card/item_" + std::to_string(n);
        return *screen(path).getComponentInChildren<ItemPicture>(true);
    }
    bool tabOpen() const { return game_.ui->is_Open_tab; }
};

// Entries have the form id_state, where 2 is owned and 1 half unlocked. That leaves 16 outfits (0,
// 3 to 13, 17 to 20) and 9 houses (1, 2, 4 to 10) that may appear.
TEST_F(Suggestion, OffersTwoDifferentItemsNotOwnedNeverOutfit1OrAThemedOne) {
    // 2 and house 3 are owned; 5 and house 4 are half unlocked and still on offer.
    store_->setString(keys::my_baby, "0_1,2_2,5_1");
    store_->setString(keys::my_house, "0_2,3_2,4_1");
    openAtLevel4();
    std::set<int> outfits, houses;
    // The offer varies between openings, so 60 of them give both kinds, and the half-unlocked ids
    // checked at the end, room to turn up.
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("opening " + std::to_string(round));
        if (round > 0) reopen();
        ASSERT_TRUE(shown(window()));
        EXPECT_TRUE(tabOpen());
        const ItemPicture &a = offer(0), &b = offer(1);
        // One opening offers a single kind. The ids are comparable only because of this, as outfit
        // 5 and house 5 are different items.
        ASSERT_EQ(a.kind(), b.kind());
        EXPECT_NE(a.id(), b.id());
        for (const ItemPicture* p : {&a, &b}) {
            const int id = p->id();
            if (p->kind() == ItemKind::Outfit) {
                outfits.insert(id);
                EXPECT_TRUE(id >= 0 && id <= 20 && id != 1 && id != 2 && (id < 14 || id > 16))
                    << "outfit " << id;
            } else {
                houses.insert(id);
                EXPECT_TRUE(id >= 0 && id <= 10 && id != 0 && id != 3) << "house " << id;
            }
        }
    }
    // Both kinds come up, and the half-unlocked items among them.
    EXPECT_TRUE(outfits.count(5) && outfits.count(0));
    EXPECT_TRUE(houses.count(4));
}

// With 1 and 14 to 16 never offered, only outfit 20 is left, and only house 10. Neither kind can
// fill two cards.
TEST_F(Suggestion, FewerThanTwoItemsLeftOfEitherKindShowsNothingAndFreesTheBoard) {
    // One outfit and one house left to offer.
    store_->setString(keys::my_baby,
                      "0_2,2_2,3_2,4_2,5_2,6_2,7_2,8_2,9_2,10_2,11_2,12_2,13_2,17_2,18_2,19_2");
    store_->setString(keys::my_house, "0_2,1_2,2_2,3_2,4_2,5_2,6_2,7_2,8_2,9_2");
    // The opening steps are written out here because openAtLevel4 asserts that the window is
    // shown, the opposite of what is expected.
    store_->setInt(keys::cur_level, 4);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    for (int round = 0; round < 8; ++round) {
        if (round > 0) reopen();
        EXPECT_FALSE(shown(window())) << round;
        EXPECT_FALSE(tabOpen()) << round;
    }
}

// One way the advertisement can end, and whether the picked item must then be owned and worn.
struct AdCase {
    const char* name;
    platform::ScriptedShow::Outcome outcome;
    bool granted;
};

class SuggestionByAdvertisement : public Suggestion,
                                  public ::testing::WithParamInterface<AdCase> {};

TEST_P(SuggestionByAdvertisement, ThePickedItemIsGrantedAndWornOnlyForACompletedAdvertisement) {
    openAtLevel4();
    // Kind and id are kept before the tap, as they decide which store keys and level field are
    // compared afterwards.
    const ItemKind kind = offer(1).kind();
    const int id = offer(1).id();
    const bool outfit = kind == ItemKind::Outfit;
    // Scripted before the tap, because the tap is what starts the show.
    network().scriptShow(platform::AdFormat::Rewarded, {GetParam().outcome, 0.5, {}});
    tap(screen("SuggestItem/card/item_1"));
    ASSERT_TRUE(runUntilAdClosed());
    engine_->runFrames(2);

    const bool granted = GetParam().granted;
    const std::string stored =
        store_->getString(outfit ? keys::my_baby : keys::my_house, keys::my_items_absent);
    // Item 0 is owned from the start, so picking outfit 7 gives "0_2,7_2". Without a grant the
    // string stays "0_2".
    EXPECT_EQ(stored, granted ? "0_2," + std::to_string(id) + "_2" : "0_2");
    // An owned item is not offered, so the id differs from 0 and a granted item can't be mistaken
    // for the starting one. The stored choice and the live level must agree.
    EXPECT_EQ(store_->getInt(outfit ? keys::cur_skin : keys::cur_house, 0), granted ? id : 0);
    EXPECT_EQ(outfit ? game_.level->cur_skin : game_.level->cur_house, granted ? id : 0);
    // Paid for, the window goes and the board can be drawn on; otherwise it waits.
    EXPECT_EQ(shown(window()), !granted);
    EXPECT_EQ(tabOpen(), !granted);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SuggestionByAdvertisement,
    ::testing::Values(AdCase{"Completed", platform::ScriptedShow::Outcome::Completed, true},
                      AdCase{"ClosedEarly", platform::ScriptedShow::Outcome::ClosedEarly, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Suggestion, TheDeclineButtonComesAfterThreeSecondsAndClosesWithoutAGrant) {
    openAtLevel4();
    GameObject& decline = screen("SuggestItem/card/btn_lose");
    // At 60 frames a second the three seconds are 180 frames: 170 stops just short of them and 190
    // is just past.
    engine_->runFrames(170);
    EXPECT_FALSE(shown(&decline));
    engine_->runFrames(20);
    ASSERT_TRUE(shown(&decline));
    tap(decline);
    EXPECT_FALSE(shown(window()));
    EXPECT_FALSE(tabOpen());
    // Declining must leave both live lists with their single starting entry.
    EXPECT_EQ(game_.level->listMyCar, std::vector<std::string>{"0_2"});
    EXPECT_EQ(game_.level->listMyHouse, std::vector<std::string>{"0_2"});
}

}  // namespace
}  // namespace game::testkit
