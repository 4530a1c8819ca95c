/*
 * Checks the drive itself: the car follows its stored route out to the finish, picks up the finish
 * object, and comes home along the same points to win the level. Most tests start a level, store a
 * route for car 0, start the drive and then step frames until a flag on the car changes. The flag
 * is_moving_back marks the turn at the finish and is_collider_finish the arrival at home. Expected
 * times and distances follow from 60 frames a second, 3 units a second out and 5 back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "drive/drive_game.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "scene/look_fixture.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"

namespace game {
namespace {

using platform::RigidbodyConstraints;
using testkit::figureAnimation;
using testkit::near;

int figureOrder(const moveToLine& drive) {
    return drive.Persion_Spine->getComponent<platform::Renderer>()->sorting_order;
}

// The point is inside when it lies on the same side of all three edges. Both sign patterns are
// accepted, so the winding does not matter, and a zero counts as inside, which includes the edges.
// For (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and is inside, while (5,1) gives 4 and
// then -8 and is outside.
bool inside(Vec2 p, const Vec2* t) {
    auto side = [&](Vec2 a, Vec2 b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    float d0 = side(t[0], t[1]), d1 = side(t[1], t[2]), d2 = side(t[2], t[0]);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

// Whether a picture drawn for `root` or any of its shown children covers the world point.
bool coversPoint(GameObject& root, const platform::Camera& camera, Vec3 world) {
    scene::RecordingPainter painter;
    scene::paintShown(painter, root, camera);
    Vec2 pixel = scene::pixelOf(camera, world);
    // The vertices are read as a flat list, three to a triangle. Adding 2 to k, and not
    // subtracting it from the unsigned size, keeps the loop from running when nothing was painted.
    for (size_t k = 0; k + 2 < painter.vertices().size(); k += 3)
        if (inside(pixel, &painter.vertices()[k])) return true;
    return false;
}

class DrivingTest : public testkit::DriveGame {};

// Every route is six units long: 2 s out at 3 units/s, 1.2 s back at 5 units/s. A step that
// lands on a point ends there, so each point may cost one frame more, and the car turns at
// the finish in a frame of its own.
struct Route {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Measured from the car, in the form setRoute() takes; the number of entries is the number of
    // legs.
    std::vector<Vec2> offsets;
};

class RouteTimingTest : public DrivingTest, public ::testing::WithParamInterface<Route> {};

TEST_P(RouteTimingTest, OutAtThreeUnitsPerSecondAndBackAtFive) {
    startLevel(0);
    const Vec3 start = game_.controller->arr_pos_car[0]->transform().position();
    const int legs = static_cast<int>(GetParam().offsets.size());
    setRoute(0, GetParam().offsets);
    startDriving();
    moveToLine& car = drive(0);
    ASSERT_TRUE(car.is_start_moving);
    // Runs two frames before measuring, so the frame of the start or the turn is not counted. A
    // call therefore uses up two frames more than its argument. The distance is a straight line,
    // so the car must not go round a corner while it is measured.
    auto distanceIn = [&](int frames) {
        engine_->runFrames(2);
        Vec2 from = carAt(0);
        engine_->runFrames(frames);
        return (carAt(0) - from).length();
    };
    // The first leg also lowers the car to the driving height, a little of each step.
    EXPECT_NEAR(distanceIn(12), 12 * 3.0f / 60, 1e-3f);

    // The 14 are the frames already spent in distanceIn(12). Six units at 3 units a second take 2
    // s, or 120 frames; the corner route, with two legs, may take up to 123.
    int out = 14 + framesUntil([&] { return car.is_moving_back; }, 200);
    EXPECT_GE(out, 120);
    EXPECT_LE(out, 120 + legs + 1);
    const Vec2 end = drawline::Instants->multi_fingerPositions[0].back();
    // Compared exactly: the car is set on the last point, not merely brought near it.
    EXPECT_EQ(carAt(0), end);

    EXPECT_NEAR(distanceIn(10), 10 * 5.0f / 60, 1e-4f);
    // The 12 are the frames spent in distanceIn(10), and 72 is six units at 5 units a second, or
    // 1.2 s.
    int back = 12 + framesUntil([&] { return car.is_collider_finish; }, 200);
    EXPECT_GE(back, 72);
    EXPECT_LE(back, 72 + legs + 1);
    // Home is the starting point on the board but at the driving height of 0.05, not the height
    // the car started from.
    EXPECT_TRUE(near(car.transform().position(), {start.x, 0.05f, start.z}));
    EXPECT_FALSE(car.is_start_moving);
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteTimingTest,
                         ::testing::Values(Route{"StraightUp", {{0, 3}, {0, 6}}},
                                           Route{"StraightAcross", {{3, 0}, {6, 0}}},
                                           Route{"Corner", {{0, 3}, {3, 3}}},
                                           Route{"ManyPointsOnOneLine",
                                                 {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingTest, EveryPointOfAStraightStrokeIsVisited) {
    startLevel(0);
    setRoute(0, {{0, 1}, {0, 2}, {0, 3}});
    startDriving();
    moveToLine& car = drive(0);
    std::vector<Vec2> stood;
    ASSERT_GT(framesUntil(
                  [&] {
                      // Noted after each frame, so an exact match below means that a step really
                      // ended on that point. A car that carried leftover distance past a point
                      // would not be found there.
                      stood.push_back(carAt(0));
                      return car.is_moving_back;
                  },
                  200),
              0);
    const auto& route = drawline::Instants->multi_fingerPositions[0];
    // Point 0 is left out because the car stands there before the first noted frame.
    for (size_t point = 1; point < route.size(); ++point)
        EXPECT_NE(std::find(stood.begin(), stood.end(), route[point]), stood.end())
            << "never stood on point " << point;
    EXPECT_EQ(stood.back(), route.back());
}

TEST_F(DrivingTest, StartHidesTheButtonsRunsTheFigureAndEndsTheLineOnTheFinish) {
    startLevel(0);
    GameController& gc = *game_.controller;
    // Makes car 0's line by hand, since setRoute() stores only the path. The tag and the parent
    // are what tie the line to the car, so both must be set before the drive starts.
    GameObject& line = engine_->scene().instantiate(drawline::Instants->pre_line);
    line.setTag("car_0");
    line.transform().setParent(&gc.Line_Move->transform(), false);
    auto& shown = *line.getComponent<platform::LineRenderer>();
    shown.setPositions({{0, 0.05f, 0}, {1, 0.05f, 1}});
    setRoute(0, {{0, 1}, {0.5f, 2}});

    startDriving();
    moveToLine& car = drive(0);
    EXPECT_FALSE(game_.ui->btn_refresh->activeSelf());
    EXPECT_FALSE(game_.ui->btn_next_level->activeSelf());
    EXPECT_EQ(figureAnimation(car), "run");
    EXPECT_FALSE(car.rigidbody->use_gravity);
    EXPECT_TRUE(car.rigidbody->detect_collisions);
    const Vec2 end = drawline::Instants->multi_fingerPositions[0].back();
    // Two positions were set above; the start adds the route's end as a third, at the line's own
    // height.
    ASSERT_EQ(shown.positionCount(), 3);
    EXPECT_TRUE(near(shown.position(2), {end.x, 0.05f, end.y}));
}

TEST_F(DrivingTest, ARouteOfTwoPointsLeavesTheCarAsItWas) {
    startLevel(0);
    moveToLine& car = drive(0);
    setRoute(0, {{0, 1}});
    // Set beforehand as a probe: a start that is carried out would clear it. StartGame() is called
    // directly, so it is the car's own check that refuses the two points, not the controller's.
    car.is_out_line = true;
    car.StartGame();
    EXPECT_FALSE(car.is_start_moving);
    EXPECT_TRUE(car.is_out_line);  // not reset either
}

TEST_F(DrivingTest, HomeWithTheBabyCompletesTheCarAndWinsTheLevel) {
    startLevel(0);
    GameController& gc = *game_.controller;
    moveToLine& car = drive(0);
    GameObject& finish = *gc.arr_pos_finish[0];
    const int vibrations = engine_->device().vibrations();
    setRoute(0, {{0, 1}, {0, 2}});
    startDriving();

    ASSERT_GT(framesUntil([&] { return car.is_moving_back; }, 100), 0);
    // From the turn on the finish object is a child of the car, so it travels home with it.
    EXPECT_EQ(finish.transform().parent(), &car.transform());
    EXPECT_FALSE(finish.transform().child(1)->gameObject().activeSelf());
    EXPECT_FALSE(finish.getComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(figureAnimation(car), "hugwalk");
    EXPECT_EQ(figureOrder(car), 0);
    // The baby is seen riding home beside its car, and what rides with it leaves the car in
    // view, on the side it rides as well.
    auto* baby = finish.getComponentInChildren<platform::SkeletonAnimation>();
    ASSERT_NE(baby, nullptr);
    EXPECT_TRUE(baby->gameObject().activeInHierarchy());
    const auto& camera = *gc.MainCam->getComponent<platform::Camera>();
    // The finish may hang on either side of the car, so the second point is taken 0.1 towards the
    // side it is on.
    const float side = finish.transform().localPosition().x > 0 ? 1.0f : -1.0f;
    for (float x : {0.0f, 0.1f * side})
        EXPECT_FALSE(coversPoint(finish, camera, car.transform().position() + Vec3{x, 0, 0}))
            << "car point " << x;

    ASSERT_GT(framesUntil([&] { return car.is_collider_finish; }, 100), 0);
    EXPECT_EQ(figureAnimation(car), "victory");
    EXPECT_TRUE(car.Effect_Home->activeSelf());
    EXPECT_TRUE(car.Effect_Home->getComponent<platform::ParticleEffect>()->isPlaying());
    EXPECT_EQ(Sound_Manager::Instance->last_played, "finish");
    EXPECT_EQ(engine_->device().vibrations(), vibrations + 1);
    EXPECT_TRUE(gc.is_endgame);
    // Progress counts from the arrival home: the level has advanced and is in the store before the
    // win panel opens. The win event comes only with the panel.
    EXPECT_EQ(game_.level->cur_level, 1);
    EXPECT_EQ(store_->getInt(keys::cur_level, 0), 1);
    EXPECT_EQ(eventCount("next_level_nomal_2"), 1);
    EXPECT_EQ(eventCount("win_level_nomal_2"), 0);

    // Read before the panel opens, because the reward of 10 is added during the wait that follows.
    const int coins = game_.level->cur_coin;
    int panel = framesUntil([&] { return gc.UI_Win->activeSelf(); }, 200);
    // The panel opens about 2 s after the arrival, give or take one frame.
    EXPECT_NEAR(panel, 120, 1);
    EXPECT_TRUE(gc.is_win_level);
    EXPECT_EQ(eventCount("win_level_nomal_2"), 1);
    EXPECT_EQ(game_.level->cur_coin, coins + 10);
    EXPECT_EQ(gc.lb_earn->text, "+10");
}

// The car's picture turns to the way it drives, out and home; its body keeps its start pose,
// so its contacts stay those of the unturned car; put back, the picture rests again.
TEST_F(DrivingTest, ThePictureFacesTheWayTheCarDrivesWhileItsBodyKeepsItsPose) {
    startLevel(0);
    moveToLine& car = drive(0);
    const Transform& body = *car.car_model;
    const Quat pose = car.transform().rotation();
    // The first leg has length 1, since 0.36 + 0.64 = 1, so its offset is also its direction. The
    // second leg points straight along z, which makes the two headings easy to tell apart.
    setRoute(0, {{0.6f, 0.8f}, {0.6f, 1.8f}});
    startDriving();

    // Ten frames cover about 0.5 units, so the car is still on the first leg.
    engine_->runFrames(10);
    EXPECT_TRUE(near(body.forward(), {0.6f, 0, 0.8f}));
    ASSERT_GT(framesUntil([&] { return car.is_moving_back; }, 100), 0);
    // Six frames at 5 units a second cover at most 0.5 units, so the car is still on the one-unit
    // leg it drives home first.
    engine_->runFrames(6);
    EXPECT_TRUE(near(body.forward(), {0, 0, -1}));
    ASSERT_GT(framesUntil([&] { return car.is_collider_finish; }, 100), 0);
    EXPECT_TRUE(near(body.forward(), {-0.6f, 0, -0.8f}));
    // Must match exactly: the turning is done on car_model alone.
    EXPECT_EQ(car.transform().rotation(), pose);

    game_.controller->ResetPositionCar("car_0");
    engine_->runFrames(1);
    EXPECT_EQ(body.localRotation(), Quat::identity());
}

TEST_F(DrivingTest, NoVibrationWhenTheSettingIsOff) {
    startLevel(0);
    game_.controller->isVibration = false;
    // Only the change during the drive matters, so vibrations from the launch do not disturb the
    // check.
    const int vibrations = engine_->device().vibrations();
    setRoute(0, {{0, 1}, {0, 2}});
    startDriving();
    ASSERT_GT(framesUntil([&] { return drive(0).is_collider_finish; }, 200), 0);
    EXPECT_EQ(engine_->device().vibrations(), vibrations);
}

TEST_F(DrivingTest, ACarLeavingTheBoardIsFreedAndKeepsDriving) {
    startLevel(0);
    moveToLine& car = drive(0);
    // The board plane reaches x = 2.3; the route runs past it.
    float to_edge = 2.9f - carAt(0).x;
    // The route ends at x = 2.9, which is 0.6 past the edge. The halfway point is there because a
    // route needs three points to start.
    setRoute(0, {{to_edge / 2, 0}, {to_edge, 0}});
    startDriving();
    ASSERT_GT(framesUntil([&] { return car.is_out_line; }, 400), 0);
    EXPECT_GT(carAt(0).x, 2.3f);
    EXPECT_EQ(car.rigidbody->constraints, RigidbodyConstraints::free());
    EXPECT_TRUE(car.is_start_moving);
    EXPECT_GT(framesUntil([&] { return car.is_moving_back; }, 100), 0);
}

TEST_F(DrivingTest, ResetParksTheCarButLeavesTheWayBackToTheNextStart) {
    startLevel(0);
    GameController& gc = *game_.controller;
    moveToLine& car = drive(0);
    setRoute(0, {{0, 1}, {0, 2}});
    startDriving();
    ASSERT_GT(framesUntil([&] { return car.is_moving_back; }, 100), 0);
    // A few frames into the way home, so the reset meets a car in motion with is_moving_back set.
    engine_->runFrames(5);

    car.setCry();
    EXPECT_EQ(figureAnimation(car), "cry");
    const Vec2 frozen = carAt(0);
    engine_->runFrames(10);
    // The crying car stands still although its drive was never finished.
    EXPECT_EQ(carAt(0), frozen);

    // These lines put the car into a used state, so that the checks after resetCar() show values
    // being restored and not ones that were never changed.
    car.have_item = {"0_0"};
    car.list_item_give[4]->setActive(true);
    car.Effect_Home->setActive(true);
    car.rigidbody->constraints = RigidbodyConstraints::free();
    gc.arr_pos_finish[0]->getComponent<platform::Renderer>()->material = gc.listMaterialFinishOK[0];
    car.resetCar();
    EXPECT_FALSE(car.is_start_moving);
    EXPECT_FALSE(car.is_moving);
    EXPECT_FALSE(car.is_have_collider);
    EXPECT_FALSE(car.is_collider_finish);
    EXPECT_EQ(car.countPoint, 0);
    EXPECT_TRUE(car.have_item.empty());
    EXPECT_EQ(car.rigidbody->constraints, RigidbodyConstraints::fullyLocked());
    EXPECT_EQ(gc.arr_pos_finish[0]->getComponent<platform::Renderer>()->material,
              gc.listOriginMaterialFinish[0]);
    EXPECT_EQ(figureAnimation(car), "idle");
    EXPECT_EQ(figureOrder(car), 2);
    EXPECT_FALSE(car.Effect_Home->activeSelf());
    EXPECT_FALSE(car.list_item_give[4]->activeSelf());
    // The one flag checked here that resetCar() leaves alone; StartGame() clears it below. Code
    // that reads it between the two still sees the way back.
    EXPECT_TRUE(car.is_moving_back);

    // The route is still stored after the reset, so the car can start again without a new one.
    car.StartGame();
    EXPECT_FALSE(car.is_moving_back);
    EXPECT_TRUE(car.is_start_moving);
    EXPECT_FLOAT_EQ(car.speed, 3);
}

// An odd count starts at 0 and an even one at 0.5, then positions alternate between the positive
// and the negative side. Four icons give 0.5, -0.5, 1.5, -1.5, which is a row 3 units wide. The
// order is checked too, and exact comparison works because halves have exact float values.
TEST(ItemRowTest, IconsSpreadOneUnitApartAroundTheMiddle) {
    const struct {
        int count;
        std::vector<float> offsets;
    } cases[] = {
        {0, {}}, {1, {0}}, {2, {0.5f, -0.5f}}, {3, {0, 1, -1}}, {4, {0.5f, -0.5f, 1.5f, -1.5f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveToLine::CalculatePosItem(c.count), c.offsets) << c.count << " icons";
}

}  // namespace
}  // namespace game
