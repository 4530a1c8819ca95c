/*
 * Feeds scripted finger states into the engine's input and checks what the physics steps see, then
 * checks that a finished particle effect can destroy its object. ScriptTouchSource holds a queue
 * of states; while frames run, StepLog copies touch 0 in its fixed update, so the test can compare
 * phases and deltas step by step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/script_touch_source.h"
#include "platform/loop/engine.h"
#include "platform/render/particle_effect.h"

namespace platform {
namespace {

// What each physics step saw of touch 0.
struct StepLog : Behaviour {
    std::vector<Touch> seen;
    int steps = 0;
    void fixedUpdate() override {
        // Steps without a finger are counted too, so steps minus seen.size() is the number of
        // steps that had no touch.
        ++steps;
        Input& input = engine().input();
        if (input.touchCount() > 0) seen.push_back(input.getTouch(0));
    }
};

TEST(ScriptTouchSource, EachStateIsSeenByExactlyOnePhysicsStep) {
    Engine engine;
    ScriptTouchSource finger(engine);
    auto& log = engine.scene().createObject("log").addComponent<StepLog>();
    finger.push({true, {10, 10}, TouchPhase::Began});
    finger.push({true, {14, 13}, TouchPhase::Moved});
    finger.push({true, {14, 13}, TouchPhase::Ended});
    finger.push({false, {}, TouchPhase::Ended});
    finger.push({true, {50, 50}, TouchPhase::Began});
    engine.runUntil([&] { return finger.pending() == 0; }, 100);
    engine.runFrames(12);  // with the queue empty the last finger rests
    ASSERT_GE(log.seen.size(), 5u);
    EXPECT_EQ(log.seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(log.seen[1].phase, TouchPhase::Moved);
    // (14, 13) - (10, 10) = (4, 3).
    EXPECT_EQ(log.seen[1].delta, (Vec2{4, 3}));
    EXPECT_EQ(log.seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(log.seen[3].phase, TouchPhase::Began);
    // A new touch starts without a delta; measured from where the last finger lifted it would have
    // been (36, 37).
    EXPECT_EQ(log.seen[3].delta, (Vec2{0, 0}));
    for (size_t i = 4; i < log.seen.size(); ++i)
        EXPECT_EQ(log.seen[i].phase, TouchPhase::Stationary);
    // One step had no finger.
    EXPECT_EQ(log.steps, static_cast<int>(log.seen.size()) + 1);

    // No empty state is pushed after this one: an ended touch leaves the count by itself.
    finger.push({true, {50, 50}, TouchPhase::Ended});
    engine.runFrames(12);
    EXPECT_EQ(engine.input().touchCount(), 0);
}

TEST(ParticleEffect, AOneShotEffectEndsAfterItsDurationAndCanRemoveItsObject) {
    Engine engine;
    GameObject& object = engine.scene().createObject("sparkle");
    auto& effect = object.addComponent<ParticleEffect>();
    effect.duration = 0.5f;
    effect.stop_action = ParticleEffect::StopAction::Destroy;
    auto alive = object.weak();
    effect.play();
    EXPECT_TRUE(effect.isPlaying());
    // 20 frames are 0.33 s, short of the 0.5 s duration; 40 are 0.67 s, past it.
    engine.runFrames(20);
    EXPECT_TRUE(alive);
    engine.runFrames(20);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace platform
