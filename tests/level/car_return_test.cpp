/*
 * Checks how cars go back to their recorded start points, and how those points are recorded. The
 * first group pushes cars away on the drawing board, triggers a return and steps the engine
 * through the glide, comparing poses, paths and collisions with list_pos_car and list_rot_car. The
 * second group uses the attempt levels, where a car can be out of the level, to check what is
 * recorded for such a car and which returns move it. The glide runs on engine frames, so results
 * are read at exact frame counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/car_tags.h"
#include "core/store_keys.h"
#include "drive/drawing_scene.h"
#include "drive/drawline.h"
#include "level/attempt_game.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

namespace game::testkit {
namespace {

using platform::LineRenderer;

constexpr int kGlideFrames = 12;  // 0.2 s at 60 frames per second
// An out-sine ease has covered sin(45 degrees) of the way at half time.
const float kOutSineAtHalf = std::sin(std::acos(-1.0f) / 4);

::testing::AssertionResult sameTurn(Quat a, Quat b) {
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    // Turns 90 degrees apart give about 0.707 and fail.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (std::fabs(std::fabs(dot) - 1) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ (dot " << dot << ")";
}

Vec3 along(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

bool collides(const GameObject& car) {
    return car.getComponent<platform::Rigidbody>()->detect_collisions;
}

// The three cars of the drawing board, cars 0 and 1 with a path drawn home.
class CarReturnScene : public DrawingScene {
  protected:
    Vec3 startOf(int k) const { return game_.controller->list_pos_car[static_cast<size_t>(k)]; }
    // Car 2 gets no path. Drawing must leave the game not started, since these returns are tested
    // before driving begins.
    void drawTwoPaths() {
        for (int k : {0, 1}) {
            drag({carAt(k), finishAt(k)});
            ASSERT_GE(path(k).size(), 3u);
            ASSERT_GT(line(k)->positionCount(), 0);
        }
        ASSERT_FALSE(game_.controller->is_gamestart);
    }
    // Moves car k forward off its start and turns it; returns where it now stands.
    Vec3 pushAway(int k) {
        // Changes both place and heading, so a return that restored just one of them would be
        // noticed.
        Vec3 to = startOf(k) + Vec3{0, 0, 1.5f};
        car(k).transform().setPosition(to);
        car(k).transform().setRotation(turned_);
        return to;
    }

    const Quat turned_ = Quat::euler(0, 90, 0);
};

enum class Return { MarkerOfCar1, CrashedCarTouched, Car2PickedAfterAnother };

struct ReturnCase {
    Return how;
    std::array<bool, 3> returned;
    // Two entries are enough, because car 2 has no path to keep.
    std::array<bool, 2> path_kept;  // cars 0 and 1
};

std::string caseName(const ::testing::TestParamInfo<ReturnCase>& info) {
    switch (info.param.how) {
        case Return::MarkerOfCar1:
            return "MarkerOfCar1";
        case Return::CrashedCarTouched:
            return "CrashedCarTouched";
        case Return::Car2PickedAfterAnother:
            return "Car2PickedAfterAnother";
    }
    return "";
}

class CarReturnTest : public CarReturnScene, public ::testing::WithParamInterface<ReturnCase> {
  protected:
    void perform(Return how) {
        GameController& gc = *game_.controller;
        switch (how) {
            case Return::MarkerOfCar1: {
                // A real tap: the recorded path is only restarted while a finger is down.
                Vec3 m = gc.arr_pos_restart[1]->transform().position();
                touchSteps({{m.x, m.z}}, platform::TouchPhase::Began);
                lift();
                break;
            }
            case Return::CrashedCarTouched:
                gc.ResetPositionWhenClickCarFail();
                break;
            case Return::Car2PickedAfterAnother:
                // The argument names the car that stays; the others go home.
                gc.ResetPositionCarNotMe("car_2");
                break;
        }
    }
};

TEST_P(CarReturnTest, BringsTheChosenCarsHomeAndErasesTheChosenPaths) {
    drawTwoPaths();
    const ReturnCase& c = GetParam();
    std::array<Vec3, 3> away{};
    // Cars are pushed only after drawing, because a drag begins where the car stands.
    for (int k = 0; k < 3; ++k) away[static_cast<size_t>(k)] = pushAway(k);
    const size_t points0 = path(0).size();

    perform(c.how);
    // One frame more than the glide lasts, so that it has ended when the poses are read.
    engine_->runFrames(kGlideFrames + 1);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("car " + std::to_string(k));
        bool back = c.returned[static_cast<size_t>(k)];
        EXPECT_TRUE(
            near(car(k).transform().position(), back ? startOf(k) : away[static_cast<size_t>(k)]));
        EXPECT_TRUE(
            sameTurn(car(k).transform().rotation(),
                     back ? game_.controller->list_rot_car[static_cast<size_t>(k)] : turned_));
        // Holds for cars that stayed as well as for those that glided: nobody is left without
        // collisions.
        EXPECT_TRUE(collides(car(k)));
    }
    for (int k : {0, 1}) {
        SCOPED_TRACE("path " + std::to_string(k));
        bool kept = c.path_kept[static_cast<size_t>(k)];
        // The recorded points and the visible line must go or stay together.
        EXPECT_EQ(path(k).empty(), !kept);
        EXPECT_EQ(line(k)->positionCount() == 0, !kept);
    }
    if (c.path_kept[0]) {
        EXPECT_EQ(path(0).size(), points0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CarReturns, CarReturnTest,
    ::testing::Values(ReturnCase{Return::MarkerOfCar1, {true, true, true}, {true, false}},
                      ReturnCase{Return::CrashedCarTouched, {true, true, true}, {false, false}},
                      ReturnCase{
                          Return::Car2PickedAfterAnother, {true, true, false}, {true, true}}),
    caseName);

TEST_F(CarReturnScene, TheCarTurnsBackAtOnceAndGlidesOutSineWithoutCollisions) {
    const Vec3 away = pushAway(0);
    // Car 2 is moved too, as the picked car that must be left alone with its collisions on.
    pushAway(2);
    GameController& gc = *game_.controller;
    gc.ResetPositionCarNotMe("car_2");
    // Read before a frame has run: the heading is set at once and just the position glides.
    EXPECT_TRUE(sameTurn(car(0).transform().rotation(), gc.list_rot_car[0]));
    EXPECT_FALSE(collides(car(0)));
    EXPECT_TRUE(collides(car(2)));

    engine_->runFrames(kGlideFrames / 2);
    // After 6 of 12 frames the ease has covered 0.707 of the 1.5 units, about 1.06. A linear glide
    // would be at 0.75, far outside the tolerance.
    EXPECT_TRUE(
        near(car(0).transform().position(), along(away, startOf(0), kOutSineAtHalf), 1e-3f));
    engine_->runFrames(kGlideFrames / 2 - 1);
    // This is frame 11 of 12; collisions come back on the twelfth, together with the arrival.
    EXPECT_FALSE(collides(car(0)));
    engine_->runFrames(1);
    EXPECT_TRUE(collides(car(0)));
    EXPECT_TRUE(near(car(0).transform().position(), startOf(0)));
}

TEST_F(CarReturnScene, AReturnDuringAGlideGlidesAgainFromWhereTheCarIs) {
    pushAway(1);
    GameController& gc = *game_.controller;
    // This call takes the bare car number, while ResetPositionCarNotMe takes the object's name, as
    // in "car_2".
    gc.ResetPositionCar("1");
    engine_->runFrames(kGlideFrames / 2);
    const Vec3 midway = car(1).transform().position();

    gc.ResetPositionCar("1");
    engine_->runFrames(kGlideFrames / 2);
    // The first glide would have ended now; only the newest one may switch collisions on.
    EXPECT_FALSE(collides(car(1)));
    // The first half left 0.44 of the 1.5 units. The new glide starts from there with its full 12
    // frames, so half way through it about 0.13 is left.
    EXPECT_TRUE(
        near(car(1).transform().position(), along(midway, startOf(1), kOutSineAtHalf), 1e-3f));
    engine_->runFrames(kGlideFrames / 2);
    EXPECT_TRUE(collides(car(1)));
    EXPECT_TRUE(near(car(1).transform().position(), startOf(1)));
}

class StartPoseTest : public AttemptGame {
  protected:
    GameObject& car(int k) const { return *game_.controller->arr_pos_car[static_cast<size_t>(k)]; }
    Vec3 marker(int k) const {
        return game_.controller->arr_pos_restart[static_cast<size_t>(k)]->transform().position();
    }
    Vec3 onRow(const std::string& code, float y) const {
        BoardPoint p = cell(code);
        return {p.x, y, p.z};
    }
};

TEST_F(StartPoseTest, ACarOutOfTheLevelRecordsTheOriginAndKeepsItsSlot) {
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    ASSERT_FALSE(car(1).activeSelf());
    // Counts slots, not cars in play: car 1 is inactive and the total is still 3.
    EXPECT_EQ(gc.Total_car_level, 3);
    ASSERT_EQ(gc.list_pos_car.size(), 3u);
    ASSERT_EQ(gc.list_rot_car.size(), 3u);
    EXPECT_TRUE(near(gc.list_pos_car[0], onRow("20_3", 0.1f)));
    // The origin and the identity turn fill the slot of the absent car. Skipping it would shift
    // car 2 to index 1 and give it the wrong start.
    EXPECT_EQ(gc.list_pos_car[1], Vec3::zero());
    EXPECT_EQ(gc.list_rot_car[1], Quat::identity());
    EXPECT_TRUE(near(gc.list_pos_car[2], onRow("20_9", 0.1f)));
    EXPECT_TRUE(sameTurn(gc.list_rot_car[2], car(2).transform().rotation()));
    EXPECT_TRUE(near(marker(0), onRow("20_3", 0.01f)));
    EXPECT_TRUE(near(marker(2), onRow("20_9", 0.01f)));

    // Recording again follows the cars where they stand and drops the recorded paths.
    const Vec3 moved{0.5f, 0.1f, -1.0f};
    car(2).transform().setPosition(moved);
    // Gives car 0 a recorded path, so that the check at the end has something to see erased.
    setRoute(0, {{0, 1}, {0, 2}});
    gc.AddPointRestartCar();
    EXPECT_TRUE(near(gc.list_pos_car[2], moved));
    // The marker takes the car's x and z but keeps its own height of 0.01.
    EXPECT_TRUE(near(marker(2), {moved.x, 0.01f, moved.z}));
    EXPECT_TRUE(drawline::Instants->multi_fingerPositions[0].empty());
}

TEST_F(StartPoseTest, OnlyAMarkerTapMovesACarThatIsNotInTheLevel) {
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    // Neither a start point nor the origin, so a move to either one shows.
    const Vec3 parked{1.0f, 0.1f, 1.0f};
    car(1).transform().setPosition(parked);
    const Vec3 away0 = gc.list_pos_car[0] + Vec3{0, 0, 1};
    car(0).transform().setPosition(away0);
    car(2).transform().setPosition(gc.list_pos_car[2] + Vec3{0, 0, 1});

    gc.ResetPositionWhenClickCarFail();
    engine_->runFrames(kGlideFrames + 1);
    EXPECT_TRUE(near(car(1).transform().position(), parked));
    EXPECT_TRUE(near(car(0).transform().position(), gc.list_pos_car[0]));

    // The return before this took car 0 home, so it is moved out again to show that the named car
    // stays.
    car(0).transform().setPosition(away0);
    gc.ResetPositionCarNotMe("car_0");
    engine_->runFrames(kGlideFrames + 1);
    EXPECT_TRUE(near(car(0).transform().position(), away0));
    EXPECT_TRUE(near(car(1).transform().position(), parked));

    gc.ResetPositionCar("2");
    engine_->runFrames(kGlideFrames + 1);
    // Unlike the two returns above, this one includes inactive cars, and car 1 goes to the origin
    // recorded for it.
    EXPECT_TRUE(near(car(1).transform().position(), Vec3::zero()));
    EXPECT_TRUE(near(car(0).transform().position(), gc.list_pos_car[0]));
}

TEST_F(StartPoseTest, CarsListedOutOfSlotOrderDrawFromTheirOwnStartCells) {
    store_->setInt(keys::cur_level, 1);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    // The record lists car 1 before car 0, yet the saved cells are in slot order, so index 0 is
    // car 0's cell.
    EXPECT_EQ(gc.save_mapcar, (std::vector<std::string>{"20_3", "20_9"}));
    ASSERT_TRUE(near(car(0).transform().position(), onRow("20_3", 0.1f)));

    touch(cell("20_3"), platform::TouchPhase::Began);
    // Asserted because the move below extends the path of whichever car was found.
    ASSERT_EQ(drawline::Instants->Car_Finded, &car(0));
    touch({cell("20_3").x, cell("20_3").z + 0.3f}, platform::TouchPhase::Moved);
    const auto& points = drawline::Instants->multi_fingerPositions[0];
    ASSERT_FALSE(points.empty());
    BoardPoint own = cell("20_3");
    EXPECT_NEAR(points.front().x, own.x, 1e-5f);
    // Path points are two-dimensional, with the board's z in y. Mixing up slots and list order
    // would start the path at 20_9 instead.
    EXPECT_NEAR(points.front().y, own.z, 1e-5f);
    EXPECT_TRUE(near(marker(0), onRow("20_3", 0.01f)));
    EXPECT_TRUE(near(marker(1), onRow("20_9", 0.01f)));
}

}  // namespace
}  // namespace game::testkit
