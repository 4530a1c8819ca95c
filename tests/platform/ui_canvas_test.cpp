/*
 * Checks the geometry of the UI: fitting the 540 x 960 canvas to a screen, placing boxes by anchor
 * and pivot, and scrolling, sliding and text layout. Expected values are worked out by hand in
 * canvas pixels with y up, then compared with touch positions (y up) or with what RecordingPainter
 * kept (y down). Several tests send more than one gesture through the same bench, so their later
 * steps depend on where the earlier ones left the content or slider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/painter_shapes.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui_bench.h"

namespace platform::testkit {
namespace {

struct FitCase {
    const char* name;
    Vec2 screen;
    float scale;
    Vec2 offset;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, ScalesUniformlyAndCentresWithBarsOnTheLongerSide) {
    const FitCase& c = GetParam();
    CanvasScale fit = CanvasScale::fit(Canvas::kReferenceSize, c.screen);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
    // The canvas's top-left corner lands on the offset; a touch there maps back to it.
    EXPECT_EQ(fit.toPainter({0, 960}), c.offset);
    // The canvas point (27, 48) worked out by hand as a touch: its painter y is offset.y + (960 -
    // 48) * scale, and subtracting that from the screen height turns it y up. For "double" the
    // touch is (54, 96).
    Vec2 touch{c.offset.x + 27 * c.scale, c.screen.y - c.offset.y - (960 - 48) * c.scale};
    Vec2 back = fit.fromTouch(touch, c.screen);
    EXPECT_NEAR(back.x, 27, 1e-3);
    EXPECT_NEAR(back.y, 48, 1e-3);
}

// The scale is the smaller of width / 540 and height / 960, and the space left over is split into
// two equal bars. For "tablet" that is the smaller of 2.844 and 2.133, so the canvas is 1152 wide
// and each bar is (1536 - 1152) / 2 = 192.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFit,
                         ::testing::Values(FitCase{"reference", {540, 960}, 1, {0, 0}},
                                           FitCase{"double", {1080, 1920}, 2, {0, 0}},
                                           FitCase{"wide", {1080, 960}, 1, {270, 0}},
                                           FitCase{"tall", {540, 1200}, 1, {0, 120}},
                                           FitCase{"tablet", {1536, 2048}, 2.1333334f, {192, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, HitTestingAndDrawingAgreeOnALetterboxedScreen) {
    // 1.25 times the reference, with 202.5-pixel bars left and right.
    UiBench bench({1080, 1200});
    int clicks = 0;
    bench.button("corner", {50, 50}, {100, 100}, clicks);
    RecordingPainter painter({1080, 1200});
    bench.ui->draw(painter);
    ASSERT_EQ(painter.fills.size(), 1u);
    Rect drawn = painter.fills[0].bounds;
    // The button fills canvas (0, 0) to (100, 100), the bottom-left corner. At 1.25 it is 125
    // pixels square, and its painter y is 1200 - 125 = 1075 because that axis starts at the top.
    EXPECT_FLOAT_EQ(drawn.x, 202.5f);
    EXPECT_FLOAT_EQ(drawn.y, 1075);
    EXPECT_FLOAT_EQ(drawn.w, 125);
    EXPECT_FLOAT_EQ(drawn.h, 125);

    struct Probe {
        Vec2 touch;  // origin bottom left
        bool hit;
    };
    // As a touch area the button spans x 202.5 to 327.5 and y 0 to 125. The three misses lie in
    // the left bar, just right of the button and just above it.
    for (Probe p : {Probe{{210, 10}, true}, Probe{{320, 120}, true}, Probe{{190, 10}, false},
                    Probe{{330, 10}, false}, Probe{{210, 130}, false}}) {
        SCOPED_TRACE(std::to_string(p.touch.x) + "," + std::to_string(p.touch.y));
        EXPECT_EQ(bench.ui->hitTest(p.touch) != nullptr, p.hit);
    }
    // Raw screen positions are pushed here instead of going through finger, so the bench's own
    // conversion in touchAt plays no part in the result.
    bench.touches.push({true, {210, 10}, TouchPhase::Began});
    bench.touches.push({true, {210, 10}, TouchPhase::Ended});
    bench.engine.runFrames(4);
    EXPECT_EQ(clicks, 1);
}

TEST(Canvas, HigherCanvasesDrawLaterAndTakeTheTouchFirst) {
    UiBench bench;
    int below = 0, above = 0;
    bench.button("below", {100, 100}, {80, 80}, below);
    GameObject& top = bench.engine.scene().createObject("TopCanvas");
    top.addComponent<Canvas>().sort_order = 5;
    // Same centre and size as the button below, so the two compete for the same touch.
    GameObject& over = bench.widget("above", {100, 100}, {80, 80}, &top.transform());
    over.addComponent<Image>().color = Color::rgb(0, 0, 255);
    over.addComponent<Button>().onClick = [&] { ++above; };
    // Made first but sorted above the first canvas.
    bench.canvas->getComponent<Canvas>()->sort_order = 1;
    top.transform().setParent(nullptr);

    RecordingPainter painter(bench.engine.screenSize());
    bench.ui->draw(painter);
    ASSERT_EQ(painter.fills.size(), 2u);
    // Fills are kept in drawing order, so index 1 is the one painted on top.
    EXPECT_EQ(painter.fills[1].color, Color::rgb(0, 0, 255));
    bench.finger({{{100, 100}, TouchPhase::Began}, {{100, 100}, TouchPhase::Ended}});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST(RectTransform, StretchesAnchorsPivotsAndScalesAboutThePivot) {
    UiBench bench;
    GameObject& panel = bench.engine.scene().createObject("panel", &bench.canvas->transform());
    // Inset by 20 from every canvas edge, the panel spans (20, 20) to (520, 940).
    panel.addComponent<RectTransform>().stretch(20);
    GameObject& corner = bench.engine.scene().createObject("corner", &panel.transform());
    auto& rt = corner.addComponent<RectTransform>();
    rt.anchorAt({1, 1}, {100, 50});
    rt.pivot = {1, 1};
    corner.transform().setLocalPosition({-10, -10, 0});
    corner.transform().setLocalScale({2, 2, 1});

    UiNode node;
    CanvasScale fit;
    ASSERT_TRUE(bench.ui->locate(corner, node, fit));
    Rect r = node.canvasRect();
    // The pivot (top right) sits 10 inside the panel's top-right corner (510, 930); the box
    // doubles away from it.
    EXPECT_FLOAT_EQ(r.x + r.w, 510);
    EXPECT_FLOAT_EQ(r.y + r.h, 930);
    // The 100 x 50 box doubled, reaching from (310, 830) to (510, 930). Scaling about the centre
    // instead would have moved the top-right corner.
    EXPECT_FLOAT_EQ(r.w, 200);
    EXPECT_FLOAT_EQ(r.h, 100);
}

TEST(ScrollView, DragsItsContentWithinBoundsAndADragIsNoClick) {
    UiBench bench;
    // The view spans canvas x 170 to 370 and y 330 to 630. The content hangs from 630 down to
    // -270, so the item's (100, 850), counted from the content's bottom left, is canvas (270,
    // 580).
    GameObject& content = bench.scrollView({270, 480}, {200, 300}, {200, 900});
    GameObject& item = bench.widget("item", {100, 850}, {180, 80}, &content.transform());
    item.addComponent<Image>();
    int clicks = 0;
    item.addComponent<Button>().onClick = [&] { ++clicks; };

    // The item's centre is at canvas (270, 580); drag it up by 100.
    Vec2 at{270, 580};
    bench.finger({{at, TouchPhase::Began},
                  {{270, 630}, TouchPhase::Moved},
                  {{270, 680}, TouchPhase::Moved},
                  {{270, 680}, TouchPhase::Ended}});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 100);
    EXPECT_TRUE(bench.board->seen.empty());

    // Far past the end stops with the content's bottom on the view's bottom.
    bench.finger({{at, TouchPhase::Began},
                  {{270, 900}, TouchPhase::Moved},
                  {{270, 2000}, TouchPhase::Moved},
                  {{270, 2000}, TouchPhase::Ended}});
    // The content can move by its height less the view's, 900 - 300 = 600, however far the finger
    // goes.
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 600);
    // Dragging down past the start stops at 0, which also brings the item back under the finger's
    // starting point for the tap that follows.
    bench.finger({{at, TouchPhase::Began},
                  {{270, -2000}, TouchPhase::Moved},
                  {{270, -2000}, TouchPhase::Ended}});
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 0);

    // A tap on the item is still a click, and drawing is clipped to the view.
    bench.finger({{at, TouchPhase::Began}, {at, TouchPhase::Ended}});
    EXPECT_EQ(clicks, 1);
    RecordingPainter painter(bench.engine.screenSize());
    bench.ui->draw(painter);
    ASSERT_EQ(painter.clips.size(), 1u);
    // The view's top edge, canvas y 630, measured from the top of the screen at scale 1.
    EXPECT_FLOAT_EQ(painter.clips[0].y, 960 - 630);
    EXPECT_FLOAT_EQ(painter.clips[0].h, 300);
}

// Rows scrolled out of the viewport are left undrawn, but nothing that shows in it is: not a
// row at its edge, nor a child standing out of an undrawn row into the view.
TEST(ScrollView, DrawsOnlyWhatMayShowInItsViewport) {
    UiBench bench;
    GameObject& content = bench.scrollView({270, 480}, {200, 300}, {200, 900});
    auto tile = [&](const char* name, Vec2 at, Vec2 size, Color color, Transform& parent) {
        bench.widget(name, at, size, &parent).addComponent<Image>().color = color;
    };
    const Color shown = Color::rgb(10, 200, 10), edge = Color::rgb(10, 10, 200),
                hidden = Color::rgb(200, 10, 10), standing_out = Color::rgb(200, 200, 10);
    // The view spans canvas y 330 to 630; the content's bottom is at canvas y -270, so the
    // edge row spans 270 to 350 and the far row -210 to -130.
    tile("in_view", {100, 850}, {180, 80}, shown, content.transform());
    tile("at_the_edge", {100, 580}, {180, 80}, edge, content.transform());
    tile("far_below", {100, 100}, {180, 80}, hidden, content.transform());
    GameObject& far = content.transform().find("far_below")->gameObject();
    // Placed from the far row's bottom left at canvas (180, -210), this tile is centred at (270,
    // 580), well inside the view although its parent is far below it.
    tile("sticks_up", {90, 790}, {20, 20}, standing_out, far.transform());

    RecordingPainter painter(bench.engine.screenSize());
    bench.ui->draw(painter);
    // Compares red, green and blue only, so a change in alpha would not hide a match.
    auto drawn = [&](Color c) {
        return std::any_of(painter.fills.begin(), painter.fills.end(), [&](const auto& f) {
            return f.color.r == c.r && f.color.g == c.g && f.color.b == c.b;
        });
    };
    EXPECT_TRUE(drawn(shown));
    EXPECT_TRUE(drawn(edge));
    EXPECT_TRUE(drawn(standing_out));
    EXPECT_FALSE(drawn(hidden));
}

TEST(Slider, AFingerSetsAnInteractableSliderOnly) {
    UiBench bench;
    GameObject& bar = bench.widget("bar", {270, 100}, {400, 40});
    auto& slider = bar.addComponent<Slider>();
    float reported = -1;
    slider.onValueChanged = [&](float v) { reported = v; };
    // The slider has not been made interactable yet, so a touch on the bar leaves the value at 0
    // and goes through to the board.
    bench.finger({{{170, 100}, TouchPhase::Began}, {{170, 100}, TouchPhase::Ended}});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    EXPECT_FALSE(bench.board->seen.empty());

    slider.interactable = true;
    // The bar spans x 70 to 470. Running on to 900 is past its right end but does not end the
    // drag, and the lift at 370 sets the final value: (370 - 70) / 400 = 0.75.
    bench.finger({{{170, 100}, TouchPhase::Began},
                  {{900, 100}, TouchPhase::Moved},
                  {{370, 100}, TouchPhase::Ended}});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FLOAT_EQ(reported, 0.75f);
}

TEST(Text, LinesAreStackedAndCentredInTheBoxAtTheCanvasScale) {
    // This screen is twice the reference size, so the font size of 40 is drawn 80 high and the
    // box's centre (270, 480) lands on painter (540, 960).
    UiBench bench({1080, 1920});
    GameObject& box = bench.widget("label", {270, 480}, {300, 200});
    auto& text = box.addComponent<Text>();
    text.text = "Unlock\nlevel 15";
    text.font_size = 40;
    RecordingPainter painter({1080, 1920});
    bench.ui->draw(painter);
    ASSERT_EQ(painter.texts.size(), 2u);
    EXPECT_EQ(painter.texts[0].text, "Unlock");
    EXPECT_EQ(painter.texts[1].text, "level 15");
    EXPECT_FLOAT_EQ(painter.texts[0].height, 80);
    EXPECT_FLOAT_EQ(painter.texts[0].anchor.x, 540);
    // Symmetric about the box's middle row (960 on this screen).
    float top = painter.texts[0].anchor.y;
    // An anchor's y is taken as the top of its line, so the second line's height is added to reach
    // the bottom of the whole block.
    float bottom = painter.texts[1].anchor.y + painter.texts[1].height;
    EXPECT_NEAR((top + bottom) / 2, 960, 1e-3);
}

}  // namespace
}  // namespace platform::testkit
