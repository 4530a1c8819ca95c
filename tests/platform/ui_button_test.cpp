/*
 * Checks how a button turns a finger's path into clicks, a pressed look and a claim that keeps the
 * touch from the board probe. The tests build a fresh bench around one 80 x 60 button, send touch
 * steps through it, then read the click counter, the drawn fills or the phases the probe kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui_bench.h"

namespace platform::testkit {
namespace {

using Steps = std::vector<std::pair<Vec2, TouchPhase>>;

// The button spans x 60 to 140 and y 70 to 130, which puts kNear inside it and kOff well outside.
constexpr Vec2 kOn{100, 100};    // the button's centre
constexpr Vec2 kNear{130, 110};  // still on it
constexpr Vec2 kOff{300, 500};   // empty canvas

struct TapCase {
    const char* name;
    Steps steps;
    int clicks;
    bool board_sees_it;
};

class ButtonTap : public ::testing::TestWithParam<TapCase> {};

// A button 80 x 60 centred at (100, 100).
TEST_P(ButtonTap, ClicksOnlyOnAReleaseOverItAndKeepsTheTouchFromTheBoard) {
    UiBench bench;
    int clicks = 0;
    bench.button("ok", kOn, {80, 60}, clicks);
    bench.finger(GetParam().steps);
    bench.engine.runFrames(3);
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(!bench.board->seen.empty(), GetParam().board_sees_it);
}

// Where the touch begins decides who owns it, and where it ends decides whether an owned touch
// clicks. So slide_off_and_lift gives no click yet still hides the touch from the board, while
// begun_elsewhere ends on the button but belongs to the board throughout.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonTap,
    ::testing::Values(
        TapCase{"tap", {{kOn, TouchPhase::Began}, {kOn, TouchPhase::Ended}}, 1, false},
        TapCase{"slide_within",
                {{kOn, TouchPhase::Began}, {kNear, TouchPhase::Moved}, {kNear, TouchPhase::Ended}},
                1,
                false},
        TapCase{"slide_off_and_lift",
                {{kOn, TouchPhase::Began}, {kOff, TouchPhase::Moved}, {kOff, TouchPhase::Ended}},
                0,
                false},
        TapCase{"off_and_back_on",
                {{kOn, TouchPhase::Began},
                 {kOff, TouchPhase::Moved},
                 {kNear, TouchPhase::Moved},
                 {kNear, TouchPhase::Ended}},
                1,
                false},
        TapCase{"begun_elsewhere",
                {{kOff, TouchPhase::Began}, {kOn, TouchPhase::Moved}, {kOn, TouchPhase::Ended}},
                0,
                true},
        TapCase{"canceled", {{kOn, TouchPhase::Began}, {kOn, TouchPhase::Canceled}}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Button, AClaimEndsWithItsFingerSoTheNextTouchElsewhereReachesTheBoard) {
    UiBench bench;
    int clicks = 0;
    bench.button("ok", kOn, {80, 60}, clicks);
    bench.finger({{kOn, TouchPhase::Began}, {kOn, TouchPhase::Ended}});
    bench.finger({{kOff, TouchPhase::Began}, {kOff, TouchPhase::Ended}});
    EXPECT_EQ(clicks, 1);
    // Exactly the second touch's two phases. An extra entry would mean the first touch leaked
    // through, a missing one that its claim outlived the finger.
    EXPECT_EQ(bench.board->seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Button, HiddenOrSwitchedOffButtonsLetTheTouchThrough) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "not interactable");
        UiBench bench;
        int clicks = 0;
        Button& b = bench.button("ok", kOn, {80, 60}, clicks);
        if (hide)
            b.gameObject().setActive(false);
        else
            b.interactable = false;
        bench.finger({{kOn, TouchPhase::Began}, {kOn, TouchPhase::Ended}});
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(bench.board->seen.empty());
    }
}

TEST(Button, LooksPressedOnlyWhileTheFingerIsOnIt) {
    UiBench bench;
    int clicks = 0;
    Button& b = bench.button("ok", kOn, {80, 60}, clicks);
    b.gameObject().getComponent<Image>()->color = Color::rgb(200, 100, 50);
    // Each call uses a new painter, so fills from earlier draws don't add up. EXPECT_EQ doesn't
    // stop the lambda on failure, so the empty case needs a value of its own to return.
    auto drawn = [&] {
        RecordingPainter painter(bench.engine.screenSize());
        bench.ui->draw(painter);
        EXPECT_EQ(painter.fills.size(), 1u);
        return painter.fills.empty() ? RecordingPainter::Fill{} : painter.fills.front();
    };
    const auto idle = drawn();

    // No Ended step follows, so the finger is still down while the pressed look is drawn, and the
    // later calls carry on the same touch.
    bench.finger({{kOn, TouchPhase::Began}});
    EXPECT_TRUE(b.pressed());
    const auto held = drawn();
    EXPECT_LT(held.color.r, idle.color.r);
    EXPECT_FLOAT_EQ(held.color.a, idle.color.a);
    // Shrunk about its centre.
    EXPECT_LT(held.bounds.w, idle.bounds.w);
    EXPECT_NEAR(held.bounds.x + held.bounds.w / 2, idle.bounds.x + idle.bounds.w / 2, 1e-3);

    bench.finger({{kOff, TouchPhase::Moved}});
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(drawn().color, idle.color);
    // Sliding off dropped the pressed look but not the claim, so coming back and lifting still
    // counts as a click.
    bench.finger({{kOn, TouchPhase::Moved}, {kOn, TouchPhase::Ended}});
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(clicks, 1);
}

TEST(Button, AClickThatDestroysItsOwnScreenIsSafe) {
    UiBench bench;
    int clicks = 0;
    Button& b = bench.button("ok", kOn, {80, 60}, clicks);
    GameObject& object = b.gameObject();
    // The callback destroys the object that holds the button it is being called from. After that
    // neither b nor object may be used, which is why the last check looks the button up by name.
    b.onClick = [&] {
        ++clicks;
        bench.engine.scene().destroy(object);
    };
    bench.finger({{kOn, TouchPhase::Began}, {kOn, TouchPhase::Ended}});
    bench.engine.runFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bench.engine.scene().find("ok"), nullptr);
}

}  // namespace
}  // namespace platform::testkit
