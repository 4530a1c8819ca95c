// From a window of any shape to the portrait game screen, and from finger events to the
// touches each physics step reads.
#include <gtest/gtest.h>

#include "platform/input/touch_tracker.h"
#include "platform/window/letterbox.h"

namespace platform {
namespace {

const Vec2 kGame{540, 960};

struct MappingCase {
    const char* what;
    Vec2 window;
    Vec2 point;     // window coordinates, origin top left
    Vec2 expected;  // game screen, origin bottom left
};

TEST(WindowToGameScreen, TheLetterboxedPictureMapsOntoTheGameScreen) {
    const MappingCase cases[] = {
        {"same size, top left", {540, 960}, {0, 0}, {0, 960}},
        {"same size, bottom right", {540, 960}, {540, 960}, {540, 0}},
        {"same size, flipped rows", {540, 960}, {100, 200}, {100, 760}},
        {"twice the size", {1080, 1920}, {540, 960}, {270, 480}},
        {"twice the size, corner", {1080, 1920}, {200, 100}, {100, 910}},
        // A wide window: bars left and right, the picture 540 wide in the middle.
        {"wide, picture's left edge", {1000, 960}, {230, 480}, {0, 480}},
        {"wide, middle", {1000, 960}, {500, 480}, {270, 480}},
        {"wide, left bar held to the edge", {1000, 960}, {10, 300}, {0, 660}},
        {"wide, right bar held to the edge", {1000, 960}, {990, 300}, {540, 660}},
        // A tall window: bars above and below.
        {"tall, picture's top", {540, 1200}, {270, 120}, {270, 960}},
        {"tall, below the picture", {540, 1200}, {270, 1190}, {270, 0}},
        // Smaller than the picture: scaled down.
        {"half size", {270, 480}, {135, 120}, {270, 720}},
    };
    for (const MappingCase& c : cases) {
        Vec2 got = Letterbox::fit(c.window, kGame).toPicture(c.point, kGame);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.what;
    }
}

TEST(WindowToGameScreen, ThePictureIsCentredAsLargeAsFits) {
    Letterbox wide = Letterbox::fit({1920, 1080}, kGame);
    EXPECT_FLOAT_EQ(wide.scale, 1080.0f / 960.0f);
    EXPECT_FLOAT_EQ(wide.offset.x, (1920 - 540 * wide.scale) / 2);
    EXPECT_FLOAT_EQ(wide.offset.y, 0);
    // A window minimised to nothing gives no division by zero.
    Letterbox none = Letterbox::fit({0, 0}, kGame);
    EXPECT_FLOAT_EQ(none.scale, 1);
}

TEST(TouchTracker, APressAndReleaseBetweenTwoStepsIsSeenAsBeganThenEnded) {
    TouchTracker tracker;
    tracker.press(0, {10, 20});
    tracker.move(0, {30, 20});
    tracker.release(0, {40, 20});
    auto first = tracker.step();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].position, (Vec2{10, 20}));  // where it went down
    auto second = tracker.step();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
    EXPECT_EQ(second[0].position, (Vec2{40, 20}));
    EXPECT_EQ(second[0].delta, (Vec2{30, 0}));
    EXPECT_TRUE(tracker.step().empty());
}

TEST(TouchTracker, AHeldFingerIsStationaryUntilItMoves) {
    TouchTracker tracker;
    tracker.press(0, {5, 5});
    EXPECT_EQ(tracker.step()[0].phase, TouchPhase::Began);
    EXPECT_EQ(tracker.step()[0].phase, TouchPhase::Stationary);
    tracker.move(0, {8, 9});
    auto moved = tracker.step();
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].delta, (Vec2{3, 4}));
    EXPECT_EQ(tracker.step()[0].phase, TouchPhase::Stationary);
}

TEST(TouchTracker, FingersKeepTheirIdsAndTheOrderTheyWentDown) {
    TouchTracker tracker;
    tracker.press(2, {1, 1});
    tracker.press(0, {2, 2});
    tracker.step();
    tracker.release(2, {1, 1});
    tracker.move(5, {9, 9});  // never pressed: ignored
    auto touches = tracker.step();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].finger_id, 2);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].finger_id, 0);
    EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
    EXPECT_FALSE(tracker.down(2));
    EXPECT_TRUE(tracker.down(0));
}

}  // namespace
}  // namespace platform
