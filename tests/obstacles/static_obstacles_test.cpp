/*
 * Checks the obstacles that do not move by themselves: boxes, walls and a parked car prop. Each
 * test builds a board from a record and reads the obstacle's transform and rigidbody constraints,
 * first untouched and then after contacts, crashes or resets. A box changes between two states,
 * fully locked until a car or moving obstacle touches it and free afterwards, and a reset leads
 * back to the first. Walls stay locked in place throughout, and the prop has no collider at all.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "level/game_controller.h"
#include "obstacle_board.h"
#include "obstacles/box_enemy.h"
#include "obstacles/jump_car_enemy.h"
#include "obstacles/wall_enemy.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace game::testkit {
namespace {

using platform::RigidbodyConstraints;

class StaticObstaclesTest : public ObstacleBoard {
  protected:
    // The code may name one cell or a pair such as 16_6,16_7. The height is the caller's choice;
    // boxes and walls stand at 0.3.
    Vec3 standing(const std::string& code, float y) const {
        BoardPoint p = cell(code);
        return {p.x, y, p.z};
    }
    platform::Rigidbody& body(int i) const {
        auto* b = placed(i).getComponent<platform::Rigidbody>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
};

TEST_F(StaticObstaclesTest, BoxesAndWallsStandLockedOnTheirCells) {
    // Slashes separate the obstacles and a comma joins cells of the same one, so the third start
    // is the pair 16_6,16_7. The two bare slashes stand for three empty end cells.
    build({"0,2,3", "12_2/14_4/16_6,16_7", "//"});
    struct Expect {
        int index;
        const char* cell;
        const char* tag;
    };
    for (Expect e :
         {Expect{0, "12_2", "box"}, Expect{1, "14_4", "wall"}, Expect{2, "16_6,16_7", "wall"}}) {
        SCOPED_TRACE(e.cell);
        GameObject& o = placed(e.index);
        EXPECT_TRUE(o.activeSelf());
        EXPECT_TRUE(near(o.transform().position(), standing(e.cell, 0.3f)));
        EXPECT_EQ(o.transform().rotation(), Quat::identity());
        EXPECT_EQ(o.tag(), e.tag);
        EXPECT_EQ(body(e.index).constraints, RigidbodyConstraints::fullyLocked());
    }
    EXPECT_EQ(placedAs<box_enemy>(0).save_pos_start, cell("12_2"));
    EXPECT_EQ(placedAs<wall_enemy>(2).save_pos_start, cell("16_6,16_7"));
}

TEST_F(StaticObstaclesTest, TheParkedCarPropKeepsTheSpotItWasMadeAtAndDoesNothing) {
    build({"4", "12_5,13_5", ""});
    GameObject& prop = placed(0);
    BoardPoint at = cell("12_5,13_5");
    // The board's z sits in world y here: the prop keeps the raw point it was created at, while
    // boxes and walls end up at {x, 0.3, z}.
    const Vec3 made{at.x, at.z, 0};
    EXPECT_TRUE(near(prop.transform().position(), made));
    EXPECT_EQ(prop.getComponentInChildren<platform::Collider>(true), nullptr);
    EXPECT_NE(prop.getComponent<jump_car_enemy>(), nullptr);

    // A second of standing and three of driving, so that neither waiting nor the drive start sets
    // the prop in motion.
    runSeconds(1);
    driveCar();
    runSeconds(3);
    EXPECT_TRUE(near(prop.transform().position(), made));
    EXPECT_FALSE(engine_->tweens().isTweening(prop));
}

// What touches a locked box, and whether that sets it loose.
struct Touch {
    const char* tag;
    bool loosens;
    friend void PrintTo(const Touch& t, std::ostream* os) { *os << t.tag; }
};

class BoxTouchTest : public StaticObstaclesTest, public ::testing::WithParamInterface<Touch> {};

TEST_P(BoxTouchTest, OnlyCarsAndMovingObstaclesSetTheBoxLoose) {
    build({"0", "12_2", ""});
    GameObject& box = placed(0);
    Vec3 p = box.transform().position();
    obstacle(GetParam().tag, {p.x + 0.3f, p.z});
    runSeconds(0.1);
    // Compares the whole constraint set, so a box that was released on some axes alone fails as
    // well.
    EXPECT_EQ(body(0).constraints, GetParam().loosens ? RigidbodyConstraints::free()
                                                      : RigidbodyConstraints::fullyLocked());
}

INSTANTIATE_TEST_SUITE_P(Tags, BoxTouchTest,
                         ::testing::Values(Touch{"car_1", true}, Touch{"enemy", true},
                                           Touch{"wall", false}, Touch{"boss", false},
                                           Touch{"milk_0", false}),
                         [](const auto& info) {
                             // Cuts the tag at its first underscore, so car_1 becomes car. A tag
                             // without one, such as enemy, makes find return npos, and substr then
                             // keeps all of it.
                             std::string name = info.param.tag;
                             return name.substr(0, name.find('_'));
                         });

class BoxResetTest : public StaticObstaclesTest,
                     public ::testing::WithParamInterface<ResetEvent> {};

TEST_P(BoxResetTest, APushedBoxIsStoodBackUprightAndLocked) {
    build({"0", "19_10", ""});
    GameObject& box = placed(0);
    const Vec3 home = standing("19_10", 0.3f);
    // The box stands three rows from the car's start and the route covers about nine, so the car
    // has to go through it.
    driveCar(0.5f);
    ASSERT_GT(framesUntil([&] { return body(0).constraints == RigidbodyConstraints::free(); }, 120),
              0);
    // The car drives on through it and shoves it out of its cell.
    runSeconds(0.5);
    // Makes sure there is a displacement to undo; otherwise the checks after the reset would pass
    // on a box that never moved.
    ASSERT_GT((box.transform().position() - home).length(), 0.1f);

    GetParam().run(*game_.controller);
    EXPECT_TRUE(near(box.transform().position(), home));
    EXPECT_EQ(box.transform().rotation(), Quat::identity());
    EXPECT_EQ(body(0).constraints, RigidbodyConstraints::fullyLocked());
    // One physics frame later the shove must not have lived on: the place is kept and both
    // velocities are exactly zero.
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_TRUE(near(box.transform().position(), home));
    EXPECT_EQ(body(0).velocity(), Vec3{});
    EXPECT_EQ(body(0).angularVelocity(), Vec3{});
}

INSTANTIATE_TEST_SUITE_P(Events, BoxResetTest, ::testing::ValuesIn(resetEvents()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaticObstaclesTest, AWallStaysPutThroughCrashesAndResets) {
    build({"2", "18_10", ""});
    GameObject& wall = placed(0);
    const Vec3 home = standing("18_10", 0.3f);
    // Repeated attempts would add up a small shift from each crash, as the wall is compared with
    // its first position every time.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        driveCar(0.5f);
        // Waits for the car's crash flag, which proves that the wall was really hit in this
        // attempt.
        ASSERT_GT(framesUntil([&] { return drive(0).is_have_collider; }, 120), 0);
        runSeconds(0.5);
        EXPECT_TRUE(near(wall.transform().position(), home));
        EXPECT_EQ(wall.transform().rotation(), Quat::identity());
        game_.controller->ResetPositionWhenClickCarFail();
        runSeconds(0.5);
        EXPECT_TRUE(near(wall.transform().position(), home));
    }
}

}  // namespace
}  // namespace game::testkit
