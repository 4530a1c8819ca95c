#include "platform/ui/skeleton_graphic.h"

#include <gtest/gtest.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"
#include "platform/ui_bench.h"

namespace platform::testkit {
namespace {

const SkeletonData kGreen{"green", {{"blink", 1.0f}, {"stand", 2.0f}}};
const SkeletonData kRed{"red", {{"blink", 1.0f}}};

constexpr Pixel kClear{0, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255};

// Shows the figure's unit square in its data's colour during the first half of each pass
// of "blink", and a bar twice the figure's width that the widget's box must cut.
void blinkingLook(const LookContext& ctx) {
    const auto* skeleton = ctx.object.getComponent<SkeletonAnimation>();
    const TrackEntry* entry = skeleton ? skeleton->current() : nullptr;
    if (!entry) return;
    if (entry->animation == "blink" && entry->animationTime() >= 0.5f) return;
    Color c = skeleton->skeleton_data->name == "red" ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    c = {c.r * ctx.color.r, c.g * ctx.color.g, c.b * ctx.color.b, c.a * ctx.color.a};
    Vec2 a = ctx.toScreen({-0.5f, 0, 0.5f}), b = ctx.toScreen({0.5f, 0, -0.5f});
    fillRect(ctx.painter, {a.x, a.y, b.x - a.x, b.y - a.y}, c);
    Vec2 l = ctx.toScreen({-1, 0, 0.1f}), r = ctx.toScreen({1, 0, -0.1f});
    fillRect(ctx.painter, {l.x, l.y, r.x - l.x, r.y - l.y}, c);
}

// Half the reference size, so every canvas length is halved on the screen.
class SkeletonGraphicTest : public ::testing::Test {
  protected:
    SkeletonGraphicTest() : bench_(Vec2{270, 480}) {
        bench_.ui->looks().add("blink", blinkingLook);
    }

    SkeletonAnimation& figure(GameObject& widget, const SkeletonData& data) {
        widget.addComponent<SkeletonGraphic>().look = "blink";
        auto& skeleton = widget.addComponent<SkeletonAnimation>();
        skeleton.skeleton_data = &data;
        skeleton.initialize(true);
        skeleton.setAnimation(0, "blink", true);
        return skeleton;
    }

    OffscreenTarget& draw() {
        bench_.ui->draw(target_.beginFrame({0, 0, 0, 1}));
        return target_;
    }

    UiBench bench_;
    OffscreenTarget target_{270, 480};
};

TEST_F(SkeletonGraphicTest, PlaysAndLoopsOnGameTimeAndTakesNewData) {
    // Canvas box 100 x 200 at the middle: 50 x 100 on the screen around (135, 240), so the
    // figure's unit is 50 pixels.
    SkeletonAnimation& skeleton = figure(bench_.widget("baby", {270, 480}, {100, 200}), kGreen);
    EXPECT_EQ(draw().pixel(135, 240), kGreenPixel);

    bench_.engine.runFrames(45);  // 0.75 s: the second half of the first pass
    EXPECT_EQ(draw().pixel(135, 240), kClear);
    bench_.engine.runFrames(30);  // 1.25 s: round again
    EXPECT_EQ(skeleton.current()->completedLoops(), 1);
    EXPECT_EQ(draw().pixel(135, 240), kGreenPixel);

    // Other data that has the animation goes on playing it, drawn from the new data.
    skeleton.skeleton_data = &kRed;
    skeleton.initialize(true);
    EXPECT_EQ(skeleton.animation(), "blink");
    EXPECT_EQ(draw().pixel(135, 240), kRedPixel);
    EXPECT_EQ(skeleton.setAnimation(0, "stand", true), nullptr);
    EXPECT_EQ(skeleton.animation(), "blink");
}

TEST_F(SkeletonGraphicTest, DrawsInsideItsRectangleInDrawingOrderWithItsTint) {
    GameObject& widget = bench_.widget("baby", {270, 480}, {100, 200});
    figure(widget, kGreen);
    // A later sibling covers the figure's right half.
    bench_.widget("cover", {320, 480}, {100, 200}).addComponent<Image>().color = {0, 0, 1, 1};

    OffscreenTarget& t = draw();
    EXPECT_EQ(t.pixel(112, 240), kGreenPixel);  // the square spans x 110 to 160
    EXPECT_EQ(t.pixel(112, 217), kGreenPixel);  // and y 215 to 265
    EXPECT_EQ(t.pixel(112, 212), kClear);
    EXPECT_EQ(t.pixel(150, 240), (Pixel{0, 0, 255, 255}));
    // The bar reaches x 85 to 185 but stops at the box's left edge, x 110.
    EXPECT_EQ(t.pixel(100, 240), kClear);
    EXPECT_EQ(t.pixel(108, 240), kClear);

    widget.getComponent<SkeletonGraphic>()->color = {0.5f, 0.5f, 0.5f, 1};
    Pixel dim = draw().pixel(112, 240);
    EXPECT_EQ(dim.r, 0);
    EXPECT_NEAR(dim.g, 128, 2);
}

TEST_F(SkeletonGraphicTest, AScrollViewClipsTheFigureAndScrollsIt) {
    // The view spans canvas y 380 to 580: screen rows 190 to 290, x 35 to 235.
    GameObject& content = bench_.scrollView({270, 480}, {400, 200}, {400, 600});
    // Centred on the view's top edge: the square covers screen rows 140 to 240.
    figure(bench_.widget("baby", {200, 600}, {200, 200}, &content.transform()), kGreen);

    OffscreenTarget& t = draw();
    EXPECT_EQ(t.pixel(135, 200), kGreenPixel);
    EXPECT_EQ(t.pixel(135, 180), kClear);

    // Scrolled up by its own height, the figure leaves the view.
    content.transform().setLocalPosition({0, 200, 0});
    EXPECT_EQ(draw().pixel(135, 200), kClear);
    content.transform().setLocalPosition({0, -100, 0});
    EXPECT_EQ(draw().pixel(135, 280), kGreenPixel);
}

}  // namespace
}  // namespace platform::testkit
