/*
 * Follows a thief that walks a route of cells once the drive starts, and checks the ways its walk
 * can end. It can reach its last cell, be stopped by a car's touch, stop crying when the level is
 * won, or reach a finish and carry it off, which loses the attempt. The fixture places the thief
 * as the board would and sends the drive signal, either alone through letItWalk or with real cars
 * through startDriving. Progress is read from count_start, which grows by one per finished leg,
 * and from the name of the running animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/attempt_game.h"
#include "level/game_controller.h"
#include "obstacles/thief_enemy.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "scene/builders.h"

namespace game {
namespace {

using testkit::figureAnimation;
using testkit::near;

constexpr int kFramesPerSecond = 60;

// The height at which the thief walks and its route line is drawn.
Vec3 onBoard(BoardPoint p) {
    return {p.x, 0.1f, p.z};
}

// The attempt level: cars 0 and 2 on row 20 with their finishes on row 6; car 1 stays out.
class ThiefTest : public testkit::AttemptGame {
  protected:
    void SetUp() override {
        AttemptGame::SetUp();
        launchAttempt();
        ASSERT_TRUE(startMode(0));
    }

    // Placed on the board the way board generation places it.
    Thief_enemy& placeThief(BoardPoint at, const std::string& route) {
        // The copy is created with the board's z in world y; startEnemyMove then receives x and z
        // separately, along with the route, and lays the line from the start through its cells.
        GameController& gc = *game_.controller;
        GameObject& copy =
            engine_->scene().instantiate(scene::thiefTemplate(), {at.x, at.z, 0}, Quat::identity());
        copy.transform().setParent(&gc.Ob_enemy->transform(), false);
        auto* thief = copy.getComponent<Thief_enemy>();
        EXPECT_NE(thief, nullptr);
        thief->startEnemyMove(at.x, at.z, route);
        return *thief;
    }
    // The drive as the thief sees it, without cars that could get in its way.
    void letItWalk() {
        // The flag is raised before the signal, so a listener that looks at it finds the drive
        // already started.
        game_.controller->is_gamestart = true;
        game_.controller->drive_started.emit();
        // This frame already belongs to the first leg, so a leg of 600 frames ends about 599
        // frames after the return.
        engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    }
    bool walking(const Thief_enemy& thief) const {
        return engine_->tweens().isTweening(thief.gameObject());
    }
    // A thief one cell from car 0's finish walks onto it and picks it up; none if it did not.
    Thief_enemy* walkOntoFinish0() {
        GameObject& finish = *game_.controller->arr_pos_finish[0];
        Thief_enemy& thief = placeThief(cell("9_3"), "6_3");
        // Shortens the leg from the default 10 s before the walk begins, so that it fits into the
        // 60 frames allowed below.
        thief.timeMove = 1;
        letItWalk();
        bool picked = framesUntil([&] { return finish.transform().parent() == &thief.transform(); },
                                  kFramesPerSecond) > 0;
        return picked ? &thief : nullptr;
    }
    static const std::string& animation(const Thief_enemy& thief) {
        return thief.thief_spine->animation();
    }
};

TEST_F(ThiefTest, WalksEachLegOfItsRouteInTimeMoveAndStopsAtTheLastCell) {
    const std::vector<std::string> route = {"12_5", "14_5", "14_7"};
    Thief_enemy& thief = placeThief(cell("12_7"), "12_5,14_5,14_7");
    const auto& line = thief.lineRenderer->positions();
    // The start plus one point for each of the three cells.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_TRUE(near(line[0], onBoard(cell("12_7"))));
    for (size_t i = 0; i < route.size(); ++i)
        EXPECT_TRUE(near(line[i + 1], onBoard(cell(route[i]))));

    // A second without the drive signal: the thief must wait, with no leg counted.
    engine_->runFrames(kFramesPerSecond);
    EXPECT_FALSE(walking(thief));
    EXPECT_EQ(thief.count_start, 0);

    letItWalk();
    EXPECT_EQ(animation(thief), "run");
    int first = framesUntil([&] { return thief.count_start == 1; }, 11 * kFramesPerSecond);
    EXPECT_NEAR(first, 10 * kFramesPerSecond - 1, 1);
    EXPECT_TRUE(near(thief.transform().localPosition(), onBoard(cell(route[0]))));

    // The count goes on from the end of the first leg, so both parts together make three legs of
    // 10 s: 1800 frames less the one spent in letItWalk.
    int rest = framesUntil([&] { return thief.count_start == 3; }, 21 * kFramesPerSecond);
    EXPECT_NEAR(first + rest, 30 * kFramesPerSecond - 1, 1);
    EXPECT_TRUE(near(thief.transform().localPosition(), onBoard(cell(route[2]))));
    EXPECT_FALSE(walking(thief));
    // Another second shows that the route does not start over after its last cell.
    engine_->runFrames(kFramesPerSecond);
    EXPECT_EQ(thief.count_start, 3);
    EXPECT_TRUE(near(thief.transform().localPosition(), onBoard(cell(route[2])), 1e-3f));
}

struct FacingCase {
    const char* name;
    std::string route;
    std::vector<float> scale_x;  // one per leg
    friend void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }
};

class ThiefFacingTest : public ThiefTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(ThiefFacingTest, FacesTheWayOfEachLeg) {
    const FacingCase& c = GetParam();
    // Columns grow along x.
    ASSERT_GT(cell("12_8").x, cell("12_5").x);
    Thief_enemy& thief = placeThief(cell("12_5"), c.route);
    thief.timeMove = 0.5f;
    letItWalk();
    // count_start equals the index of the leg being walked, which is why each facing is read right
    // after the count has moved on.
    for (size_t leg = 0; leg < c.scale_x.size(); ++leg) {
        ASSERT_EQ(thief.count_start, static_cast<int>(leg));
        // Facing is done by mirroring: the sign of x changes and the size stays 0.3. Towards
        // larger x it is negative; towards smaller x, or straight along z, it is positive.
        EXPECT_TRUE(near(thief.thief_spine->transform().localScale(), {c.scale_x[leg], 0.3f, 0.3f}))
            << "leg " << leg;
        framesUntil([&] { return thief.count_start > static_cast<int>(leg); }, kFramesPerSecond);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThiefFacingTest,
    ::testing::Values(FacingCase{"TowardsLargerXThenBack", "12_8,12_2", {-0.3f, 0.3f}},
                      FacingCase{"StraightAlongZ", "15_5", {0.3f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThiefTest, ACarThatTouchesItStopsItForGoodWithoutCrashing) {
    // Standing in car 0's lane, on its way to a cell far from it.
    BoardPoint ahead{carAt(0).x, carAt(0).y + 0.8f};
    Thief_enemy& thief = placeThief(ahead, "14_6");
    // The first point lies 1.5 ahead and the thief 0.8, so the car meets it on the first stretch.
    setRoute(0, {{0, 1.5f}, {0, 3}});
    setRoute(2, {{0, 1}, {0, 2}});
    startDriving();

    ASSERT_GT(framesUntil([&] { return thief.is_have_collider; }, kFramesPerSecond), 0);
    EXPECT_EQ(animation(thief), "victory");
    EXPECT_FALSE(walking(thief));
    // The contact counts for the thief alone: its own flag is set, while the car keeps driving
    // without a crash.
    EXPECT_FALSE(drive(0).is_have_collider);
    EXPECT_TRUE(drive(0).is_start_moving);

    engine_->runFrames(kFramesPerSecond / 2);
    EXPECT_EQ(thief.count_start, 0);
    EXPECT_FALSE(walking(thief));
}

TEST_F(ThiefTest, AStoppedThiefStaysWhereItWasStoppedAndTakesNoBaby) {
    GameController& gc = *game_.controller;
    // In car 0's lane, between the car and its finish: the car drives on through it.
    BoardPoint ahead{carAt(0).x, carAt(0).y + 0.8f};
    Thief_enemy& thief = placeThief(ahead, "14_6");
    const Vec3 home = gc.arr_pos_finish[0]->transform().position();
    const Vec2 to_finish = Vec2{home.x, home.z} - carAt(0);
    // Offsets from the car's start: the second point is the finish itself, and the thief stands
    // before the first.
    setRoute(0, {to_finish * 0.5f, to_finish});
    setRoute(2, {{0, 1}, {0, 2}});
    startDriving();
    ASSERT_GT(framesUntil([&] { return thief.is_have_collider; }, kFramesPerSecond), 0);
    const Vec3 stopped = thief.transform().position();

    ASSERT_GT(framesUntil([&] { return drive(0).is_collider_finish; }, 10 * kFramesPerSecond), 0);
    EXPECT_FALSE(drive(0).is_have_collider);
    EXPECT_TRUE(near(thief.transform().position(), stopped, 0.02f));

    // Even standing on a finish it takes nothing.
    GameObject& other = *gc.arr_pos_finish[2];
    const Vec3 other_at = other.transform().position();
    // A walking thief would make this finish its child and lose the attempt; after being stopped
    // it must leave the finish alone for a whole second.
    thief.transform().setPosition({other_at.x, 0.1f, other_at.z});
    engine_->runFrames(kFramesPerSecond);
    EXPECT_NE(other.transform().parent(), &thief.transform());
    EXPECT_TRUE(near(other.transform().position(), other_at, 0.02f));
    EXPECT_FALSE(gc.UI_Lose->activeSelf());
}

TEST_F(ThiefTest, ReachingAFinishCarriesTheBabyOffAndLosesTheAttempt) {
    GameController& gc = *game_.controller;
    GameObject& finish = *gc.arr_pos_finish[0];
    Thief_enemy* caught_by = walkOntoFinish0();
    ASSERT_NE(caught_by, nullptr);
    Thief_enemy& thief = *caught_by;
    EXPECT_EQ(animation(thief), "hugwalk");
    EXPECT_FALSE(thief.getComponent<platform::BoxCollider>()->enabled());
    // The loss is put on the cars taking part, 0 and 2, including the one whose finish was not
    // touched. Car 1 stays out and keeps its flag clear.
    for (int k : {0, 2}) {
        EXPECT_TRUE(drive(k).is_have_collider) << k;
        EXPECT_EQ(figureAnimation(drive(k)), "cry") << k;
    }
    EXPECT_FALSE(drive(1).is_have_collider);

    const Vec3 caught = thief.transform().localPosition();
    // The carrying lasts one second, along x to 6 with y and z unchanged. Then the finish goes
    // back under FinishObject, which is the change of parent this waits for.
    int walked = framesUntil([&] { return finish.transform().parent() != &thief.transform(); },
                             2 * kFramesPerSecond);
    EXPECT_NEAR(walked, kFramesPerSecond, 1);
    EXPECT_TRUE(near(thief.transform().localPosition(), {6, caught.y, caught.z}));
    EXPECT_EQ(finish.transform().parent(), &gc.FinishObject->transform());
    EXPECT_TRUE(near(finish.transform().localPosition(), {6, 0.01f, 6}));

    EXPECT_FALSE(gc.UI_Lose->activeSelf());
    // The panel opens two seconds after the finish is handed back, about three after it was picked
    // up.
    int panel = framesUntil([&] { return gc.UI_Lose->activeSelf(); }, 3 * kFramesPerSecond);
    EXPECT_NEAR(panel, 2 * kFramesPerSecond, 1);
    EXPECT_EQ(gc.lb_lose_reason->text, "The thief took a baby");
}

TEST_F(ThiefTest, RebuildingTheLevelWhileItCarriesABabyOffKeepsTheFinish) {
    GameController& gc = *game_.controller;
    GameObject& finish = *gc.arr_pos_finish[0];
    ASSERT_NE(walkOntoFinish0(), nullptr);

    // The finish is a child of the thief at this moment. The rebuild must bring the same object
    // back under FinishObject, still active, instead of losing it with the thief or putting a new
    // one in its place.
    gc.actionCreateLevel();
    engine_->runFrames(3);
    ASSERT_EQ(gc.arr_pos_finish[0], &finish);
    EXPECT_EQ(finish.transform().parent(), &gc.FinishObject->transform());
    EXPECT_TRUE(finish.activeSelf());
}

TEST_F(ThiefTest, EveryThiefCriesAndStopsWhenTheLevelIsWon) {
    Thief_enemy& near_lane = placeThief(cell("12_5"), "12_6,13_6");
    Thief_enemy& other = placeThief(cell("10_7"), "11_7");
    ASSERT_TRUE(winByDriving());
    for (Thief_enemy* thief : {&near_lane, &other}) {
        // A win sets the same flag as a car's touch; the animation tells them apart, cry here and
        // victory there.
        EXPECT_TRUE(thief->is_have_collider);
        EXPECT_EQ(animation(*thief), "cry");
        EXPECT_FALSE(walking(*thief));
    }
    // One more second at the same spot shows that the walk has ended rather than paused for a
    // moment.
    const Vec3 at = near_lane.transform().position();
    engine_->runFrames(kFramesPerSecond);
    EXPECT_TRUE(near(near_lane.transform().position(), at));
}

}  // namespace
}  // namespace game
