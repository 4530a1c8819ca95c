/*
 * Runs the moving obstacles (the animal car_enemy, the side vehicle car_2D and the train_enemy)
 * through game time on a built board and checks where they stand, which way they face and what
 * stops them. A test builds a board from kind codes and cell names, sets delayTime and timeMove
 * before giving the start signal, then steps time with runSeconds and reads positions back by
 * board index. The expected positions follow from adding up those steps against a cycle of pause,
 * leg, pause, leg. The later tests cover a car's contact, the game's resets and a rebuilt board,
 * where the kinds differ in whether they are put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "level/game_controller.h"
#include "obstacle_board.h"
#include "obstacles/car_2d.h"
#include "obstacles/car_enemy.h"
#include "obstacles/train_enemy.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"
#include "scene/look_fixture.h"

namespace game::testkit {
namespace {

using platform::RigidbodyConstraints;

// Every helper takes the index of an obstacle in the order build() listed it. Heights matter to
// the checks: an obstacle is placed at y 0.1 and arrives at the end of a leg at y 0, so ground()
// takes the height as an argument.
class VehiclesTest : public ObstacleBoard {
  protected:
    Vec3 at(int i) const { return placed(i).transform().position(); }
    Vec3 ground(BoardPoint p, float y) const { return {p.x, y, p.z}; }
    bool moving(int i) const { return engine_->tweens().isTweening(placed(i)); }
    // The cars drive, as far as the obstacles can tell, without a car leaving its start.
    void carsDrive() {
        // The flag goes up before the signal, so a listener that runs inside emit() already sees
        // the game as started.
        game_.controller->is_gamestart = true;
        game_.controller->drive_started.emit();
    }
};

// Returns one end of a route mark, 0 for the start and 1 for the end. The checks are EXPECTs
// because gtest's ASSERT macros can't be used in a function that returns a value.
Vec3 lineAt(const platform::LineRenderer* line, int point) {
    EXPECT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    return line->position(point);
}

// --- The patrolling animal ---

struct AnimalCase {
    const char* name;
    const char* from;
    const char* to;
    float facing;  // model x scale when placed
    friend void PrintTo(const AnimalCase& c, std::ostream* os) { *os << c.name; }
};

// The parameters name cells, not coordinates, so the expected positions come from the same board
// geometry that placed the animal.
class AnimalPlacementTest : public VehiclesTest,
                            public ::testing::WithParamInterface<AnimalCase> {};

TEST_P(AnimalPlacementTest, StandsAtItsStartFacingItsEndAndWaitsForTheDrive) {
    const AnimalCase& c = GetParam();
    build({"1", c.from, c.to});
    auto& animal = placedAs<car_enemy>(0);
    BoardPoint s = cell(c.from), e = cell(c.to);
    EXPECT_TRUE(near(at(0), ground(s, 0.1f)));
    EXPECT_EQ(animal.save_pos_end, e);
    // The sign of the x scale carries the facing: negative when the end lies towards plus x,
    // positive when it lies towards minus x. A route straight down has no x travel and is expected
    // to keep the positive value, 0.6.
    EXPECT_FLOAT_EQ(animal.dog_spine->transform().localScale().x, c.facing);
    // The mark is drawn 0.3 lower in z than the cells it joins, at the animal's placing height.
    EXPECT_TRUE(near(lineAt(animal.lineRenderer, 0), {s.x, 0.1f, s.z - 0.3f}));
    EXPECT_TRUE(near(lineAt(animal.lineRenderer, 1), {e.x, 0.1f, e.z - 0.3f}));
    // Right after placing, the body may only drop. The sliding constraints come a moment later, so
    // the first check has to run before any time passes and the second after 0.15 seconds.
    EXPECT_EQ(animal.rigidbody->constraints, RigidbodyConstraints::dropOnly());
    runSeconds(0.15);
    EXPECT_EQ(animal.rigidbody->constraints, RigidbodyConstraints::groundSliding());

    // While the player draws it stands still.
    runSeconds(5);
    EXPECT_TRUE(near(at(0), ground(s, 0.1f)));
    EXPECT_FALSE(moving(0));
    EXPECT_NE(animal.dog_spine->animation(), "run");
}

INSTANTIATE_TEST_SUITE_P(Directions, AnimalPlacementTest,
                         ::testing::Values(AnimalCase{"TowardsPlusX", "8_1", "8_6", -0.6f},
                                           AnimalCase{"TowardsMinusX", "8_6", "8_1", 0.6f},
                                           AnimalCase{"StraightDown", "8_3", "14_3", 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a pause of 1 and a leg of 2 seconds, the first leg runs from 1 to 3, the way back from 4 to
// 6 and the next way out starts at 7. The steps below put the checks at 0.1, 0.9, 2.0, 3.1, 3.9,
// 6.1, 6.9 and 8.1 seconds, on either side of those moments.
TEST_F(VehiclesTest, TheAnimalPatrolsOnceTheCarsDriveTurningAtEachEnd) {
    build({"1", "8_1", "8_6"});
    auto& animal = placedAs<car_enemy>(0);
    BoardPoint s = cell("8_1"), e = cell("8_6");
    ASSERT_LT(s.x, e.x);
    animal.delayTime = 1;
    animal.timeMove = 2;
    // Reads the live scale on each call, since the animal flips its model during the patrol.
    auto facing = [&] { return animal.dog_spine->transform().localScale().x; };

    driveCar();
    runSeconds(0.1);
    EXPECT_EQ(animal.dog_spine->animation(), "run");
    runSeconds(0.8);  // still in its pause
    EXPECT_TRUE(near(at(0), ground(s, 0.1f)));
    runSeconds(1.1);  // half-way through the leg, eased out so well past the middle
    // At 2.0 seconds half the leg's time is gone. A linear move would be at 0.5 of the way, so the
    // bound of 0.65 also proves the easing, while the next check proves the leg isn't over yet.
    EXPECT_GT(at(0).x, s.x + 0.65f * (e.x - s.x));
    EXPECT_LT(at(0).x, e.x);
    EXPECT_FLOAT_EQ(facing(), -0.6f);
    runSeconds(1.1);
    // The height is now 0, not the 0.1 it was placed at. The model has already turned for the way
    // back at 3.1 seconds, although the pause lasts until 4.
    EXPECT_TRUE(near(at(0), ground(e, 0)));
    EXPECT_FLOAT_EQ(facing(), 0.6f);
    runSeconds(0.8);  // pausing at the far end
    EXPECT_TRUE(near(at(0), ground(e, 0)));
    runSeconds(2.2);
    EXPECT_TRUE(near(at(0), ground(s, 0)));
    EXPECT_FLOAT_EQ(facing(), -0.6f);
    // And out again, after the same pause.
    runSeconds(0.8);
    EXPECT_TRUE(near(at(0), ground(s, 0)));
    runSeconds(1.2);
    EXPECT_GT(at(0).x, s.x);
}

// --- The side vehicles ---

struct LaneCase {
    const char* name;
    int index;  // 0 runs across, 1 along
    BoardPoint from, to;
    Vec3 placed;
    BoardPoint start, end;
    Vec3 mark_from, mark_to;
    // The model is mirrored to this value on one axis (x across, y along); 0 leaves it as it
    // was.
    float mirrored;
    friend void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.name; }
};

class SideLaneTest : public VehiclesTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(SideLaneTest, EntersBeyondItsStartAndShuttlesBetweenShiftedEnds) {
    const LaneCase& c = GetParam();
    // Two vehicles are built, so index 0 is the one that runs across and index 1 the one that runs
    // along. Their cells only serve to get them onto the board; the lane under test is set by the
    // direct call to startEnemyMove.
    build({"7,8", "12_2/14_2", "12_2/14_2"});
    auto& vehicle = placedAs<car_2D>(c.index);
    // Taken before the call, because the lanes that keep their model are compared with whatever
    // scale it had after the build.
    Vec3 model_before = vehicle.ModelCar2D->transform().localScale();

    vehicle.startEnemyMove(c.from.x, c.from.z, c.to.x, c.to.z);
    EXPECT_TRUE(near(at(c.index), c.placed));
    EXPECT_EQ(placed(c.index).transform().rotation(), Quat::identity());
    EXPECT_EQ(vehicle.save_pos_start, c.start);
    EXPECT_EQ(vehicle.save_pos_end, c.end);
    EXPECT_TRUE(near(lineAt(vehicle.lineRenderer, 0), c.mark_from));
    EXPECT_TRUE(near(lineAt(vehicle.lineRenderer, 1), c.mark_to));
    EXPECT_EQ(vehicle.rigidbody->constraints, RigidbodyConstraints::dropOnly());
    Vec3 model = vehicle.ModelCar2D->transform().localScale();
    Vec3 expected = model_before;
    // The conditional picks the axis to overwrite in the expected scale, x for a vehicle that runs
    // across and y for one that runs along. The other components keep their old values, so a flip
    // of the wrong axis fails too.
    if (c.mirrored != 0) (vehicle.run_ngang ? expected.x : expected.y) = c.mirrored;
    EXPECT_TRUE(near(model, expected));
}

// Stands for "not mirrored" in the table. Zero can do so because no lane expects a model scale of
// 0.
constexpr float kKept = 0;

INSTANTIATE_TEST_SUITE_P(Cases, SideLaneTest,
                         ::testing::Values(LaneCase{"AcrossTowardsPlusX",
                                                    0,
                                                    {1, 0},
                                                    {5, 0},
                                                    {-2, 0.1f, 0},
                                                    {-1, 0},
                                                    {7, 0},
                                                    {-1, 0.01f, -0.3f},
                                                    {7, 0.01f, -0.3f},
                                                    -0.3f},
                                           LaneCase{"AcrossTowardsMinusX",
                                                    0,
                                                    {5, 0},
                                                    {1, 0},
                                                    {8, 0.1f, 0},
                                                    {7, 0},
                                                    {-1, 0},
                                                    {7, 0.01f, -0.3f},
                                                    {-1, 0.01f, -0.3f},
                                                    kKept},
                                           LaneCase{"AlongTowardsPlusZ",
                                                    1,
                                                    {0, 1},
                                                    {0, 5},
                                                    {0, 0.1f, -2},
                                                    {0, -2},
                                                    {0, 8},
                                                    {0, 0.01f, -2.3f},
                                                    {0, 0.01f, 8.3f},
                                                    -0.25f},
                                           LaneCase{"AlongTowardsMinusZ",
                                                    1,
                                                    {0, 5},
                                                    {0, 1},
                                                    {0, 0.1f, 8},
                                                    {0, 8},
                                                    {0, -2},
                                                    {0, 0.01f, 7.7f},
                                                    {0, 0.01f, -2.3f},
                                                    kKept}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a pause of 0.5 and a leg of 1 second, the vehicle arrives at 1.5, 3.0 and 4.5 seconds after
// the start signal. The checks fall at 0.4, 1.6, 3.1 and 4.7, the later ones inside the pause that
// follows each arrival.
TEST_F(VehiclesTest, ASideVehicleDrivesInThenShuttlesOnceTheCarsDrive) {
    build({"7", "12_2", "12_2"});
    auto& vehicle = placedAs<car_2D>(0);
    vehicle.delayTime = 0.5f;
    vehicle.timeMove = 1;
    vehicle.startEnemyMove(1, 0, 5, 0);
    auto facing = [&] { return vehicle.ModelCar2D->transform().localScale().x; };

    // Three seconds would be enough for two whole legs, so standing still here shows that the
    // vehicle waits for the signal and not just for its pause.
    runSeconds(3);
    EXPECT_TRUE(near(at(0), {-2, 0.1f, 0}));
    carsDrive();
    runSeconds(0.4);
    EXPECT_TRUE(near(at(0), {-2, 0.1f, 0}));
    runSeconds(1.2);
    // The first leg runs from the placing at -2 to the shifted end at 7. From then on it shuttles
    // between 7 and -1 and doesn't return to -2.
    EXPECT_TRUE(near(at(0), {7, 0, 0}));
    EXPECT_FLOAT_EQ(facing(), 0.3f);
    runSeconds(1.5);
    EXPECT_TRUE(near(at(0), {-1, 0, 0}));
    EXPECT_FLOAT_EQ(facing(), -0.3f);
    runSeconds(1.6);
    EXPECT_TRUE(near(at(0), {7, 0, 0}));
}

// Each leg drives the picture the way it goes: on the way back it is the picture of the way
// out turned end to end along the road.
struct FacingCase {
    const char* name;
    const char* code;
    BoardPoint from, to;
    friend void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }
};

class SideFacingTest : public VehiclesTest, public ::testing::WithParamInterface<FacingCase> {
  protected:
    // Each shape the model's picture is drawn with, as the corners it is cut from (however
    // it is cut into triangles), in pixels around where the model stands.
    using Shape = std::vector<Vec2>;
    // Paints the model with a painter that records instead of drawing, then splits the recorded
    // vertices into one shape per draw call. Positions are taken relative to the model's own
    // pixel, so pictures from different places on the road can be compared.
    std::vector<Shape> picture(const car_2D& vehicle) const {
        const auto& camera = *game_.controller->MainCam->getComponent<platform::Camera>();
        scene::RecordingPainter painter;
        scene::paintShown(painter, *vehicle.ModelCar2D, camera);
        Vec2 centre = scene::pixelOf(camera, vehicle.ModelCar2D->transform().position());
        std::vector<Shape> shapes;
        // The vertices of all calls lie in one list, in call order, so this offset has to advance
        // by each call's count to find where the next shape begins.
        size_t first = 0;
        for (size_t count : painter.calls()) {
            Shape corners;
            for (size_t k = first; k < first + count; ++k) {
                Vec2 v = painter.vertices()[k] - centre;
                corners.push_back(v);
            }
            shapes.push_back(std::move(corners));
            first += count;
        }
        return shapes;
    }
    // Works on its own copy, so the caller's picture stays usable for the next comparison. A turn
    // of {-1, 1} takes a corner at (12, 5) to (-12, 5).
    static std::vector<Shape> turned(std::vector<Shape> shapes, Vec2 turn) {
        for (Shape& s : shapes)
            for (Vec2& v : s) v = {v.x * turn.x, v.y * turn.y};
        return shapes;
    }
    // Shape by shape, every corner of each lies within half a pixel of one of the other's.
    static void expectSame(const std::vector<Shape>& a, const std::vector<Shape>& b,
                           const char* what) {
        // Equal counts are a precondition of the loop below, which uses one index for both
        // pictures.
        ASSERT_EQ(a.size(), b.size()) << what;
        // Checks one direction only: every corner of the first shape has a partner in the second.
        // The caller asks both ways, since otherwise a shape with additional corners would pass.
        // Repeated corners from a different triangle split do no harm.
        auto within = [](const Shape& from, const Shape& to) {
            return std::all_of(from.begin(), from.end(), [&](Vec2 p) {
                return std::any_of(to.begin(), to.end(), [&](Vec2 q) {
                    return std::abs(p.x - q.x) <= 0.5f && std::abs(p.y - q.y) <= 0.5f;
                });
            });
        };
        for (size_t s = 0; s < a.size(); ++s)
            EXPECT_TRUE(within(a[s], b[s]) && within(b[s], a[s])) << what << ", shape " << s;
    }
};

TEST_P(SideFacingTest, TheReturnLegShowsThePictureTurnedEndToEnd) {
    const FacingCase& c = GetParam();
    build({c.code, "12_2", "12_2"});
    auto& vehicle = placedAs<car_2D>(0);
    vehicle.delayTime = 0.2f;
    vehicle.timeMove = 1;
    vehicle.startEnemyMove(c.from.x, c.from.z, c.to.x, c.to.z);
    carsDrive();
    runSeconds(0.7);
    const std::vector<Shape> out = picture(vehicle);
    runSeconds(1.2);
    const std::vector<Shape> back = picture(vehicle);
    runSeconds(1.2);
    const std::vector<Shape> out_again = picture(vehicle);

    // Two empty pictures would compare as equal, so there must be something drawn before the
    // comparisons mean anything.
    ASSERT_FALSE(out.empty());
    // Across the board the road runs along screen x, along it along screen y.
    const Vec2 end_to_end = vehicle.run_ngang ? Vec2{-1, 1} : Vec2{1, -1};
    expectSame(back, turned(out, end_to_end), "the way back");
    expectSame(out_again, out, "the way out again");
}

INSTANTIATE_TEST_SUITE_P(Lanes, SideFacingTest,
                         ::testing::Values(FacingCase{"AcrossTowardsPlusX", "7", {1, 0}, {3, 0}},
                                           FacingCase{"AcrossTowardsMinusX", "7", {3, 0}, {1, 0}},
                                           FacingCase{"AlongTowardsPlusZ", "8", {0, -1}, {0, 1}},
                                           FacingCase{"AlongTowardsMinusZ", "8", {0, 1}, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The train ---

TEST_F(VehiclesTest, TheTrainShuttlesWhileThePlayerIsStillDrawing) {
    // Neither a start signal nor timings are given: the train runs on its own defaults. The checks
    // at 1.9, 3.1, 4.9 and 6.1 seconds allow for a pause of more than 1.9 seconds and a pause and
    // leg together of at most 3.1.
    build({"6", "16_1", "16_6"});
    BoardPoint s = cell("16_1"), e = cell("16_6");
    // The train turns its whole transform, unlike the animal and the side vehicle, which mirror a
    // model under it. Its facing is therefore compared as a direction.
    auto facing = [&] { return placed(0).transform().forward(); };
    Vec3 out = Vec3{e.x - s.x, 0, e.z - s.z}.normalized();
    EXPECT_TRUE(near(facing(), out));

    runSeconds(1.9);
    EXPECT_TRUE(near(at(0), ground(s, 0.1f)));
    runSeconds(1.2);
    EXPECT_TRUE(near(at(0), ground(e, 0)));
    EXPECT_TRUE(near(facing(), out * -1.0f));
    runSeconds(1.8);
    EXPECT_TRUE(near(at(0), ground(e, 0)));
    runSeconds(1.2);
    EXPECT_TRUE(near(at(0), ground(s, 0)));
    EXPECT_TRUE(near(facing(), out));
    // Guards the premise of the test: the shuttling above happened without the game having
    // started.
    EXPECT_FALSE(game_.controller->is_gamestart);
}

// --- Contacts and resets, for every moving kind ---

struct KindCase {
    const char* name;
    const char* code;
    bool has_route_mark;
    bool put_back;  // by the game's resets
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class MovingKindTest : public VehiclesTest, public ::testing::WithParamInterface<KindCase> {
  protected:
    // The three kinds have no common type here to ask, so each component is tried in turn. A board
    // object that is neither of the first two is taken to be a train, so a new kind in the table
    // needs its own branch.
    bool stopped() const {
        GameObject& o = placed(0);
        if (auto* k = o.getComponent<car_enemy>()) return k->is_have_collider;
        if (auto* k = o.getComponent<car_2D>()) return k->is_have_collider;
        return o.getComponent<train_enemy>()->is_have_collider;
    }
};

TEST_P(MovingKindTest, ACarThatTouchesItFreezesItMidLeg) {
    build({GetParam().code, "16_1", "16_6"});
    carsDrive();
    runSeconds(2.5);  // every kind is on its first leg by now
    // A contact during a pause would prove little, so the test insists on a running tween before
    // it touches the obstacle.
    ASSERT_TRUE(moving(0));

    // A prop it drives through does not stop it.
    Vec3 before = at(0);
    // Put at the obstacle's present position, so that the two overlap at once.
    obstacle("enemy", {before.x, before.z});
    runSeconds(0.1);
    EXPECT_FALSE(stopped());
    EXPECT_TRUE(moving(0));

    bumpCar(placed(0));
    EXPECT_TRUE(stopped());
    // Read after the contact, not reused from before, because the obstacle has kept moving for 0.1
    // seconds in between.
    const Vec3 hit = at(0);
    runSeconds(3);
    EXPECT_TRUE(near(at(0), hit));
    EXPECT_FALSE(moving(0));
    // The train has no line to ask for, and the others must keep both points of theirs when
    // stopped.
    if (GetParam().has_route_mark) {
        EXPECT_EQ(placed(0).getComponentInChildren<platform::LineRenderer>()->positionCount(), 2);
    }

    // Only the animal is stood back at its start, no longer stopped; the others stay frozen
    // until the board is built again.
    game_.controller->ResetPositionWhenClickCarFail();
    runSeconds(0.5);
    // Comparing two bools with NE asks for opposites: a kind that is put back must no longer be
    // stopped, and one that isn't must still be.
    EXPECT_NE(stopped(), GetParam().put_back);
    EXPECT_TRUE(near(at(0), GetParam().put_back ? ground(cell("16_1"), 0.1f) : hit));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MovingKindTest,
                         ::testing::Values(KindCase{"Animal", "1", true, true},
                                           KindCase{"SideVehicle", "7", true, false},
                                           KindCase{"Train", "6", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class VehicleResetTest : public VehiclesTest, public ::testing::WithParamInterface<ResetEvent> {};

TEST_P(VehicleResetTest, OnlyTheAnimalIsPutBackAndItThenStaysAtItsStart) {
    // Commas separate the kinds and slashes their cells, in the same order: the animal on row 8,
    // the side vehicle on row 12 and trains on rows 16 and 4. Each has its own row, so they don't
    // meet.
    build({"1,7,6,6", "8_1/12_1/16_1/4_1", "8_6/12_6/16_6/4_6"});
    placedAs<car_enemy>(0).delayTime = 0.2f;
    // With a pause of 0.2, a leg of 3 seconds lasts until 3.2, so the animal and the side vehicle
    // are both still under way when the reset comes at 2.5.
    placedAs<car_enemy>(0).timeMove = 3;
    placedAs<car_2D>(1).delayTime = 0.2f;
    placedAs<car_2D>(1).timeMove = 3;
    driveCar();
    runSeconds(2.5);
    ASSERT_TRUE(moving(0) && moving(1) && moving(2));
    // A car has stopped the second train.
    bumpCar(placed(3));
    ASSERT_TRUE(placedAs<train_enemy>(3).is_have_collider);
    // Taken just before the reset. The two running vehicles must have left these places 0.1
    // seconds later, while the stopped train must still be at its own.
    const Vec3 side = at(1), train = at(2), stopped_train = at(3);

    GetParam().run(*game_.controller);
    runSeconds(0.1);
    const BoardPoint s = cell("8_1");
    EXPECT_TRUE(near(at(0), ground(s, 0.1f)));
    EXPECT_FALSE(placedAs<car_enemy>(0).is_have_collider);
    EXPECT_TRUE(moving(1));
    EXPECT_TRUE(moving(2));
    EXPECT_NE(at(1).x, side.x);
    EXPECT_NE(at(2).x, train.x);
    EXPECT_TRUE(placedAs<train_enemy>(3).is_have_collider);
    EXPECT_TRUE(near(at(3), stopped_train));

    // The animal's patrol has been used up on this board: it waits at its start.
    runSeconds(4);
    // By now 4.1 seconds have passed since the reset. A patrol begun afresh would have started its
    // way back at 3.4, so standing at the start can't be a pause between legs.
    EXPECT_TRUE(near(at(0), ground(s, 0.1f)));
    EXPECT_FALSE(moving(0));
}

INSTANTIATE_TEST_SUITE_P(Events, VehicleResetTest, ::testing::ValuesIn(resetEvents()),
                         [](const auto& info) { return std::string(info.param.name); });

// The reset before the rebuild leaves the old animal with its patrol used up, which is the state
// that must not carry over.
TEST_F(VehiclesTest, ARebuiltBoardPatrolsAfresh) {
    build({"1", "8_1", "8_6"});
    driveCar();
    runSeconds(0.2);
    game_.controller->ResetPositionWhenClickCarFail();
    ASSERT_TRUE(rebuild());
    // Fetched only after the rebuild, since the board now holds new objects. Its timings have to
    // be set again for the same reason.
    auto& animal = placedAs<car_enemy>(0);
    EXPECT_FALSE(animal.isStartMe);
    animal.delayTime = 0.2f;
    driveCar();
    runSeconds(1);
    EXPECT_TRUE(moving(0));
}

}  // namespace
}  // namespace game::testkit
