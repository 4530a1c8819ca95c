/*
 * Drives decorative motion components frame by frame in an engine without a game around it, and
 * compares what their transforms show with values worked out from easing curves. Each test adds a
 * component, fills its fields and places its object before the first frame, then alternates
 * between running an exact number of frames and reading position, scale or rotation. Timing is
 * therefore checked along with shape: a motion that begins or ends a frame off lands on a
 * different value. Most looping motions are followed for several rounds, so that drift between
 * rounds shows too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "obstacles/animation_car.h"
#include "obstacles/animation_car_2d.h"
#include "obstacles/auto_jump_car.h"
#include "obstacles/auto_rotate.h"
#include "obstacles/auto_rotate_spin.h"
#include "obstacles/auto_scale.h"
#include "obstacles/auto_shake_hint.h"
#include "obstacles/rotate_glow.h"
#include "obstacles/rotate_wheel.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/ease.h"

namespace game {
namespace {

constexpr float kEps = 1e-4f;

// Angle about z in (-180, 180], for rotations about z only.
float zAngle(Quat q) {
    // A turn by a about z is stored as z = sin(a/2), w = cos(a/2), so atan2 gives half the angle.
    // A quaternion and its negative mean the same turn: z 0.707, w -0.707 gives 270, which the
    // loops fold to -90, the same as for z -0.707, w 0.707.
    float a = 2 * std::atan2(q.z, q.w) * 180 / std::numbers::pi_v<float>;
    while (a > 180) a -= 360;
    while (a <= -180) a += 360;
    return a;
}

// Compares modulo whole turns. remainder gives the distance to the nearest multiple of 360, so 180
// and -180 match, and 359.995 against 0 is off by 0.005 rather than by nearly a full turn.
bool sameAngle(float a, float b, float tolerance = 0.01f) {
    const float off = std::fabs(std::remainder(a - b, 360.0f));
    return off <= tolerance;
}

// A bare engine stepped at 60 frames per second; a component's motion begins in the first
// frame, so after n frames it has run n / 60 s.
class DecorMotionTest : public testing::Test {
  protected:
    template <class T>
    T& make(const char* name = "prop") {
        return engine.scene().createObject(name).addComponent<T>();
    }
    // Rounds instead of truncating: the difference of two float sample times can land just below a
    // whole frame count, and a cut-off fraction would leave every later sample one frame early.
    void seconds(float s) { engine.runFrames(static_cast<int>(std::lround(s * 60))); }

    Engine engine{1};
};

// Eased share of one leg after the share t of its time. Halfway in time it is already about 0.707.
float outSine(float t) {
    return platform::evaluateEase(platform::Ease::OutSine, t, -1);
}

// One bounce is 24 frames, 12 up and 12 down, and three in a row show that the loop neither drifts
// nor pauses between rounds.
TEST_F(DecorMotionTest, CarBodyBouncesToItsHeightAndBackWhileIdle) {
    GameObject& car = engine.scene().createObject("car");
    GameObject& body = engine.scene().createObject("body");
    GameObject& smoke = engine.scene().createObject("smoke");
    body.transform().setParent(&car.transform(), false);
    // Starts switched off so that finding it active later proves the component turned it on.
    smoke.setActive(false);
    auto& anim = car.addComponent<Animation_car>();
    anim.Body_car = &body;
    anim.Ob_Smoke = &smoke;
    anim.delta_jump = 0.3f;
    // The static pointer is expected as soon as the component is added, before a frame has run.
    EXPECT_EQ(Animation_car::Instants, &anim);

    for (int bounce = 0; bounce < 3; ++bounce) {
        SCOPED_TRACE(bounce);
        engine.runFrames(6);  // a quarter of the bounce
        EXPECT_NEAR(body.transform().localPosition().y, 0.3f * outSine(0.5f), kEps);
        engine.runFrames(6);
        EXPECT_NEAR(body.transform().localPosition().y, 0.3f, kEps);
        engine.runFrames(6);
        // The descent is eased afresh, not played backwards: halfway down in time the body is at
        // 0.3 * 0.293, about 0.088, where a mirrored return would still be at 0.212.
        EXPECT_NEAR(body.transform().localPosition().y, 0.3f * (1 - outSine(0.5f)), kEps);
        engine.runFrames(6);
        EXPECT_NEAR(body.transform().localPosition().y, 0, kEps);
        EXPECT_TRUE(smoke.activeSelf());
    }
}

TEST_F(DecorMotionTest, CarBodyStaysOnItsWheelsAfterRunOrStopUntilIdleAgain) {
    struct Case {
        const char* name;
        void (Animation_car::*stop)();
        bool smoke_after;
    };
    const Case cases[] = {
        {"Ani_Run", &Animation_car::Ani_Run, false},
        {"Stop_Animation", &Animation_car::Stop_Animation, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a car of its own, because the previous case leaves its car idling in the
        // same scene.
        GameObject& car = engine.scene().createObject("car");
        GameObject& body = engine.scene().createObject("body");
        GameObject& smoke = engine.scene().createObject("smoke");
        body.transform().setParent(&car.transform(), false);
        auto& anim = car.addComponent<Animation_car>();
        anim.Body_car = &body;
        anim.Ob_Smoke = &smoke;
        anim.delta_jump = 0.5f;
        // Nine of the twelve frames up: 0.5 * outSine(0.75) is about 0.46, well above the 0.1
        // asked for below.
        engine.runFrames(9);  // mid-air
        ASSERT_GT(body.transform().localPosition().y, 0.1f);

        (anim.*c.stop)();
        EXPECT_FALSE(anim.is_idle);
        EXPECT_EQ(smoke.activeSelf(), c.smoke_after);
        // 120 frames are five bounce lengths, so a bounce that survived the stop would show. The
        // exact comparison also demands that the body is put back at rest by the first frame, not
        // eased down.
        for (int frame = 0; frame < 120; ++frame) {
            engine.runFrames(1);
            ASSERT_EQ(body.transform().localPosition(), (Vec3{0, 0, 0})) << frame;
        }

        // Smoke is checked before a frame runs, so Set_Idle itself has to switch it on, also after
        // Ani_Run switched it off. The new bounce starts from the bottom and needs the full 12
        // frames to the top.
        anim.Set_Idle();
        EXPECT_TRUE(anim.is_idle);
        EXPECT_TRUE(smoke.activeSelf());
        engine.runFrames(12);
        EXPECT_NEAR(body.transform().localPosition().y, 0.5f, kEps);
    }
}

TEST_F(DecorMotionTest, FlatCarHopsAlongLocalZFromWhereItRests) {
    auto& car = make<Animation_car2D>();
    Transform& t = car.transform();
    t.setLocalPosition({1, 2, 3});
    // Here delta_jump is the local z the hop reaches, not a distance added to the rest: from z 3
    // the top is 5, not 8.
    car.delta_jump = 5;
    for (int hop = 0; hop < 2; ++hop) {
        SCOPED_TRACE(hop);
        engine.runFrames(12);
        // The position was set after the component was added, so ori_pos must be read later than
        // that, and the second hop must not replace it with a height from mid-hop.
        EXPECT_EQ(car.ori_pos, 3.0f);
        EXPECT_NEAR(t.localPosition().z, 5, kEps);
        engine.runFrames(12);
        EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 3}));
    }
}

TEST_F(DecorMotionTest, LoopingMotionsAtSampleTimes) {
    struct Sample {
        float at;  // seconds since the motion began
        float value;
    };
    // Sample times count from the start of the motion and must ascend, since each step runs only
    // the difference to the sample before. The clock may begin at 0 because each component is
    // created right before its check, with no frame in between.
    auto check = [&](const char* name, Transform& t, auto read, std::vector<Sample> samples) {
        SCOPED_TRACE(name);
        float clock = 0;
        for (const Sample& s : samples) {
            seconds(s.at - clock);
            clock = s.at;
            EXPECT_NEAR(read(t), s.value, 1e-3f) << "at " << s.at;
        }
    };
    {
        auto& pulse = make<autoScale>();
        pulse.ratio_scale = 1.2f;
        // Out to 1.2 and back, the way back mirroring the way out.
        check("autoScale", pulse.transform(), [](Transform& t) { return t.localScale().x; },
              {{0.25f, 1 + 0.2f * outSine(0.5f)},
               {0.5f, 1.2f},
               {0.75f, 1 + 0.2f * outSine(0.5f)},
               {1.0f, 1},
               {1.5f, 1.2f}});
        // Read at the last sample, where x is 1.2 rather than 1, so a z left out of the pulse
        // would be noticed.
        EXPECT_EQ(pulse.transform().localScale().z, pulse.transform().localScale().x);
    }
    {
        auto& hop = make<auto_jump_car>();
        // OutQuad is 1 - (1 - t)^2, which at t = 1/3 gives 5/9. A leg lasts 0.15 s, so the hop is
        // at about 5.56 after 0.05 s and, eased afresh on the way down, at about 4.44 after 0.2 s.
        const float out_quad = 1 - (2.0f / 3) * (2.0f / 3);  // the default ease a third in
        check("auto_jump_car", hop.transform(), [](Transform& t) { return t.localPosition().y; },
              {{0.05f, 10 * out_quad},
               {0.15f, 10},
               {0.2f, 10 * (1 - out_quad)},
               {0.3f, 0},
               {0.45f, 10},
               {3.0f, 0}});
    }
    {
        // The wheel turns by -180 degrees a second: -270 at 1.5 s reads as 90, and -450 at 2.5 s
        // as -90.
        auto& wheel = make<rotate_wheel>();
        // Rolls the same way round through every loop.
        check("rotate_wheel", wheel.transform(),
              [](Transform& t) { return zAngle(t.localRotation()); },
              {{0.5f, -90}, {1, 180}, {1.5f, 90}, {2.5f, -90}, {5, 180}});
    }
}

TEST_F(DecorMotionTest, GlowTurnsInTheWorldUnderATurnedParent) {
    GameObject& panel = engine.scene().createObject("panel");
    panel.transform().setLocalEulerAngles({0, 0, 90});
    // Attached before the first frame, so the turn begins from the parent's world angle. It covers
    // 270 degrees in 5 s, 54 a second: 90 + 135 = 225 at 2.5 s, and 90 + 67.5 = 157.5 a quarter
    // into the second loop.
    auto& glow = make<rotate_glow>("glow");
    glow.transform().setParent(&panel.transform(), false);
    Transform& t = glow.transform();
    // From the parent's 90 degrees round to 360 in 5 s, then from 90 again.
    const struct {
        float at;
        float world;
    } samples[] = {{2.5f, 225}, {5, 0}, {6.25f, 157.5f}};
    float clock = 0;
    for (const auto& s : samples) {
        seconds(s.at - clock);
        clock = s.at;
        EXPECT_TRUE(sameAngle(zAngle(t.rotation()), s.world))
            << zAngle(t.rotation()) << " at " << s.at;
    }
}

TEST_F(DecorMotionTest, WobbleSwingsAfterEachPauseNarrowingToRest) {
    struct Case {
        float dis_rotate;
        std::vector<float> swings;
    };
    // For a start angle d the swings end at d, -d, d - 10, 10 - d, d - 20 and 0. With d = 0 the
    // first two therefore stand still and the later ones still move.
    const Case cases[] = {
        {0, {0, 0, -10, 10, -20, 0}},
        {30, {30, -30, 20, -20, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dis_rotate);
        auto& wobble = make<auto_Rotate>();
        wobble.dis_rotate = c.dis_rotate;
        Transform& t = wobble.transform();
        for (int cycle = 0; cycle < 2; ++cycle) {
            SCOPED_TRACE(cycle);
            // A cycle is 300 frames of pause and six swings of 12 frames. The second cycle follows
            // without a spare frame, so a pause that came out short would show as movement here.
            for (int frame = 0; frame < 300; ++frame) {
                engine.runFrames(1);
                ASSERT_TRUE(sameAngle(zAngle(t.localRotation()), 0)) << frame;
            }
            for (float swing : c.swings) {
                engine.runFrames(12);
                EXPECT_TRUE(sameAngle(zAngle(t.localRotation()), swing))
                    << zAngle(t.localRotation()) << " instead of " << swing;
            }
        }
    }
}

TEST_F(DecorMotionTest, SpinAlwaysTakesTwoSecondsForEightTurnsAfterAThreeOrFourSecondRest) {
    auto& spinner = make<auto_rotate_spin>();
    Transform& t = spinner.transform();
    std::vector<int> rests;
    int cycles = 0;
    while (cycles < 12) {
        SCOPED_TRACE(cycles);
        // The frame a spin begins on may already show it a rounding error under way.
        auto resting = [&] { return angle(t.localRotation(), Quat::identity()) < 0.01f; };
        int still = 0;
        // The count includes the first frame that shows movement. One frame into the spin the
        // curve is at about 0.2 degrees, well past the 0.01 threshold. The cap of 400 lies above
        // the longest rest, so a spinner that never starts fails the test instead of hanging it.
        for (; still < 400 && resting(); ++still) engine.runFrames(1);
        // Each frame of the spin sits on the eight-turn curve, counted from the frame
        // before the first movement.
        int spin_frames = 1;
        for (; spin_frames <= 130 && !resting(); ++spin_frames) {
            const float expected =
                8 * 360 *
                platform::evaluateEase(platform::Ease::InOutCirc, spin_frames / 120.0f, -1);
            // The curve is vertical halfway, where a rounding error in time shows most.
            const float tolerance = std::abs(spin_frames - 60) <= 1 ? 2.0f : 0.05f;
            ASSERT_LT(angle(t.localRotation(), Quat::euler(0, 0, expected)), tolerance)
                << spin_frames;
            engine.runFrames(1);
        }
        // From the frame the last spin ended on to the frame this one set off from; the
        // first rest began before the loop.
        if (cycles > 0) rests.push_back(still - 1);
        EXPECT_EQ(spin_frames, 120);
        ++cycles;
    }
    // Twelve cycles give eleven measured rests. Both lengths, 3 s and 4 s, have to turn up, so a
    // spinner stuck on one of them fails.
    for (int rest : rests) EXPECT_TRUE(rest == 180 || rest == 240) << rest;
    EXPECT_NE(std::count(rests.begin(), rests.end(), 180), 0);
    EXPECT_NE(std::count(rests.begin(), rests.end(), 240), 0);
}

TEST_F(DecorMotionTest, HintShakesSidewaysOnlyAfterEachPauseAndSettlesBack) {
    auto& hint = make<auto_shake_hint>();
    Transform& t = hint.transform();
    // A rest away from the origin shows that the shake is an offset from where the hint stands.
    t.setLocalPosition({4, 5, 6});
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        for (int frame = 0; frame < 300; ++frame) {
            engine.runFrames(1);
            ASSERT_LT(distance(t.localPosition(), Vec3{4, 5, 6}), 1e-3f) << frame;
        }
        // The path of the shake is not predicted, only bounded: at most 10 to either side, beyond
        // 5 at least once in the 18 frames, and under 4 during the last four.
        float widest = 0, last_quarter = 0;
        for (int frame = 1; frame <= 18; ++frame) {
            engine.runFrames(1);
            const Vec3 p = t.localPosition();
            EXPECT_EQ(p.y, 5.0f);
            EXPECT_EQ(p.z, 6.0f);
            const float off = std::fabs(p.x - 4);
            EXPECT_LE(off, 10 + kEps);
            widest = std::max(widest, off);
            if (frame > 14) last_quarter = std::max(last_quarter, off);
        }
        EXPECT_GT(widest, 5);
        EXPECT_LT(last_quarter, 4);  // fading out
        // Exact, unlike the pause check, so that no remainder of a shake is carried into the next
        // cycle.
        EXPECT_EQ(t.localPosition(), (Vec3{4, 5, 6}));
    }
}

}  // namespace
}  // namespace game
