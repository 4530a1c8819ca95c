/*
 * Checks the ease curves by themselves and then tweens inside an engine: timing, loops, sequences,
 * killing, callbacks, rotation, jumps and shakes. The service methods return a tween that is
 * configured by chained calls and moved on later, either by the engine's frames or by a direct
 * advance, which allows steps of chosen length. Since nothing is applied in the creating call, a
 * test can still change the object or add options before the first advance. End values are
 * compared exactly, values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/graphic.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_service.h"

namespace platform {
namespace {

constexpr float kEps = 1e-4f;
constexpr double kPi = std::numbers::pi;

// ---- Ease curves ------------------------------------------------------------------------

constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
    Ease::InCirc,    Ease::OutCirc,   Ease::InOutCirc, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::OutBounce, Ease::Flash,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAllEases)
        for (float parameter : {-1.0f, 0.0f, 2.0f, 3.0f, 4.0f}) {
            // Exact equality matters at both ends, because a tween must land on its target without
            // a remainder, whatever the parameter is.
            EXPECT_EQ(evaluateEase(ease, 0, parameter), 0.0f)
                << static_cast<int>(ease) << " p=" << parameter;
            EXPECT_EQ(evaluateEase(ease, 1, parameter), 1.0f)
                << static_cast<int>(ease) << " p=" << parameter;
        }
}

TEST(EaseTest, KnownValuesInside) {
    struct Case {
        Ease ease;
        float t;
        float parameter;
        double expected;
    };
    // A parameter of -1 takes the default overshoot s, and InOutBack widens it to k. InBack at 0.5
    // gives 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088, which is below the start.
    const double s = 1.70158, k = s * 1.525;
    // The in-out curves join two half-size curves: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    // OutBounce at 0.5 lies in its second arc, close to that arc's low point, at about 0.766.
    const Case cases[] = {
        {Ease::Linear, 0.3f, -1, 0.3},
        {Ease::InSine, 0.5f, -1, 1 - std::cos(kPi / 4)},
        {Ease::OutSine, 0.5f, -1, std::sin(kPi / 4)},
        {Ease::InOutSine, 0.25f, -1, (1 - std::cos(kPi / 4)) / 2},
        {Ease::InQuad, 0.5f, -1, 0.25},
        {Ease::OutQuad, 0.5f, -1, 0.75},
        {Ease::InOutQuad, 0.25f, -1, 0.125},
        {Ease::InOutQuad, 0.75f, -1, 0.875},
        {Ease::InCubic, 0.5f, -1, 0.125},
        {Ease::OutCubic, 0.5f, -1, 0.875},
        {Ease::InOutCubic, 0.75f, -1, 0.9375},
        {Ease::InCirc, 0.5f, -1, 1 - std::sqrt(0.75)},
        {Ease::OutCirc, 0.5f, -1, std::sqrt(0.75)},
        {Ease::InOutCirc, 0.25f, -1, (1 - std::sqrt(0.75)) / 2},
        {Ease::InBack, 0.5f, -1, (s + 1) * 0.125 - s * 0.25},       // dips below the start
        {Ease::OutBack, 0.5f, -1, 1 - (s + 1) * 0.125 + s * 0.25},  // overshoots the end
        {Ease::InBack, 0.5f, 0, 0.125},                             // no overshoot: a cubic
        {Ease::InOutBack, 0.25f, -1, 0.25 * ((k + 1) * 0.5 - k) / 2},
        {Ease::InOutBack, 0.5f, -1, 0.5},
        {Ease::OutBounce, 0.5f, -1, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {Ease::Flash, 0.5f, -1, 0.5},
        {Ease::Flash, 1.0f / 3, 2, 1},  // two flashes: at the end value a third of the way
        {Ease::Flash, 2.0f / 3, 2, 0},  // and back at the start before the last rise
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t, c.parameter), c.expected, 1e-5)
            << static_cast<int>(c.ease) << " at " << c.t;
}

// ---- Tweens in a running engine -----------------------------------------------------------

// Equal orientations, either sign of the quaternion.
bool sameRotation(Quat a, Quat b) {
    // Takes the largest difference of the four components against b multiplied by the sign. The
    // smaller result of the two signs counts, since q and -q describe the same rotation.
    auto off = [&](float sign) {
        return std::max({std::fabs(a.x - sign * b.x), std::fabs(a.y - sign * b.y),
                         std::fabs(a.z - sign * b.z), std::fabs(a.w - sign * b.w)});
    };
    return std::min(off(1), off(-1)) < 1e-4f;
}

class TweenTest : public testing::Test {
  protected:
    // The engine must stay the first member, because the references below are initialised from it
    // in order of declaration. The 1 is its random seed, which makes runs repeatable.
    Engine engine{1};
    TweenService& tweens = engine.tweens();
    GameObject& obj = engine.scene().createObject("a");
    Transform& tr = obj.transform();

    // Reads the transform anew on each call, so it is right after any advance.
    float x() const { return tr.localPosition().x; }
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tweens.localMove(tr, {1, 0, 0}, 0.5f);
    engine.runFrames(15);
    // 15 frames are half of 0.5 s, where OutQuad is at 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(x(), 0.75f, kEps);
}

TEST_F(TweenTest, CompletesOnceOnTheFrameItEnds) {
    struct Case {
        float duration;
        float delay;
        int loops;
        // Counted from the first frame after creation: (delay + loops * duration) * 60, but at
        // least 1. A delay of 0.1 s and a duration of 0.1 s give 12, three loops of 0.1 s give 18,
        // and no time at all still takes one frame.
        int frame;
    };
    const Case cases[] = {
        {0.25f, 0, 1, 15}, {0.1f, 0.1f, 1, 12}, {0.1f, 0, 3, 18},
        {0, 0.05f, 1, 3},  {0, 0, 1, 1},        {0.6f, 0.3f, 1, 54},
    };
    for (const Case& c : cases) {
        GameObject& o = engine.scene().createObject("t");
        std::vector<std::uint64_t> fired;
        tweens.localMove(o.transform(), {1, 2, 3}, c.duration)
            .setDelay(c.delay)
            .setLoops(c.loops)
            .onComplete([&] {
                fired.push_back(engine.time().frameCount());
                // The end value is already in place when the completion callback runs, so a
                // callback may read it or start from it.
                EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 2, 3}));
            });
        // The cases share one engine, so its frame count keeps growing and the expected frame has
        // to be taken relative to this one.
        const std::uint64_t first = engine.time().frameCount() + 1;
        // The ten extra frames would reveal a second completion.
        engine.runFrames(c.frame + 10);
        ASSERT_EQ(fired.size(), 1u) << c.duration << " " << c.delay;
        EXPECT_EQ(fired[0] - first + 1, static_cast<std::uint64_t>(c.frame))
            << c.duration << " " << c.delay;
        EXPECT_FALSE(tweens.isTweening(o));
    }
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, DelayedTweenStartsFromWhereTheEarlierOneLeftTheObject) {
    tweens.localMove(tr, {1, 0, 0}, 0.25f).setEase(Ease::Linear);
    // Both tweens are created while x is 0. The second reads its start when its delay is over, so
    // it begins at 1.
    tweens.localMove(tr, {3, 0, 0}, 0.25f).setDelay(0.25f).setEase(Ease::Linear);
    engine.runFrames(21);  // 0.35 s: the second is 40 % of the way from 1 to 3
    EXPECT_NEAR(x(), 1.8f, kEps);
    engine.runFrames(9);
    EXPECT_EQ(x(), 3.0f);
}

TEST_F(TweenTest, DelayedCallFiresAfterItsDelay) {
    int calls = 0;
    tweens.delayedCall(0.1f, [&] { ++calls; });
    // Five frames are 0.083 s, just short of the delay, and ten are 0.167 s.
    engine.runFrames(5);
    EXPECT_EQ(calls, 0);
    engine.runFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ZeroDurationAppliesAtTheFirstAdvanceAndLocalMoveYKeepsXAndZ) {
    tr.setLocalPosition({5, 0, 7});
    tweens.localMoveY(tr, 2, 0);
    // Even with no duration the value is not written by the creating call; it waits for the next
    // advance.
    EXPECT_EQ(tr.localPosition().y, 0.0f);
    engine.runFrames(1);
    EXPECT_EQ(tr.localPosition(), (Vec3{5, 2, 7}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LocalMoveZKeepsXAndY) {
    tr.setLocalPosition({5, 6, 1});
    tweens.localMoveZ(tr, 3, 0.5f).setEase(Ease::Linear);
    tr.setLocalPosition({5, 7, 1});  // a move of its own meanwhile is kept
    engine.runFrames(15);
    // Halfway from 1 to 3. The tween writes z into the current position instead of a saved one, so
    // the y of 7 set after its creation survives.
    EXPECT_NEAR(tr.localPosition().z, 2, kEps);
    EXPECT_EQ(tr.localPosition().x, 5.0f);
    EXPECT_EQ(tr.localPosition().y, 7.0f);
    engine.runFrames(15);
    EXPECT_EQ(tr.localPosition(), (Vec3{5, 7, 3}));
}

TEST_F(TweenTest, LoopsCarryTimeOverAndEndOnTheRightValue) {
    struct Case {
        LoopType type;
        int loops;
        Ease ease;
        // Handed straight to the service, so one step can be longer than several loops and the
        // time left over must carry into the next.
        std::vector<float> steps;
        float expected;
        bool complete;
    };
    // Every tween goes from x = 2 to x = 3 in 0.1 s.
    const Case cases[] = {
        {LoopType::Restart, 3, Ease::Linear, {0.25f}, 2.5f, false},  // third loop, halfway
        {LoopType::Restart, 3, Ease::Linear, {0.25f, 0.1f}, 3, true},
        {LoopType::Yoyo, 2, Ease::Linear, {0.15f}, 2.5f, false},       // halfway back
        {LoopType::Yoyo, 2, Ease::OutQuad, {0.125f}, 2.9375f, false},  // the curve mirrored
        {LoopType::Yoyo, 2, Ease::Linear, {0.3f}, 2, true},  // even count: back at the start
        {LoopType::Yoyo, 3, Ease::Linear, {0.3f}, 3, true},
        {LoopType::Restart, -1, Ease::Linear, {10.0f, 0.05f}, 2.5f, false},
        {LoopType::Yoyo, -1, Ease::Linear, {0.13f, 0.02f}, 2.5f, false},
    };
    for (const Case& c : cases) {
        tr.setLocalPosition({2, 0, 0});
        int completions = 0;
        tweens.localMove(tr, {3, 0, 0}, 0.1f)
            .setEase(c.ease)
            .setLoops(c.loops, c.type)
            .onComplete([&] { ++completions; });
        for (float dt : c.steps) tweens.advance(dt);
        EXPECT_NEAR(x(), c.expected, kEps) << c.loops << " loops";
        // A finished tween must sit on its value exactly, one still moving only within the
        // tolerance.
        if (c.complete) {
            EXPECT_EQ(x(), c.expected);
        }
        EXPECT_EQ(completions, c.complete ? 1 : 0);
        EXPECT_EQ(tweens.isTweening(obj), !c.complete);
        // The endless and unfinished tweens would otherwise keep writing to the position that the
        // next case resets.
        tweens.killAll();
    }
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallback) {
    std::vector<float> callback_at;
    int child_completions = 0, completions = 0;
    float clock = 0;
    // The parts lie as follows: move and scale from 0 to 0.1, the z part from 0.05 to 0.15, the
    // interval to 0.25, the callback at 0.25 and the y move from there to 0.35.
    auto& s = tweens.sequence(&obj);
    s.append(tweens.localMove(tr, {1, 0, 0}, 0.1f).setEase(Ease::Linear));
    // join starts together with the part appended last, here at 0, and does not make the sequence
    // longer unless the joined part ends later.
    s.join(tweens.scale(tr, {2, 2, 2}, 0.1f).setEase(Ease::Linear).onComplete([&] {
        ++child_completions;
    }));
    s.insert(0.05f, tweens
                        .to(
                            nullptr, [&] { return tr.localPosition().z; },
                            [&](float z) {
                                // x and y are read at the time of writing, so this setter does not
                                // undo the move that is changing x during the same advance.
                                tr.setLocalPosition({x(), tr.localPosition().y, z});
                            },
                            1, 0.1f)
                        .setEase(Ease::Linear));
    s.appendInterval(0.1f);  // after the inserted part, which ends last, at 0.15
    s.appendCallback([&] { callback_at.push_back(clock); });
    s.append(tweens.localMoveY(tr, 1, 0.1f).setEase(Ease::Linear));
    s.onComplete([&] { ++completions; });
    EXPECT_EQ(tweens.activeCount(), 1u);  // the parts belong to the sequence now

    auto step = [&] {
        clock += 0.05f;
        tweens.advance(0.05f);
    };
    step();  // 0.05
    EXPECT_NEAR(x(), 0.5f, kEps);
    EXPECT_NEAR(tr.localScale().y, 1.5f, kEps);
    // The inserted part begins at exactly 0.05, so it has had no time to move yet.
    EXPECT_NEAR(tr.localPosition().z, 0, kEps);
    step();  // 0.10
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(child_completions, 1);
    EXPECT_NEAR(tr.localPosition().z, 0.5f, kEps);
    step();  // 0.15
    EXPECT_EQ(tr.localPosition().z, 1.0f);
    step();  // 0.20
    EXPECT_TRUE(callback_at.empty());
    tr.setLocalPosition({1, 5, 1});  // the last move takes its start when it is reached
    step();                          // 0.25
    // The clock is moved before advance is called, so the callback notes the very value compared
    // here.
    EXPECT_EQ(callback_at, std::vector<float>{clock});
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 5, 1}));
    step();  // 0.30
    // The y move starts from the 5 set by hand, and halfway to 1 is 3; a start read when the
    // sequence was built would have given 0.5.
    EXPECT_NEAR(tr.localPosition().y, 3.0f, kEps);
    EXPECT_EQ(completions, 0);
    step();  // 0.35
    EXPECT_EQ(tr.localPosition().y, 1.0f);
    EXPECT_EQ(completions, 1);
    // The later steps did not fire the finished parts again.
    EXPECT_EQ(child_completions, 1);
    EXPECT_EQ(callback_at.size(), 1u);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, RestartingSequenceReplaysChildrenAndCallbacksEachLoop) {
    int callbacks = 0;
    auto& s = tweens.sequence();
    s.append(tweens.localMove(tr, {1, 0, 0}, 0.1f).setEase(Ease::Linear));
    s.appendCallback([&] { ++callbacks; });
    s.setLoops(3);
    // One loop is 0.1 s long with the callback at its end. 0.15 s passes that end once; the
    // further 0.2 s makes 0.35 s and passes the two remaining ends.
    tweens.advance(0.15f);  // second loop, halfway: rewound to the start first
    EXPECT_NEAR(x(), 0.5f, kEps);
    EXPECT_EQ(callbacks, 1);
    tweens.advance(0.2f);
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// The tutorial hand's pattern: every swipe is a new sequence started by the last one's end.
TEST_F(TweenTest, SequenceRestartedFromItsOwnCompletionRunsUntilItsObjectGoes) {
    GameObject& hand = engine.scene().createObject("hand", &tr);
    std::vector<std::uint64_t> ends;
    // The function needs a name so that its completion can call it again. The callbacks refer to
    // it by reference, so it must stay alive as long as they can fire.
    std::function<void()> swipe = [&] {
        tr.setLocalPosition({0, 0.5f, 0});
        auto& s = tweens.sequence(&obj);
        s.setDelay(0.5f);
        s.append(tweens.localRotate(hand.transform(), {0, -10, 0}, 0.1f).setEase(Ease::InOutSine));
        s.append(tweens.localMove(tr, {2, 0.5f, 0}, 1).setEase(Ease::InOutSine));
        s.append(tweens.localRotate(hand.transform(), {0, 0, 0}, 0.1f).setEase(Ease::InOutSine));
        s.onComplete([&] {
            ends.push_back(engine.time().frameCount());
            EXPECT_EQ(x(), 2.0f);
            // Creates the next sequence while the finished one is still inside its completion
            // callback, so the service has to accept new tweens in the middle of an advance.
            swipe();
        });
    };
    swipe();
    engine.runFrames(36);  // delay and the first turn of the hand
    EXPECT_TRUE(sameRotation(hand.transform().localRotation(), Quat::euler(0, -10, 0)));
    EXPECT_NEAR(x(), 0, kEps);
    engine.runFrames(66);  // 1.7 s in all
    // 0.5 s delay, 0.1 s turn, 1 s move and 0.1 s turn back are 1.7 s, or 102 frames. The second
    // swipe takes as long again and ends on 204.
    EXPECT_EQ(ends, std::vector<std::uint64_t>{102});
    // The new swipe waits its delay from the next frame on.
    engine.runFrames(30);
    // The new swipe has put x back to 0, and 30 frames are exactly its delay, so the move has not
    // begun.
    EXPECT_EQ(x(), 0.0f);
    engine.runFrames(72);
    EXPECT_EQ(ends, (std::vector<std::uint64_t>{102, 204}));

    engine.runFrames(40);
    engine.scene().destroy(obj);
    // The third swipe was 40 frames in and would have ended within these 200. With its target gone
    // it does not complete, so it starts no successor.
    engine.runFrames(200);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillWithoutCompleteFreezesAndStaysSilent) {
    int completions = 0;
    tweens.localMove(tr, {1, 0, 0}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    tweens.scale(tr, {2, 2, 2}, 0.5f);
    GameObject& other = engine.scene().createObject("other");
    tweens.localMove(other.transform(), {1, 0, 0}, 0.5f);
    engine.runFrames(15);
    // Two tweens move this object, one its position and one its scale. The tween on the other
    // object is neither counted nor stopped.
    EXPECT_EQ(tweens.kill(obj), 2);
    EXPECT_FALSE(tweens.isTweening(obj));
    EXPECT_TRUE(tweens.isTweening(other));
    engine.runFrames(30);
    // The linear move stopped after 0.25 of 0.5 s and keeps that value during the 30 further
    // frames.
    EXPECT_NEAR(x(), 0.5f, kEps);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.kill(obj), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresOnce) {
    struct Case {
        int loops;
        float delay;
        float run;
        float expected;
    };
    // The third case is 1.25 s into endless loops of 0.5 s, so it stands halfway through its third
    // loop and jumps to the end of that one.
    const Case cases[] = {
        {1, 0, 0.25f, 1},
        {1, 0.5f, 0.1f, 1},  // still waiting: takes its start, then ends
        {-1, 0, 1.25f, 1},   // endless: ends the loop in progress
    };
    for (const Case& c : cases) {
        tr.setLocalPosition({});
        int completions = 0;
        tweens.localMove(tr, {1, 0, 0}, 0.5f).setDelay(c.delay).setLoops(c.loops).onComplete([&] {
            ++completions;
        });
        tweens.advance(c.run);
        EXPECT_EQ(tweens.kill(obj, true), 1);
        EXPECT_EQ(x(), c.expected);
        EXPECT_EQ(completions, 1);
        // A tween that had been left behind would fire its completion again here.
        tweens.advance(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens.activeCount(), 0u);
    }
}

TEST_F(TweenTest, KillingASequenceWithCompleteFiresWhatItPasses) {
    std::vector<std::string> fired;
    auto& s = tweens.sequence(&obj);
    s.append(tweens.localMove(tr, {1, 0, 0}, 0.5f).onComplete([&] { fired.push_back("move"); }));
    s.appendCallback([&] { fired.push_back("callback"); });
    s.append(tweens.localMoveY(tr, 1, 0.5f).onComplete([&] { fired.push_back("y"); }));
    s.onComplete([&] { fired.push_back("sequence"); });
    tweens.advance(0.1f);
    // The sequence counts as one tween, not as its parts. Completing it runs through the remaining
    // time in order, so the parts' callbacks come before its own.
    EXPECT_EQ(tweens.kill(obj, true), 1);
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(fired, (std::vector<std::string>{"move", "callback", "y", "sequence"}));
}

TEST_F(TweenTest, CallbacksMayKillCreateAndDestroyDuringAdvance) {
    GameObject& second = engine.scene().createObject("second");
    GameObject& third = engine.scene().createObject("third");
    std::vector<std::string> fired;
    // The three moves all end in the same advance. The first one's callback removes the other two
    // before their turn: second by killing its tween, third by destroying its object.
    tweens.localMove(tr, {1, 0, 0}, 0.1f).onComplete([&] {
        fired.push_back("first");
        EXPECT_EQ(tweens.kill(second), 1);
        // A tween in its own completion callback is already finished, so kill does not count it.
        EXPECT_EQ(tweens.kill(obj), 0);  // itself, already complete
        engine.scene().destroy(third);
        tweens.localMoveY(tr, 4, 0);  // runs from the next advance on
        // The new tween has no duration, yet it must not be applied inside this callback or later
        // in the advance that is running.
        EXPECT_EQ(tr.localPosition().y, 0.0f);
    });
    tweens.localMove(second.transform(), {1, 0, 0}, 0.1f).onComplete([&] {
        fired.push_back("second");
    });
    tweens.localMove(third.transform(), {1, 0, 0}, 0.1f).onComplete([&] {
        fired.push_back("third");
    });
    tweens.advance(0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    EXPECT_EQ(tr.localPosition().y, 0.0f);
    // What is left is the y move created by the callback; the next advance, however short,
    // finishes it.
    EXPECT_EQ(tweens.activeCount(), 1u);
    tweens.advance(0.01f);
    EXPECT_EQ(tr.localPosition().y, 4.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillAllWithCompleteLeavesTweensItsCompletionsStart) {
    int rounds = 0;
    std::function<void()> bounce = [&] {
        tweens.localMoveY(tr, 1, 0.2f).onComplete([&] {
            ++rounds;
            bounce();
        });
    };
    bounce();
    // Completes the tweens present at the call. Including those started by completions would not
    // end here, as bounce starts a new one each time it finishes.
    EXPECT_EQ(tweens.killAll(true), 1);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweenTest, KillingItselfWithCompleteFromASequenceCallbackFinishesTheSequence) {
    std::vector<std::string> fired;
    auto& s = tweens.sequence(&obj);
    s.appendCallback([&] {
        fired.push_back("callback");
        // Unlike a tween in its completion callback, the sequence still has a part ahead, so it
        // counts as one. The kill finishes that part and then the sequence, without running this
        // callback a second time.
        EXPECT_EQ(tweens.kill(obj, true), 1);
    });
    s.append(tweens.localMove(tr, {1, 0, 0}, 0.5f));
    s.onComplete([&] { fired.push_back("sequence"); });
    tweens.advance(0.01f);
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"callback", "sequence"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsSilently) {
    int completions = 0;
    tweens.localMove(tr, {1, 0, 0}, 0.5f).onComplete([&] { ++completions; });
    // A sequence without a target outlives the objects its parts move.
    auto& s = tweens.sequence();
    // The scale needs 0.2 s and the object goes after 5 frames, about 0.08 s, so it is destroyed
    // while this part is running.
    s.append(tweens.scale(tr, {2, 2, 2}, 0.2f));
    s.appendCallback([&] { ++completions; });
    engine.runFrames(5);
    engine.scene().destroy(obj);
    engine.runFrames(40);
    // The one count comes from the sequence's callback, which is still reached at 0.2 s. The
    // completion of the plain move is dropped with its object.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ValueTweensFadeAndAnyFloat) {
    auto& graphic = obj.addComponent<Graphic>();
    float value = 10;
    tweens.fade(graphic, 0, 0.5f).setEase(Ease::Linear);
    // A tween without a target works through two functions: the first supplies the start, here 10,
    // and the second receives the values on the way, 15 at half time.
    tweens
        .to(
            nullptr, [&] { return value; }, [&](float v) { value = v; }, 20, 0.5f)
        .setEase(Ease::Linear);
    engine.runFrames(15);
    EXPECT_NEAR(graphic.color.a, 0.5f, kEps);
    // The fade changes the alpha alone.
    EXPECT_EQ(graphic.color.r, 1.0f);
    EXPECT_NEAR(value, 15, kEps);
    engine.runFrames(15);
    EXPECT_EQ(graphic.color.a, 0.0f);
    EXPECT_EQ(value, 20.0f);
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessToldToSpin) {
    tr.setLocalEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees through 0, so half the time leads to no rotation.
    tweens.localRotate(tr, {0, 10, 0}, 1).setEase(Ease::Linear);
    tweens.advance(0.5f);
    EXPECT_TRUE(sameRotation(tr.localRotation(), Quat::identity()));  // through 0, not 180
    tweens.advance(0.5f);
    EXPECT_EQ(tr.localRotation(), Quat::euler(0, 10, 0));

    tr.setLocalRotation(Quat::identity());
    // As orientations 720 degrees and the start are the same, so the shortest way would not move
    // at all. This mode turns through the full angle: 90 degrees after 0.125 s and 450 after 0.625
    // s.
    tweens.localRotate(tr, {0, 0, 720}, 1, RotateMode::Beyond360).setEase(Ease::Linear);
    tweens.advance(0.125f);
    EXPECT_TRUE(sameRotation(tr.localRotation(), Quat::euler(0, 0, 90)));
    tweens.advance(0.5f);
    EXPECT_TRUE(sameRotation(tr.localRotation(), Quat::euler(0, 0, 90)));  // 450 degrees
}

TEST_F(TweenTest, SpinsLandExactlySoTheNextSpinTurnsAsFarAgain) {
    // These are whole numbers of turns in both directions, so the expected rest is again 0. A
    // sixteenth is -45, 180 and 67.5 degrees.
    for (float turns : {-720.0f, 2880.0f, 1080.0f}) {
        SCOPED_TRACE(turns);
        tr.setLocalRotation(Quat::identity());
        for (int spin = 0; spin < 3; ++spin) {
            tweens.localRotate(tr, {0, 0, turns}, 1, RotateMode::Beyond360).setEase(Ease::Linear);
            tweens.advance(0.0625f);
            // A sixteenth of the time, a sixteenth of the angle from the rest.
            EXPECT_TRUE(sameRotation(tr.localRotation(), Quat::euler(0, 0, turns / 16))) << spin;
            tweens.advance(0.9375f);
            // Has to be exactly 0, since the next spin starts from this rotation and a remainder
            // would add up from spin to spin. The steps 0.0625 and 0.9375 have exact binary values
            // and add up to exactly 1.
            EXPECT_EQ(tr.localEulerAngles().z, 0.0f) << spin;
        }
    }
}

TEST_F(TweenTest, JumpArcsOverTheGroundTrackAndLandsOnTheEnd) {
    // Two arcs of height 3 within one second, added to the straight way to (2, 1, 0).
    tweens.localJump(tr, {2, 1, 0}, 3, 2, 1).setEase(Ease::Linear);
    struct Sample {
        float at;
        Vec3 expected;
    };
    // At 0.625 s the second arc is a quarter done, so its height is 3 * 4 * 0.25 * 0.75 = 2.25
    // above the straight way, which has risen to 0.625 there.
    const Sample samples[] = {
        {0.25f, {0.5f, 0.25f + 3, 0}},  // top of the first arc
        {0.5f, {1, 0.5f, 0}},           // touching down between the arcs
        {0.625f, {1.25f, 0.625f + 2.25f, 0}},
    };
    float clock = 0;
    for (const Sample& s : samples) {
        // The samples hold absolute times while advance takes the time since the last one.
        tweens.advance(s.at - clock);
        clock = s.at;
        EXPECT_NEAR(distance(tr.localPosition(), s.expected), 0, kEps) << s.at;
    }
    tweens.advance(1 - clock);
    EXPECT_EQ(tr.localPosition(), (Vec3{2, 1, 0}));
}

// Samples a linear shake at every change of direction.
std::vector<Vec3> shakeSamples(std::uint64_t seed, Vec3 strength, float randomness) {
    // A fresh engine for each call starts the random numbers from the seed again, so equal
    // arguments must give equal samples.
    Engine engine(seed);
    Transform& t = engine.scene().createObject("s").transform();
    t.setLocalPosition({1, 2, 3});
    engine.tweens().shakePosition(t, 0.3f, strength, 20, randomness).setEase(Ease::Linear);
    std::vector<Vec3> samples;
    // 0.3 s at 20 points a second gives 6 points, and the way back to the start is the seventh
    // leg. With linear easing the legs take equal time, so each advance stops at the end of one.
    for (int i = 0; i < 7; ++i) {  // 6 points, 7 legs
        engine.tweens().advance(0.3f / 7);
        // Offsets from the resting position are stored, so the last sample is close to zero.
        samples.push_back(t.localPosition() - Vec3{1, 2, 3});
    }
    EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 3}));
    return samples;
}

TEST(ShakeTest, ReproducibleWithASeedAndBackAtTheStart) {
    const std::vector<Vec3> a = shakeSamples(7, {1, 1, 1}, 90);
    const std::vector<Vec3> b = shakeSamples(7, {1, 1, 1}, 90);
    const std::vector<Vec3> c = shakeSamples(8, {1, 1, 1}, 90);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(distance(a[i], b[i]), 0, 1e-6f);
    EXPECT_GT(distance(a[0], c[0]), 1e-3f);
    // The first swing must be a real one, or the comparisons below would also hold for a shake
    // that does not move.
    EXPECT_GT(a[0].length(), 0.1f);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        // Fading out, and never turning less than a right angle from the last direction.
        EXPECT_LT(a[i + 1].length(), a[i].length() + 1e-5f);
        EXPECT_LE(dot(a[i], a[i + 1]), 1e-5f);
    }
}

TEST(ShakeTest, OneAxisWithoutRandomnessSwingsBackAndForth) {
    const std::vector<Vec3> samples = shakeSamples(3, {10, 0, 0}, 0);
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        // The swing shrinks in equal parts from the full strength: 10, 8.33, 6.67 and so on down
        // to 1.67 at the sixth point.
        const float expected = 10.0f * static_cast<float>(6 - i) / 6;
        EXPECT_NEAR(std::fabs(samples[i].x), expected, 1e-4f) << i;
        EXPECT_EQ(samples[i].y, 0.0f);
        EXPECT_EQ(samples[i].z, 0.0f);
        if (i > 0) {
            // A negative product means that the two neighbouring samples lie on opposite sides of
            // the start.
            EXPECT_LT(samples[i].x * samples[i - 1].x, 0) << i;
        }
    }
}

TEST_F(TweenTest, ShakeRotationAndScaleReturnToTheStart) {
    tr.setLocalEulerAngles({0, 30, 0});
    // Read back from the transform, so the exact comparison at the end is with the value the shake
    // really started from.
    const Quat start = tr.localRotation();
    tweens.shakeRotation(tr, 0.5f, {0, 0, 20});
    tweens.shakeScale(tr, 0.5f, {0.5f, 0.5f, 0.5f});
    // A third of the 0.5 s, when both shakes are still away from the start. The 20 frames after
    // the checks bring them to their end.
    engine.runFrames(10);
    EXPECT_GT(angle(tr.localRotation(), start), 1.0f);
    EXPECT_NE(tr.localScale(), Vec3::one());
    engine.runFrames(20);
    // Equal without a tolerance: a shake puts the start value back and leaves no drift for a later
    // one to build on.
    EXPECT_EQ(tr.localRotation(), start);
    EXPECT_EQ(tr.localScale(), Vec3::one());
}

}  // namespace
}  // namespace platform
