/*
 * Tests switches and the doors they lower, on the normal fixture levels and one shipped level. A
 * car driven over a switch turns the switch's collider off and changes its look; the doors on its
 * list lose their colliders at once and then sink, and a reset undoes all of it. Mistakes in the
 * level files are checked through the logged error lines.
 */
#include <gtest/gtest.h>

#include "level/game_controller.h"
#include "pickups/pickup_game.h"
#include "pickups/switch_door.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace game {
namespace {

using testkit::near;

class SwitchTest : public testkit::PickupGame {
  protected:
    void driveUpColumn() {
        routeFromStart(0, {{0, 2.52f}, {0, 5.04f}});
        startDriving();
    }
    static bool colliderOn(const GameObject& o) {
        return o.getComponent<platform::BoxCollider>()->enabled();
    }
    // Names the material on the switch's first child, the part that shows its state: switch_up at
    // rest, switch_down once pressed.
    static const std::string& look(const switch_door& gate) {
        return gate.transform()
            .child(0)
            ->gameObject()
            .getComponent<platform::Renderer>()
            ->material->name;
    }
    static std::vector<GameObject*> doors(const switch_door& gate) {
        std::vector<GameObject*> out;
        for (const auto& door : gate.child_door) out.push_back(door.get());
        return out;
    }
};

TEST_F(SwitchTest, EachSwitchStandsOnItsCellWithTheDoorsOfItsList) {
    startPickupLevel(0, 0);
    // Doors come right after their own switch in board order. They are its siblings, not its
    // children, which is why the parent checked below is Ob_enemy.
    EXPECT_EQ(placedNames(),
              (std::vector<std::string>{"key_0", "switch", "door_0", "door_0", "switch"}));
    auto gates = placed<switch_door>();
    ASSERT_EQ(gates.size(), 2u);
    const BoardPoint on = cell("18_5");
    EXPECT_TRUE(near(gates[0]->transform().position(), {on.x, 0, on.z}));
    EXPECT_EQ(look(*gates[0]), "switch_up");
    EXPECT_EQ(gates[0]->Ob_enemy, game_.controller->Ob_enemy);
    auto first = doors(*gates[0]);
    ASSERT_EQ(first.size(), 2u);
    const char* cells[] = {"10_5", "10_6"};
    for (size_t d = 0; d < 2; ++d) {
        ASSERT_NE(first[d], nullptr);
        const BoardPoint at = cell(cells[d]);
        EXPECT_TRUE(near(first[d]->transform().position(), {at.x, 0, at.z})) << cells[d];
        EXPECT_EQ(first[d]->transform().parent(), &game_.controller->Ob_enemy->transform());
    }
    // An empty door list: a switch of its own, without doors.
    EXPECT_TRUE(gates[1]->child_door.empty());
    EXPECT_TRUE(errorLines().empty());
}

// Record 0 puts the switch on the car's road before the doors; record 1 leaves it aside.
struct Road {
    // Becomes part of the test's name, so it has to be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int record;
    // Whether the drive up the column is expected to press the switch on its way.
    bool pressed;
};

class SwitchRoadTest : public SwitchTest, public ::testing::WithParamInterface<Road> {};

TEST_P(SwitchRoadTest, ARaisedDoorStopsTheCarAndALoweredOneLetsItThrough) {
    const Road& road = GetParam();
    startPickupLevel(0, road.record);
    switch_door& gate = *placed<switch_door>().at(0);
    auto gate_doors = doors(gate);
    driveUpColumn();
    moveToLine& car = drive(0);
    // A pressed switch turns its own collider off, so that is the sign of a press; -1 means that
    // 60 frames went by without one.
    const int frames = framesUntil([&] { return !colliderOn(gate.gameObject()); }, 60);

    if (!road.pressed) {
        EXPECT_EQ(frames, -1);
        ASSERT_GT(framesUntil([&] { return car.is_have_collider; }, 120), 0);
        // Stopped at the door's row, not before.
        EXPECT_NEAR(carAt(0).y, cell("10_5").z, 0.5f);
        EXPECT_EQ(look(gate), "switch_up");
        return;
    }
    ASSERT_GT(frames, 0);
    EXPECT_EQ(look(gate), "switch_down");
    // Every door sinks together and is out of the way from the press on.
    for (GameObject* door : gate_doors) EXPECT_FALSE(colliderOn(*door));
    // Sinking takes about half a second, so after 31 frames the doors must have reached their
    // final -0.56.
    engine_->runFrames(31);
    for (GameObject* door : gate_doors)
        EXPECT_FLOAT_EQ(door->transform().localPosition().y, -0.56f);
    ASSERT_GT(framesUntil([&] { return car.is_collider_finish; }, 400), 0);
    EXPECT_FALSE(car.is_have_collider);
}

INSTANTIATE_TEST_SUITE_P(Roads, SwitchRoadTest,
                         ::testing::Values(Road{"OverTheSwitch", 0, true},
                                           Road{"PastTheSwitch", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchTest, AResetRaisesTheDoorsAtOnceEvenMidWay) {
    startPickupLevel(0, 0);
    GameController& gc = *game_.controller;
    switch_door& gate = *placed<switch_door>().at(0);
    auto gate_doors = doors(gate);
    driveUpColumn();
    ASSERT_GT(framesUntil([&] { return !colliderOn(gate.gameObject()); }, 60), 0);
    // Twelve frames, 0.2 s, catch the doors part of the way down: below -0.05 but still above
    // -0.5.
    engine_->runFrames(12);
    for (GameObject* door : gate_doors) {
        EXPECT_LT(door->transform().localPosition().y, -0.05f);
        EXPECT_GT(door->transform().localPosition().y, -0.5f);
    }

    // The player touches the car: every car glides back and the board is put back.
    gc.ResetPositionWhenClickCarFail();
    // No frame runs between the reset and these checks, so doors, colliders and look must be put
    // back inside the call.
    EXPECT_TRUE(colliderOn(gate.gameObject()));
    EXPECT_EQ(look(gate), "switch_up");
    for (GameObject* door : gate_doors) {
        EXPECT_FLOAT_EQ(door->transform().localPosition().y, 0);
        EXPECT_TRUE(colliderOn(*door));
    }
    // The sinking of the last attempt does not carry on.
    engine_->runFrames(40);
    for (GameObject* door : gate_doors) EXPECT_FLOAT_EQ(door->transform().localPosition().y, 0);
}

TEST_F(SwitchTest, ContentErrorsSkipOnlyTheBrokenSwitchOrDoor) {
    startPickupLevel(0, 2);
    // Switch 0 keeps its one good door; switch 1 has no cell; switch 2 has no door list.
    EXPECT_EQ(placedNames(), (std::vector<std::string>{"switch", "door_0"}));
    const auto errors = errorLines();
    // In the order they are reported: four refused doors of switch 0, the bad cell of switch 1,
    // then the door list that switch 2 lacks. Entries count from 0, so index 2 is one past the two
    // that exist. An empty list, as in record 0, is no mistake; a missing one is.
    const std::vector<std::string> expected = {
        R"(field "mapdoor", value "7.10_6": no door template of this kind)",
        R"(field "mapdoor", value "0.99_9": not a cell of the board grid)",
        R"(field "mapdoor", value "x": expected <door kind>.<cell>)",
        R"(field "mapdoor", value "": expected <door kind>.<cell>)",
        R"(field "mapswitch", value "99_0": not a cell of the board grid)",
        R"(field "mapdoor", value "2 entries": no entry 2)",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(errors[i].find("record normal.json[2]"), std::string::npos) << errors[i];
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
    }
}

TEST_F(SwitchTest, TheShippedZoomTutorialOpensOnItsSwitch) {
    // Normal record 13 zooms in on placed object 10: its switch, after ten wall cells.
    startPickupLevel(0, 13, TOYTRAILS_DATA_DIR, 20);
    GameController& gc = *game_.controller;
    // Children count from 0, so index 10 is the eleventh object, right after the ten walls.
    Transform* focus = gc.Ob_enemy->transform().child(10);
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(focus->gameObject().getComponent<switch_door>(), nullptr);
    // This switch covers two columns, so its cell text names both; the camera hangs at height 16
    // over that point.
    const BoardPoint on = cell("20_5,20_6");
    EXPECT_TRUE(near(gc.MainCam->transform().localPosition(), {on.x, 16, on.z}));
    EXPECT_TRUE(errorLines().empty());
}

}  // namespace
}  // namespace game
