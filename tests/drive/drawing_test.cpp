/*
 * Checks how finger strokes become car routes: which touches pick a car, how path points are
 * spaced, when lifting keeps or erases a path, and what clears it afterwards. The tests queue
 * gestures through the scene fixture, which returns once physics steps have consumed them, and
 * then compare drawline's stored paths with the visible lines and the controller's state.
 * Positions are taken from the cars, finishes and markers as they stand, so the numbers in the
 * tests are offsets from those. Routes build up within a test, and the drive begins once all three
 * cars have one, which some tests rely on and others avoid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/car_tags.h"
#include "drive/drawing_scene.h"
#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_renderer.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"

namespace game::testkit {
namespace {

using platform::LineRenderer;
using platform::TouchPhase;

BoardPoint offset(BoardPoint p, float dx, float dz) {
    return {p.x + dx, p.z + dz};
}

float apart(Vec2 a, Vec2 b) {
    return (a - b).length();
}

class Drawing : public DrawingScene {
  protected:
    // One straight stroke that ends on the finish centre, so the path is kept. Doing this for the
    // last car still without a route also starts the drive.
    void drawHome(int k) { drag({carAt(k), finishAt(k)}); }
};

TEST_F(Drawing, PicksOnlyInsideTheZoneAroundTheCar) {
    struct Case {
        float dx, dz;
        bool picked;
    };
    // The cases bracket the zone's edges: 0.29 picks and 0.31 does not along x, 0.49 picks and
    // 0.51 does not along z. The second and last cases combine both axes, so an offset well inside
    // on one axis cannot make up for being outside on the other.
    const Case cases[] = {{0.29f, 0, true},     {-0.29f, 0.49f, true}, {0, -0.49f, true},
                          {0.31f, 0, false},    {-0.31f, 0, false},    {0, 0.51f, false},
                          {0.2f, -0.51f, false}};
    for (const Case& c : cases) {
        touchSteps({offset(carAt(0), c.dx, c.dz)}, TouchPhase::Began);
        EXPECT_EQ(lines().is_find_car, c.picked) << c.dx << ", " << c.dz;
        EXPECT_EQ(lines().Car_Finded == &car(0), c.picked) << c.dx << ", " << c.dz;
        lift();
        // Cleared by hand so that a car picked in one case cannot be read as the result of the
        // next.
        lines().Car_Finded = nullptr;
    }
}

TEST_F(Drawing, SlidingIntoTheZonePicksOnTheNextStep) {
    touchSteps({offset(carAt(0), 0.8f, 0)}, TouchPhase::Began);
    // Still outside the zone, whose half width in x is about 0.3. The Moved step to 0.2 is the
    // first one inside, which shows that a pick does not need the Began phase.
    touchSteps({offset(carAt(0), 0.5f, 0)}, TouchPhase::Moved);
    EXPECT_FALSE(lines().is_find_car);
    touchSteps({offset(carAt(0), 0.2f, 0)}, TouchPhase::Moved);
    EXPECT_TRUE(lines().is_find_car);
    EXPECT_TRUE(log_.contains("Find car 0"));
}

TEST_F(Drawing, PointsAreMoreThanASpacingApartAndAnEarlyLiftErasesThem) {
    BoardPoint start = carAt(0);
    press({start, offset(start, 0, 1.5f)});
    // Bound to the live path, so these checks must come before the lift that erases it.
    const auto& points = path(0);
    // The stroke is 1.5 long and points are at most about 0.25 apart, which leaves room for at
    // least six.
    ASSERT_GE(points.size(), 6u);
    Vec3 marker = game_.controller->arr_pos_restart[0]->transform().position();
    // The path begins at the car's restart marker, not at the spot the finger touched.
    EXPECT_EQ(points[0], (Vec2{marker.x, marker.z}));
    for (size_t i = 1; i < points.size(); ++i) {
        float d = apart(points[i], points[i - 1]);
        EXPECT_GT(d, 0.2f) << i;
        // The finger moves at most 0.05 per step and a point is added once it is more than 0.2
        // away, so a gap can reach 0.2 + 0.05 = 0.25. The extra 1e-3 allows for the trip through
        // screen coordinates.
        EXPECT_LE(d, 0.25f + 1e-3f) << i;
    }
    ASSERT_NE(line(0), nullptr);
    EXPECT_GT(line(0)->positionCount(), 0);

    lift();
    EXPECT_TRUE(path(0).empty());
    // The line object stays after the erase and is merely emptied, so line(0) is still not null
    // here.
    EXPECT_EQ(line(0)->positionCount(), 0);
    EXPECT_TRUE(log_.contains("Ended === "));
    EXPECT_FALSE(lines().is_have_drawing);
    EXPECT_FALSE(game_.controller->Ground->activeSelf());
}

TEST_F(Drawing, LiftingInsideTheFinishZoneKeepsThePath) {
    struct Case {
        float short_of_finish;
        bool kept;
    };
    // The kept cases end 0 and 0.25 short of the finish centre and the refused one 0.4 short, so
    // the zone's edge lies somewhere between 0.25 and 0.4.
    for (const Case c : {Case{0, true}, Case{0.25f, true}, Case{0.4f, false}}) {
        // Emptied for each case, since the count below expects exactly one message from this drag
        // alone.
        log_.clear();
        drag({carAt(0), offset(finishAt(0), 0, -c.short_of_finish)});
        SCOPED_TRACE(c.short_of_finish);
        EXPECT_EQ(!path(0).empty(), c.kept);
        EXPECT_EQ(log_.count("is_draw_to_end == True"), c.kept ? 1u : 0u);
        if (c.kept) {
            // The last point is the exact finish centre even when the finger stopped 0.25 before
            // it.
            EXPECT_EQ(path(0).back(), (Vec2{finishAt(0).x, finishAt(0).z}));
            EXPECT_GT(line(0)->positionCount(), 0);
        } else {
            EXPECT_EQ(line(0)->positionCount(), 0);
            EXPECT_TRUE(log_.contains("fingerPositions === " +
                                      std::to_string(lines().spline->splinePoints.size())));
        }
        // The other cars have no route yet.
        EXPECT_FALSE(game_.controller->is_gamestart);
    }
}

// A route let go off its finish is refused with a mark where the finger left and a sound;
// an accepted route and a bare tap on a car give no such sign.
TEST_F(Drawing, ARefusedRouteLeavesAMarkAndASoundWhereTheFingerLeft) {
    struct Case {
        const char* what;
        std::vector<BoardPoint> gesture;
        bool refused;
    };
    const BoardPoint start = carAt(0);
    const Case cases[] = {
        {"short of the finish", {start, offset(start, 0.3f, 2.0f)}, true},
        {"onto the finish", {start, finishAt(0)}, false},
        {"a tap on the car", {start}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a sound from an earlier case or from the launch cannot count as this
        // one's.
        Sound_Manager::Instance->last_played.clear();
        drag(c.gesture);
        GameObject* mark = engine_->scene().find("reject_mark");
        EXPECT_EQ(mark != nullptr, c.refused);
        EXPECT_EQ(Sound_Manager::Instance->last_played == "reject", c.refused);
        // A failed EXPECT does not end the test, so the null check is still needed before the mark
        // is used.
        if (mark && c.refused) {
            Vec3 at = mark->transform().position();
            // Only the board position is compared; the mark's height is left out.
            EXPECT_LT(apart({at.x, at.z}, {c.gesture.back().x, c.gesture.back().z}), 0.3f);
            EXPECT_TRUE(mark->getComponent<platform::ParticleEffect>()->isPlaying());
            // Gone again within a second.
            engine_->runFrames(60);
            EXPECT_EQ(engine_->scene().find("reject_mark"), nullptr);
        }
        // Each case starts from the car at rest with no route.
        game_.controller->ResetPositionWhenClickCarFail();
        engine_->runFrames(2);
    }
}

TEST_F(Drawing, AKeptPathContinuesOnlyBeyondTheContinuationSpacing) {
    drawHome(0);
    const size_t kept = path(0).size();
    // The car stands away from its start, near the end of its route.
    BoardPoint near_end = offset(finishAt(0), 0, -0.6f);
    // The car has to be under the finger for the press to pick it, so it is moved to where the
    // stroke begins.
    car(0).transform().setPosition({near_end.x, 0.1f, near_end.z});
    // The stroke runs from 0.6 to 1.6 away from the last kept point. The first new point falls
    // between 1.0 and 1.05 away and the next about 0.25 further at most, so at least two fit.
    press({near_end, offset(near_end, 0, -1.0f)});
    ASSERT_GE(path(0).size(), kept + 2);
    // The index kept is the first new point and kept - 1 the last old one, so this measures the
    // gap across the join.
    float first = apart(path(0)[kept], path(0)[kept - 1]);
    EXPECT_GT(first, 1.0f);
    EXPECT_LE(first, 1.05f + 1e-3f);
    float second = apart(path(0)[kept + 1], path(0)[kept]);
    EXPECT_GT(second, 0.2f);
    EXPECT_LE(second, 0.25f + 1e-3f);
}

class DrawingStart : public Drawing, public ::testing::WithParamInterface<int> {};

// Car 1's path is written directly, with identical points, because only their number matters here.
// Car 2 is drawn last, so its lift is what triggers the check: with two points on car 1 nothing
// starts, with three the drive begins.
TEST_P(DrawingStart, TheDriveStartsOnlyWhenEveryCarHasThreePoints) {
    const int car1_points = GetParam();
    drawHome(0);
    lines().multi_fingerPositions[1].assign(static_cast<size_t>(car1_points),
                                            Vec2{carAt(1).x, carAt(1).z});
    drawHome(2);
    bool starts = car1_points >= 3;
    EXPECT_EQ(game_.controller->is_gamestart, starts);
    EXPECT_EQ(car(1).getComponent<moveToLine>()->is_start_moving, starts);
}

INSTANTIATE_TEST_SUITE_P(CarOnePath, DrawingStart, ::testing::Values(2, 3));

TEST_F(Drawing, ALineOverTheSampleLimitStopsTheDrag) {
    // The two ends are 0.25 apart, more than the 0.2 spacing, so a jump from one to the other is
    // enough for a new point.
    BoardPoint a = offset(carAt(0), 0, 0.6f), b = offset(carAt(0), 0, 0.85f);
    touchSteps({carAt(0)}, TouchPhase::Began);
    std::vector<BoardPoint> zigzag;
    // Of these 400 positions 376 are used, since the first point comes from the marker. The 24
    // left over show that nothing more is added once the drag has stopped.
    for (int i = 0; i < 400; ++i) zigzag.push_back(i % 2 ? b : a);
    touchSteps(zigzag, TouchPhase::Moved);
    // 8 samples per segment: the 377th point makes 3008 samples.
    EXPECT_EQ(path(0).size(), 377u);
    // 376 points make 375 segments and 3000 samples, which still passes; the next point makes 376
    // segments and 3008 samples, which ends the drag.
    EXPECT_EQ(line(0)->positionCount(), 3008);
    EXPECT_FALSE(lines().is_find_car);
    lift();
    EXPECT_TRUE(path(0).empty());
}

TEST_F(Drawing, EachCarsLineLiesAtItsOwnHeight) {
    for (int k = 0; k < 3; ++k) {
        drawHome(k);
        SCOPED_TRACE(k);
        LineRenderer* drawn = line(k);
        ASSERT_NE(drawn, nullptr);
        ASSERT_GT(drawn->positionCount(), 0);
        // The drive start adds the finish as a last point at its own height.
        size_t shown = drawn->positions().size() - (game_.controller->is_gamestart ? 1 : 0);
        // The heights step up by car: 0.05, 0.1 and 0.15 for cars 0, 1 and 2.
        for (size_t i = 0; i < shown; ++i)
            ASSERT_FLOAT_EQ(drawn->positions()[i].y, 0.05f * static_cast<float>(k + 1)) << i;
        EXPECT_EQ(drawn->material, lines().list_material_line[static_cast<size_t>(k)]);
        Vec3 marker =
            game_.controller->arr_pos_restart[static_cast<size_t>(k)]->transform().position();
        EXPECT_FLOAT_EQ(drawn->position(0).x, marker.x);
        EXPECT_FLOAT_EQ(drawn->position(0).z, marker.z);
        GameObject* sparkle = engine_->scene().find("partical_draw");
        ASSERT_NE(sparkle, nullptr);
        // Unlike the line, the sparkle sits at 0.05 for all three cars; only its texture changes
        // with the car.
        EXPECT_FLOAT_EQ(sparkle->transform().position().y, 0.05f);
        EXPECT_EQ(sparkle->getComponent<platform::ParticleRenderer>()->material->main_texture,
                  "sparkle_" + std::to_string(k));
        // The sparkle must be gone before the next car is drawn, or the lookup by name could
        // return the old one.
        engine_->runFrames(60);
        EXPECT_EQ(engine_->scene().find("partical_draw"), nullptr);
    }
    EXPECT_TRUE(game_.controller->is_gamestart);
}

TEST_F(Drawing, TouchingACrashedCarResetsEveryPathAndPicksNothing) {
    drawHome(0);
    ASSERT_FALSE(path(0).empty());
    // Sets the crash flag directly, with no real collision. Touching car 1 then erases the path of
    // car 0, which did not crash itself.
    car(1).getComponent<moveToLine>()->is_have_collider = true;
    touchSteps({carAt(1)}, TouchPhase::Began);
    EXPECT_FALSE(lines().is_find_car);
    EXPECT_EQ(lines().Car_Finded, nullptr);
    EXPECT_TRUE(path(0).empty());
    EXPECT_EQ(line(0)->positionCount(), 0);
}

TEST_F(Drawing, TappingAMarkerBringsTheCarsBackAndErasesOnlyItsPath) {
    // Only two of the three cars get a route, so no drive begins before the marker is tapped.
    drawHome(0);
    drawHome(1);
    const size_t car0_points = path(0).size();
    BoardPoint start1 = carAt(1);
    BoardPoint marker{game_.controller->arr_pos_restart[1]->transform().position().x,
                      game_.controller->arr_pos_restart[1]->transform().position().z};
    // Moved well outside the pick zone around the marker, so the tap reaches the marker and not
    // the car.
    car(1).transform().setPosition({start1.x + 0.9f, 0.1f, start1.z + 1.5f});
    // Hidden beforehand, so that finding it shown later proves the tap brought it back.
    game_.ui->Btn_changeskin->setActive(false);

    touchSteps({marker}, TouchPhase::Began);
    lift();
    engine_->runFrames(30);
    EXPECT_TRUE(game_.ui->Btn_changeskin->activeSelf());
    EXPECT_TRUE(path(1).empty());
    EXPECT_EQ(line(1)->positionCount(), 0);
    EXPECT_EQ(path(0).size(), car0_points);
    EXPECT_GT(line(0)->positionCount(), 0);
    EXPECT_TRUE(near(car(1).transform().position(), game_.controller->list_pos_car[1]));
}

}  // namespace
}  // namespace game::testkit
