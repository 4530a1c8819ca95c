/*
 * Builds boards from fixture records and compares the resulting scene with what the records say. A
 * test stores a level number, launches the game and starts a mode; to change records later it sets
 * the level number on the running game and calls rebuild, so the second build works on the objects
 * the first one left behind. Expected positions come from cell codes, turned into world points by
 * the fixture. Placed obstacles, keys and items are looked up by child index, which makes their
 * order part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/hand_animation.h"
#include "level/test_game.h"
#include "pickups/control_baby.h"
#include "pickups/item_earn.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"

namespace game::testkit {
namespace {

using Names = std::vector<std::string>;

class BoardGenerationTest : public TestGame {
  protected:
    // Builds normal-mode level `n` of the basic fixture.
    void buildNormal(int n) {
        // The store must hold the number before launch. Once the game runs, the tests change the
        // number on game_.level instead.
        store_->setInt(keys::cur_level, n);
        launch();
        ASSERT_TRUE(startMode(0));
    }
    std::vector<bool> carsActive() const {
        std::vector<bool> active;
        for (GameObject* car : game_.controller->arr_pos_car) active.push_back(car->activeSelf());
        return active;
    }
    std::vector<bool> finishesActive() const {
        std::vector<bool> active;
        for (GameObject* f : game_.controller->arr_pos_finish) active.push_back(f->activeSelf());
        return active;
    }
    // The index follows the order of placement: with three obstacles, child 3 is the first key.
    GameObject& placed(int i) const {
        return game_.controller->Ob_enemy->transform().child(i)->gameObject();
    }
    // Lays the cell flat on the ground: board x and z stay x and z, and the caller gives the
    // height. Cars stand at 0.1 and finishes at 0.02, so "20_3" for a car is (-0.9, 0.1, -2.7).
    platform::Vec3 onGround(const std::string& code, float y) const {
        BoardPoint p = cell(code);
        return {p.x, y, p.z};
    }
};

TEST_F(BoardGenerationTest, PlacesTheRecordsCarsAndFinishesOnTheirCells) {
    buildNormal(1);
    GameController& gc = *game_.controller;
    EXPECT_EQ(gc.Number_car_check_win, 2);
    EXPECT_FALSE(gc.is_gamestart);
    // There are three car slots and four finish slots. The ones the record doesn't use stay in the
    // arrays, switched off, so an index still means the same car.
    EXPECT_EQ(carsActive(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(finishesActive(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(near(gc.arr_pos_car[0]->transform().position(), onGround("20_3", 0.1f)));
    EXPECT_TRUE(near(gc.arr_pos_car[1]->transform().position(), onGround("20_8", 0.1f)));
    EXPECT_TRUE(near(gc.arr_pos_finish[0]->transform().position(), onGround("6_2", 0.02f)));
    EXPECT_TRUE(near(gc.arr_pos_finish[1]->transform().position(), onGround("6_9", 0.02f)));
    EXPECT_EQ(gc.save_mapcar, (Names{"20_3", "20_8"}));
    // The start points recorded for putting cars back, one per car slot.
    ASSERT_EQ(gc.list_pos_car.size(), 3u);
    EXPECT_TRUE(near(gc.list_pos_car[1], onGround("20_8", 0.1f)));
}

TEST_F(BoardGenerationTest, ALevelWithOnlyCar2ShowsOnlyCar2AndItsFinish) {
    buildNormal(1);
    // Level 1 has just switched on cars 0 and 1, so this build must also switch them off again,
    // and lower the win count from 2 to 1.
    game_.level->cur_level = 2;
    ASSERT_TRUE(rebuild());
    GameController& gc = *game_.controller;
    EXPECT_EQ(gc.Number_car_check_win, 1);
    EXPECT_EQ(carsActive(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(finishesActive(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(near(gc.arr_pos_car[2]->transform().position(), onGround("21_6", 0.1f)));
    std::vector<bool> markers;
    for (platform::Transform* m : gc.PointRestartCar->transform().children())
        markers.push_back(m->gameObject().activeSelf());
    EXPECT_EQ(markers, (std::vector<bool>{false, false, true, false}));
}

TEST_F(BoardGenerationTest, ANewBuildRestoresFinishesLeftChangedByTheLastAttempt) {
    buildNormal(1);
    GameController& gc = *game_.controller;
    GameObject& finish = *gc.arr_pos_finish[0];
    // As after a thief carried the baby off and the finish lit up as reached.
    finish.transform().child(1)->gameObject().setActive(false);
    // With the baby hidden above, four things are now wrong: child visibility, collider, material
    // and parent. The rebuild has to undo each one, or the finish would start the next attempt in
    // its old state.
    finish.getComponent<platform::BoxCollider>()->setEnabled(false);
    finish.getComponent<platform::Renderer>()->material = gc.listMaterialFinishOK[0];
    finish.transform().setParent(nullptr, true);

    ASSERT_TRUE(rebuild());
    EXPECT_TRUE(finish.transform().child(1)->gameObject().activeSelf());
    EXPECT_TRUE(finish.getComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(finish.getComponent<platform::Renderer>()->material, gc.listOriginMaterialFinish[0]);
    EXPECT_EQ(finish.transform().parent(), &gc.FinishObject->transform());
}

TEST_F(BoardGenerationTest, ObstaclesAndKeysArePlacedInRecordOrder) {
    buildNormal(1);
    // Obstacles come first and keys after them, each group in the order of the record rather than
    // sorted by number: key 1 stands before key 0.
    EXPECT_EQ(placedNames(), (Names{"enemy_0", "enemy_4", "enemy_2", "key_1", "key_0"}));
    EXPECT_TRUE(near(placed(0).transform().position(), onGround("12_6", 0.3f)));
    // A prop without a start operation keeps the spot it was made at: the board point in the
    // upright plane.
    BoardPoint prop = cell("10_0");
    // The board's z has become the world's y here, and the world's z is 0, unlike the flat
    // placement of the obstacle at child 0.
    EXPECT_TRUE(near(placed(1).transform().position(), {prop.x, prop.z, 0}));
    EXPECT_TRUE(near(placed(3).transform().position(), onGround("8_8", 0.1f)));
    EXPECT_TRUE(near(placed(4).transform().position(), onGround("9_9", 0.1f)));

    // A new build replaces the previous board's copies instead of adding to them.
    ASSERT_TRUE(rebuild());
    // Five again; copies left from the first build would make it ten.
    EXPECT_EQ(placedNames().size(), 5u);
}

TEST_F(BoardGenerationTest, TutorialHandDrawsAGuideLineAndAHandPerCar) {
    buildNormal(1);
    platform::Transform& tutorial = game_.controller->Tutorial->transform();
    // Two cars with one line and one hand each make four children.
    ASSERT_EQ(tutorial.childCount(), 4);
    int lines = 0, hands = 0;
    for (platform::Transform* child : tutorial.children()) {
        GameObject& o = child->gameObject();
        if (auto* line = o.getComponent<platform::LineRenderer>()) {
            // The lines carry no car number, so the first one found is taken as car 0's and the
            // second as car 1's. This relies on their being created in car order.
            const int car = lines++;
            BoardPoint from = cell(car == 0 ? "20_3" : "20_8");
            BoardPoint to = cell(car == 0 ? "6_2" : "6_9");
            ASSERT_EQ(line->positionCount(), 2);
            EXPECT_TRUE(near(line->position(0), {from.x, 0.01f, from.z}));
            EXPECT_TRUE(near(line->position(1), {to.x, 0.01f, to.z}));
        }
        if (o.getComponent<hand_animation>()) ++hands;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(hands, 2);
    EXPECT_TRUE(game_.ui->is_load_complete);

    // The replay clears the old hands first.
    ASSERT_TRUE(rebuild());
    // Still four; hands and lines kept from the first build would give eight.
    EXPECT_EQ(tutorial.childCount(), 4);
}

TEST_F(BoardGenerationTest, ZoomTutorialStartsOnThePlacedObjectAndZoomsBackOut) {
    buildNormal(2);
    GameController& gc = *game_.controller;
    auto& camera = *gc.MainCam->getComponent<platform::Camera>();
    BoardPoint focus = cell("12_2");
    // The camera looks down from height 16, so the cell's x and z go into its local x and z, and
    // zooming changes the orthographic size, not the height.
    EXPECT_TRUE(near(gc.MainCam->transform().localPosition(), {focus.x, 16, focus.z}));
    EXPECT_FLOAT_EQ(camera.orthographic_size, 3.5f);
    EXPECT_TRUE(near(game_.ui->popup_FreeCar->transform().localScale(), {0, 0, 0}));
    EXPECT_FALSE(game_.ui->is_load_complete);

    // One second of stillness, then count_break frames of zooming out.
    engine_->runFrames(60 + gc.count_break - 5);
    // The run stops five frames before the zoom is due to end, so the size must lie strictly
    // between 3.5 and the original one. The wait of up to 20 frames below covers the rest.
    EXPECT_FALSE(game_.ui->is_load_complete);
    EXPECT_GT(camera.orthographic_size, 3.5f);
    EXPECT_LT(camera.orthographic_size, gc.ori_cam_size);
    EXPECT_TRUE(engine_->runUntil([&] { return game_.ui->is_load_complete; }, 20));
    // ori_cam_y holds the camera's z on the board, not its height.
    EXPECT_TRUE(near(gc.MainCam->transform().localPosition(), {gc.ori_cam_x, 16, gc.ori_cam_y}));
    EXPECT_FLOAT_EQ(camera.orthographic_size, gc.ori_cam_size);
    engine_->runFrames(60);
    // The popup was at scale zero while the camera was zoomed in and needs time to grow after
    // loading completes, hence the extra 60 frames.
    EXPECT_TRUE(near(game_.ui->popup_FreeCar->transform().localScale(), {1, 1, 1}));
}

TEST_F(BoardGenerationTest, SecondModePlacesEachBabysNeededItemsAfterObstaclesAndKeys) {
    store_->setInt(keys::cur_level, 14);
    launch();
    ASSERT_TRUE(startMode(1));
    GameController& gc = *game_.controller;
    // The outer list has one entry per baby, also for one that needs nothing, so its index stays
    // the car number: the need of car 2 is at index 2.
    EXPECT_EQ(gc.array_item_need, (std::vector<Names>{{"0", "1"}, {""}, {"2"}}));
    EXPECT_EQ(placedNames(),
              (Names{"enemy_0", "key_0", "item_milk_0", "item_bim_0", "item_cat_2"}));
    const struct {
        int child;
        const char* cell;
        int car;
    } items[] = {{2, "12_3", 0}, {3, "13_3", 0}, {4, "12_8", 2}};
    for (const auto& item : items) {
        GameObject& o = placed(item.child);
        EXPECT_TRUE(near(o.transform().position(), onGround(item.cell, 0.1f))) << o.name();
        ASSERT_NE(o.getComponent<Item_earn>(), nullptr);
        EXPECT_EQ(o.getComponent<Item_earn>()->type_player, item.car);
    }
    auto baby = [&](int k) { return gc.arr_pos_finish[k]->getComponent<Control_baby>(); };
    EXPECT_EQ(baby(0)->item_need, (Names{"0", "1"}));
    EXPECT_TRUE(baby(0)->cloud->activeSelf());
    EXPECT_TRUE(baby(1)->item_need.empty());
    EXPECT_FALSE(baby(1)->cloud->activeSelf());
    EXPECT_EQ(baby(2)->item_need, Names{"2"});

    // Back in the normal mode no bubble shows a need.
    game_.level->cur_level = 0;
    ASSERT_TRUE(startMode(0));
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(baby(k)->cloud->activeSelf()) << k;
    EXPECT_TRUE(gc.array_item_need.empty());
}

TEST_F(BoardGenerationTest, EveryBuildLeavesEachBubbleAsItsOwnRecordSays) {
    // Second-mode records 0 ("0_2/1"), 1 ("0//") and 2 ("0_//_2") of the driving levels.
    store_->setInt(keys::cur_level, 14);
    launch("driving", 2);
    GameController& gc = *game_.controller;
    auto bubbles = [&] {
        std::vector<bool> shown;
        for (int k = 0; k < 3; ++k)
            shown.push_back(
                gc.arr_pos_finish[k]->getComponent<Control_baby>()->cloud->activeSelf());
        return shown;
    };
    const struct {
        int record;
        std::vector<bool> shown;
    } builds[] = {{0, {true, true, false}},
                  {2, {false, false, false}},
                  {0, {true, true, false}},
                  {1, {true, false, false}}};
    ASSERT_TRUE(startMode(1));
    // The order makes bubbles change in both directions: bubble 1 goes on, off, on and off again,
    // so a state left from the build before would show. Slashes separate babies and underscores
    // separate items. Record 0 therefore gives needs to babies 0 and 1, while the half-filled "0_"
    // and "_2" of record 2 show no bubble.
    for (const auto& build : builds) {
        game_.level->cur_level_new_mode = build.record;
        ASSERT_TRUE(rebuild());
        EXPECT_EQ(bubbles(), build.shown) << "record " << build.record;
    }
}

}  // namespace
}  // namespace game::testkit
