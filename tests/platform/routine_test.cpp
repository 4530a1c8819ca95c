/*
 * Runs coroutine routines on behaviours and checks the frame on which their steps execute. A
 * routine marks the engine's frame count in a Trace as it passes its steps, while the test drives
 * the frames and compares the recorded numbers. The later tests tie a routine to its host object:
 * it ends once that object is deactivated or destroyed, and does not begin on an inactive one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/loop/engine.h"

namespace {

using namespace platform;

struct Host : Behaviour {};

// Notes the frame at which each step of a routine ran.
struct Trace {
    std::vector<std::uint64_t> frames;
    void mark(Engine& e) { frames.push_back(e.time().frameCount()); }
};

Routine waitsSeconds(Engine& e, Trace& t, double seconds) {
    t.mark(e);
    co_await WaitSeconds(seconds);
    t.mark(e);
}

TEST(Routines, StartRunsAtOnceAndSecondsResumeOnTheFrameThatReachesThem) {
    struct Case {
        double seconds;
        std::uint64_t resumed_on;  // 60 fps, started during frame 1
    } cases[] = {{0, 2}, {0.5, 31}, {2, 121}};
    for (const auto& c : cases) {
        Engine engine;
        auto& host = engine.scene().createObject("host").addComponent<Host>();
        Trace trace;
        engine.runFrame(1.0 / 60);
        host.startRoutine(waitsSeconds(engine, trace, c.seconds));
        // The first mark is there before another frame runs, so startRoutine itself executes the
        // body up to its first co_await.
        ASSERT_EQ(trace.frames, (std::vector<std::uint64_t>{1})) << c.seconds;
        engine.runFrames(200);
        ASSERT_EQ(trace.frames.size(), 2u) << c.seconds;
        EXPECT_EQ(trace.frames[1], c.resumed_on) << c.seconds;
    }
}

TEST(Routines, NextFrameUntilAndEndOfFrame) {
    Engine engine;
    auto& host = engine.scene().createObject("host").addComponent<Host>();
    Trace trace;
    bool ready = false;
    bool end_seen_before_removal = false;
    // The captures live in the closure object, not in the coroutine, so the lambda needs a name
    // that outlives the last resume.
    auto routine = [&]() -> Routine {
        co_await NextFrame();
        trace.mark(engine);
        co_await WaitUntil([&] { return ready; });
        trace.mark(engine);
        co_await EndOfFrame();
        end_seen_before_removal = true;
        trace.mark(engine);
    };
    host.startRoutine(routine());
    engine.runFrames(3);
    ready = true;
    engine.runFrame(1.0 / 60);
    // The routine starts in frame 0, so NextFrame resumes in 1. The flag set after frame 3 is seen
    // in 4, and EndOfFrame resumes within that same frame.
    EXPECT_EQ(trace.frames, (std::vector<std::uint64_t>{1, 4, 4}));
    EXPECT_TRUE(end_seen_before_removal);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyed) {
    for (bool destroy : {false, true}) {
        Engine engine;
        GameObject& object = engine.scene().createObject("host");
        auto& host = object.addComponent<Host>();
        Trace trace;
        host.startRoutine(waitsSeconds(engine, trace, 0.1));
        if (destroy)
            engine.scene().destroy(object);
        else
            object.setActive(false);
        // The wait of 0.1 s is due after about 6 frames, so 30 would show a second mark if the
        // routine had survived.
        engine.runFrames(30);
        EXPECT_EQ(trace.frames.size(), 1u) << destroy;
        EXPECT_EQ(engine.routines().runningCount(), 0u) << destroy;
    }
}

TEST(Routines, ARoutineMayDeactivateItsOwnObjectAndStartOthers) {
    Engine engine;
    GameObject& object = engine.scene().createObject("host");
    auto& host = object.addComponent<Host>();
    auto& other = engine.scene().createObject("other").addComponent<Host>();
    Trace trace;
    auto selfStopping = [&]() -> Routine {
        co_await NextFrame();
        other.startRoutine(waitsSeconds(engine, trace, 0));
        object.setActive(false);
        co_await NextFrame();
        trace.mark(engine);  // never reached: the object went inactive
    };
    host.startRoutine(selfStopping());
    engine.runFrames(5);
    // Both marks come from the routine on the other object, which stays active: 1 at its start, 2
    // after its wait of 0.
    EXPECT_EQ(trace.frames, (std::vector<std::uint64_t>{1, 2}));
}

TEST(Routines, StartingOnAnInactiveObjectDoesNothing) {
    Engine engine;
    GameObject& object = engine.scene().createObject("host");
    auto& host = object.addComponent<Host>();
    object.setActive(false);
    Trace trace;
    host.startRoutine(waitsSeconds(engine, trace, 0));
    EXPECT_TRUE(trace.frames.empty());
}

}  // namespace
