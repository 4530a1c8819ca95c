/*
 * Plays named animations on SkeletonAnimation components and checks track time, loop counts,
 * failed look-ups and what happens when the skeleton data is swapped. The fixture makes a figure
 * with a pointer to constant data, a test sets an animation on track 0, and the engine's frames
 * move its time on. Lengths come from the data when an animation is set or the component is
 * initialised, so assigning another data pointer has no effect by itself.
 */
#include "platform/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/loop/engine.h"

namespace platform {
namespace {

// The two sets share "idle" with different lengths, 1 s and 2 s, while "run" and "cry" exist only
// here and "victory" only in the other. The data-swapping tests depend on these differences.
const SkeletonData kWalker{"walker", {{"idle", 1.0f}, {"run", 0.5f}, {"cry", 0.8f}}};
const SkeletonData kDancer{"dancer", {{"idle", 2.0f}, {"victory", 1.5f}}};

class SkeletonAnimationTest : public ::testing::Test {
  protected:
    // The component keeps the bare pointer, so the data must outlive it; null stands for data that
    // is not known yet. The object's name appears in the logged messages.
    SkeletonAnimation& figure(const SkeletonData* data) {
        GameObject& object = engine_.scene().createObject("figure");
        auto& skeleton = object.addComponent<SkeletonAnimation>();
        skeleton.skeleton_data = data;
        return skeleton;
    }

