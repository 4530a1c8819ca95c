/*
 * Checks that the stored outfit and house choices reach the babies at the finishes, the pictures
 * at the start points and the clothes of the parents. A test fills the store, launches the game,
 * starts a mode and runs frames until the delayed dressing is done. The readers in the fixture
 * then collect names from the live scene into flat lists, so that one comparison covers a whole
 * board. Stored choices count from 0 while the outfit animations are named from 1, which is why
 * the expected names are one higher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"

namespace game::testkit {
namespace {

using Names = std::vector<std::string>;

// The cars wait a second after start-up before the board is dressed.
constexpr int kDressFrames = 70;

// The readers look at the scene as it is at the moment of the call and run no frames, so a test
// has to run the frames it needs before it reads.
class CarSkinsTest : public TestGame {
  protected:
    // The store is filled before launch() so that the game already finds the choices when it
    // starts up.
    void launchWith(int outfit, int house, int level = 1) {
        store_->setInt(keys::cur_skin, outfit);
        store_->setInt(keys::cur_house, house);
        store_->setInt(keys::cur_level, level);
        launch();
    }
    GameController& gc() const { return *game_.controller; }

    // What each finish's baby plays, by car slot.
    Names babies() const {
        // Reads the first child of each finish in slot order. The tests expect four names: three
        // for the car slots and a fourth that stays "1" whatever outfit is chosen. Inactive
        // finishes are listed too, so an index into the result is still the slot number.
        Names shown;
        for (GameObject* finish : gc().arr_pos_finish)
            shown.push_back(finish->transform()
                                .child(0)
                                ->gameObject()
                                .getComponent<platform::SkeletonAnimation>()
                                ->animation());
        return shown;
    }
    // The picture at each of the three cars' start points.
    Names houses() const {
        // The loop is bounded by the cars and not by arr_pos_restart, so k means the same car slot
        // in both arrays. The picture is found as the second child of the start point, so a change
        // in the order of the children breaks this lookup.
        Names shown;
        for (size_t k = 0; k < gc().arr_pos_car.size(); ++k)
            shown.push_back(gc().arr_pos_restart[k]
                                ->transform()
                                .child(1)
                                ->gameObject()
                                .getComponent<platform::Renderer>()
                                ->material->name);
        return shown;
    }
    // The skeleton data every parent wears: the riders of the cars, then those on screens.
    Names parents() const {
        // The tests compare this list with four equal names, which stands for three riders and one
        // parent elsewhere.
        Names worn;
        for (GameObject* car : gc().arr_pos_car)
            worn.push_back(car->transform()
                               .find("Persion_Spine")
                               ->gameObject()
                               .getComponent<platform::SkeletonAnimation>()
                               ->skeleton_data->name);
        for (GameObject* parent : gc().parent_In_Other_Place)
            worn.push_back(
                parent->getComponent<platform::SkeletonAnimation>()->skeleton_data->name);
        return worn;
    }
    // A house is three pictures, one for each car slot, so house h begins at picture h * 3. House
    // 4 gives first = 12 and the names house_12, house_13 and house_14.
    static Names housePictures(int first) {
        return {"house_" + std::to_string(first), "house_" + std::to_string(first + 1),
                "house_" + std::to_string(first + 2)};
    }
};

struct Choice {
    int outfit, house;
};

// Separate from CarSkinsTest so that the TEST_F cases can use that fixture without a parameter.
class ChosenItems : public CarSkinsTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ChosenItems, EveryBabyWearsTheOutfitAndEveryStartPointShowsTheHouse) {
    const Choice c = GetParam();
    launchWith(c.outfit, c.house);
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(kDressFrames);
    // Outfit 7 is played as animation "8", and house 3 starts at picture 9.
    const std::string outfit = std::to_string(c.outfit + 1);
    EXPECT_EQ(babies(), (Names{outfit, outfit, outfit, "1"}));
    EXPECT_EQ(houses(), housePictures(c.house * 3));
    EXPECT_EQ(gc().skin, c.outfit);
    EXPECT_EQ(gc().ske_baby_lobby->animation(), outfit);
    // Each picture is the level controller's, so a screen showing the house shows the same.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(gc().arr_pos_restart[k]
                      ->transform()
                      .child(1)
                      ->gameObject()
                      .getComponent<platform::Renderer>()
                      ->material,
                  game_.level->listSpriteHouse[static_cast<size_t>(c.house) * 3 + k]);
}

// Outfit 20 and house 14 are the highest items accepted; UnknownChoice covers 21 and 15, which are
// refused.
INSTANTIATE_TEST_SUITE_P(Items, ChosenItems,
                         ::testing::Values(Choice{0, 0}, Choice{7, 3}, Choice{14, 12},
                                           Choice{20, 14}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so Choice{7, 3} becomes outfit_7_house_3.
                             return "outfit_" + std::to_string(info.param.outfit) + "_house_" +
                                    std::to_string(info.param.house);
                         });

TEST_F(CarSkinsTest, TheFinishOfACarTheLevelDoesNotUseStaysHidden) {
    launchWith(5, 2, 2);  // level 2 has only car 2
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(kDressFrames);
    EXPECT_FALSE(gc().arr_pos_finish[0]->activeSelf());
    EXPECT_FALSE(gc().arr_pos_finish[1]->activeSelf());
    EXPECT_TRUE(gc().arr_pos_finish[2]->activeSelf());
    // The two hidden finishes are still in the list, so index 2 is the finish of the car in use.
    // Outfit 5 plays as "6".
    EXPECT_EQ(babies()[2], "6");
}

// A choice made while a board is up, in the shop or from a prize, must show on that board
// when the shop closes and stay on the boards after it.
TEST_F(CarSkinsTest, AChoiceShowsWhenTheShopClosesAndOnTheNextBoard) {
    launchWith(0, 0);
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(kDressFrames);
    // Writing the store does not itself tell the board anything; closing the shop has to bring the
    // new values over.
    store_->setInt(keys::cur_skin, 9);
    store_->setInt(keys::cur_house, 4);
    game_.ui->OpenSkin(true);
    game_.ui->OpenSkin(false);
    engine_->runFrames(2);
    EXPECT_EQ(babies(), (Names{"10", "10", "10", "1"}));
    EXPECT_EQ(houses(), housePictures(12));
    EXPECT_EQ(gc().ske_baby_lobby->animation(), "10");

    // The rebuilt board must take the same choice without another visit to the shop.
    ASSERT_TRUE(rebuild());
    EXPECT_EQ(babies(), (Names{"10", "10", "10", "1"}));
    EXPECT_EQ(houses(), housePictures(12));

    // ResetItemNow() applies a stored choice without the shop: outfit 3 becomes animation "4".
    store_->setInt(keys::cur_skin, 3);
    gc().ResetItemNow();
    engine_->runFrames(2);
    EXPECT_EQ(babies()[0], "4");
}

struct Bad {
    int outfit, house;
    const char* told;
};

class UnknownChoice : public CarSkinsTest, public ::testing::WithParamInterface<Bad> {};

// A stored choice the collection does not have (an older or a damaged store) shows the
// first item instead of leaving the board undressed, and says so in the log.
TEST_P(UnknownChoice, ShowsTheFirstItemAndKeepsTheStoredValue) {
    const Bad bad = GetParam();
    launchWith(bad.outfit, bad.house);
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(kDressFrames);
    // The fallback is the first outfit, so its name equals the "1" of the fourth finish.
    EXPECT_EQ(babies(), (Names{"1", "1", "1", "1"}));
    EXPECT_EQ(houses(), housePictures(0));
    EXPECT_EQ(gc().ske_baby_lobby->animation(), "1");
    EXPECT_TRUE(log_.contains(bad.told));
    // A later choice mends the store; reading it never does.
    EXPECT_EQ(store_->getInt(keys::cur_skin, 0), bad.outfit);
    EXPECT_EQ(store_->getInt(keys::cur_house, 0), bad.house);
}

// One value of each case is bad and the other is 0, so the same first-item expectations fit them
// all. 21 and 15 lie one past the last item, -1 one before the first.
INSTANTIATE_TEST_SUITE_P(
    Stored, UnknownChoice,
    ::testing::Values(Bad{21, 0, "Pip_vale_cur_skin: no item 21, the first one is shown"},
                      Bad{0, 15, "Pip_vale_cur_house: no item 15, the first one is shown"},
                      Bad{-1, 0, "Pip_vale_cur_skin: no item -1, the first one is shown"}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

struct Family {
    int outfit;
    const char* parent;
};

class StoredFamily : public CarSkinsTest, public ::testing::WithParamInterface<Family> {};

TEST_P(StoredFamily, TheParentsDressForTheStoredOutfitsFamilyFromTheStart) {
    launchWith(GetParam().outfit, 0);
    const std::string p = GetParam().parent;
    // Read before a mode is started: the parents must be right at launch, and the later dressing
    // of the cars must not undo it.
    EXPECT_EQ(parents(), (Names{p, p, p, p}));
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(kDressFrames);
    EXPECT_EQ(parents(), (Names{p, p, p, p}));
}

// Outfits 14, 15 and 16 have a family each; 13 and 17 mark the edges of that range.
INSTANTIATE_TEST_SUITE_P(Outfits, StoredFamily,
                         ::testing::Values(Family{0, "parent"}, Family{13, "parent"},
                                           Family{14, "parent_halloween"},
                                           Family{15, "parent_noel"}, Family{16, "parent_newyear"},
                                           Family{17, "parent"}),
                         [](const auto& info) {
                             return "outfit_" + std::to_string(info.param.outfit);
                         });

TEST_F(CarSkinsTest, EveryParentChangesToTheFamilyOfTheMarker) {
    struct Case {
        const char* marker;
        const char* parent;
    };
    launchWith(0, 0);
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(kDressFrames);
    ASSERT_FALSE(gc().parent_In_Other_Place.empty());
    for (Case c : {Case{"HALO", "parent_halloween"}, Case{"NOEL", "parent_noel"},
                   Case{"NEWY", "parent_newyear"}, Case{"", "parent"},
                   // Any other marker is New Year's.
                   Case{"SPRING", "parent_newyear"}}) {
        SCOPED_TRACE(c.marker);
        // The marker is set by hand while the stored outfit stays 0, so the change of clothes can
        // come only from the marker.
        common::skin_parent = c.marker;
        gc().changeAllSkinParent();
        const std::string p = c.parent;
        EXPECT_EQ(parents(), (Names{p, p, p, p}));
        // A rider changing clothes goes on with what it was doing.
        EXPECT_EQ(gc().arr_pos_car[0]
                      ->transform()
                      .find("Persion_Spine")
                      ->gameObject()
                      .getComponent<platform::SkeletonAnimation>()
                      ->animation(),
                  "idle");
    }
}

}  // namespace
}  // namespace game::testkit