    Engine engine_;
};

TEST_F(SkeletonAnimationTest, ALoopWrapsAtItsLengthAndAOnceAnimationHoldsItsEnd) {
    SkeletonAnimation& looping = figure(&kWalker);
    SkeletonAnimation& once = figure(&kWalker);
    const TrackEntry* run = looping.setAnimation(0, "run", true);
    const TrackEntry* cry = once.setAnimation(0, "cry", false);
    ASSERT_NE(run, nullptr);
    ASSERT_NE(cry, nullptr);
    EXPECT_FLOAT_EQ(run->animation_end, 0.5f);
    EXPECT_FLOAT_EQ(cry->animation_end, 0.8f);

    engine_.runFrames(42);  // 0.7 s
    // 0.7 s into a loop of 0.5 s is one full pass and 0.2 s of the next.
    EXPECT_NEAR(looping.current()->animationTime(), 0.2f, 1e-3f);
    EXPECT_EQ(looping.current()->completedLoops(), 1);
    // A looping animation counts as complete after its first full pass, even though it keeps
    // playing.
    EXPECT_TRUE(looping.current()->isComplete());
    EXPECT_NEAR(once.current()->animationTime(), 0.7f, 1e-3f);
    EXPECT_FALSE(once.current()->isComplete());

    engine_.runFrames(60);  // 1.7 s
    // 1.7 / 0.5 gives three full passes. The animation played once is held at 0.8 s and counts
    // one.
    EXPECT_EQ(looping.current()->completedLoops(), 3);
    EXPECT_FLOAT_EQ(once.current()->animationTime(), 0.8f);
    EXPECT_EQ(once.current()->completedLoops(), 1);
    EXPECT_TRUE(once.current()->isComplete());
    EXPECT_EQ(once.animation(), "cry");
    EXPECT_FALSE(once.looping());
}

TEST_F(SkeletonAnimationTest, SettingAnAnimationStartsItOver) {
    SkeletonAnimation& skeleton = figure(&kWalker);
    skeleton.setAnimation(0, "run", true);
    engine_.runFrames(20);
    skeleton.setAnimation(0, "run", false);
    // Setting the name that is already playing is not ignored: the third of a second played so far
    // is dropped and the new loop flag applies.
    EXPECT_FLOAT_EQ(skeleton.current()->track_time, 0);
    EXPECT_FALSE(skeleton.looping());
}

TEST_F(SkeletonAnimationTest, UnknownNamesAndTracksAreLoggedOnceAndChangeNothing) {
    SkeletonAnimation& skeleton = figure(&kWalker);
    skeleton.setAnimation(0, "run", true);
    log::Capture capture;
    EXPECT_EQ(skeleton.setAnimation(0, "victory", false), nullptr);
    EXPECT_EQ(skeleton.setAnimation(0, "victory", true), nullptr);
    EXPECT_EQ(skeleton.setAnimation(1, "idle", true), nullptr);
    EXPECT_EQ(skeleton.setAnimation(1, "idle", true), nullptr);
    // Four failing calls leave two lines, because a repeated complaint is kept back even when the
    // loop flag differs. "idle" does exist, so the last two calls fail on the track number alone.
    EXPECT_EQ(capture.count("skeleton figure (walker): no animation \"victory\""), 1u);
    EXPECT_EQ(capture.count("skeleton figure: no track 1"), 1u);
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(skeleton.animation(), "run");
    EXPECT_TRUE(skeleton.looping());
}

TEST_F(SkeletonAnimationTest, NewDataReplacesTheLengthsOnlyAfterReinitialising) {
    SkeletonAnimation& skeleton = figure(&kWalker);
    skeleton.setAnimation(0, "idle", true);
    engine_.runFrames(30);
    skeleton.skeleton_data = &kDancer;
    // Without overwriting, the running state stays as it was.
    skeleton.initialize(false);
    // The entry still has the 1 s of the old data and the half second it has played.
    EXPECT_FLOAT_EQ(skeleton.current()->animation_end, 1.0f);
    EXPECT_NEAR(skeleton.current()->track_time, 0.5f, 1e-4f);

    // Overwriting carries the name and the loop flag over, looks the length up in the new data and
    // starts again from 0.
    skeleton.initialize(true);
    ASSERT_NE(skeleton.current(), nullptr);
    EXPECT_EQ(skeleton.animation(), "idle");
    EXPECT_TRUE(skeleton.looping());
    EXPECT_FLOAT_EQ(skeleton.current()->animation_end, 2.0f);
    EXPECT_FLOAT_EQ(skeleton.current()->track_time, 0);
    EXPECT_NE(skeleton.setAnimation(0, "victory", false), nullptr);
    EXPECT_EQ(skeleton.setAnimation(0, "run", true), nullptr);
}

TEST_F(SkeletonAnimationTest, ReinitialisingOnDataWithoutTheAnimationEmptiesTheTrack) {
    SkeletonAnimation& skeleton = figure(&kWalker);
    skeleton.setAnimation(0, "run", true);
    skeleton.skeleton_data = &kDancer;
    log::Capture capture;
    skeleton.initialize(true);
    // The dancer has no "run", so no entry is left; callers must expect null from current() after
    // initialising on other data.
    EXPECT_EQ(skeleton.current(), nullptr);
    EXPECT_EQ(skeleton.animation(), "");
    EXPECT_FALSE(skeleton.looping());
    EXPECT_TRUE(capture.contains("skeleton figure (dancer): no animation \"run\""));
}

// A template may pick its first animation before its data is known: the name plays with
// no length and is measured once data arrives.
TEST_F(SkeletonAnimationTest, ANameChosenBeforeTheDataIsMeasuredWhenTheDataArrives) {
    SkeletonAnimation& skeleton = figure(nullptr);
    // Without data there is no list to check the name against, so it is accepted and an entry
    // comes back.
    ASSERT_NE(skeleton.setAnimation(0, "cry", false), nullptr);
    EXPECT_EQ(skeleton.animation(), "cry");
    EXPECT_FLOAT_EQ(skeleton.current()->animationTime(), 0);
    EXPECT_FALSE(skeleton.valid());

    skeleton.skeleton_data = &kWalker;
    // Here even false fills in the length, because the component was not valid yet; on a running
    // one the same call changes nothing.
    skeleton.initialize(false);
    EXPECT_TRUE(skeleton.valid());
    EXPECT_EQ(skeleton.animation(), "cry");
    EXPECT_FLOAT_EQ(skeleton.current()->animation_end, 0.8f);
}

TEST_F(SkeletonAnimationTest, AnInactiveFigureStandsStill) {
    SkeletonAnimation& skeleton = figure(&kWalker);
    skeleton.setAnimation(0, "idle", true);
    skeleton.gameObject().setActive(false);
    engine_.runFrames(10);
    // Ten frames would have added about 0.17 s to an active figure.
    EXPECT_FLOAT_EQ(skeleton.current()->track_time, 0);
}

}  // namespace
}  // namespace platform
