// Drawing onto an offscreen picture with SDL's software renderer: needs no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"

namespace platform {
namespace {

// Draws shapes and text into small pictures held in memory and reads single pixels back. The tests
// share one order of calls: beginFrame clears the picture to a colour and hands out the painter,
// the shapes go through that painter, present ends the drawing, and the pixels are read after it.
// The shape tests share a black 64 by 64 frame that the fixture has already begun, while the text
// and saving tests build targets of their own size and font path.
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
const Pixel kBlackPixel{0, 0, 0, 255};
const Pixel kRedPixel{255, 0, 0, 255};

class OffscreenTest : public ::testing::Test {
  protected:
    OffscreenTarget target_{64, 64};
    // Initialised from target_, so target_ has to stay declared above it: members are built in the
    // order they are declared.
    Painter& painter_ = target_.beginFrame(kBlack);
};

TEST_F(OffscreenTest, AFilledCircleColoursItsMiddleButNotTheCorners) {
    fillCircle(painter_, {32, 32}, 20, kRed);
    target_.present();
    EXPECT_EQ(target_.pixel(32, 32), kRedPixel);
    // Row 14 is 18 above the centre, just inside the radius of 20, so a circle drawn too small
    // fails here.
    EXPECT_EQ(target_.pixel(32, 14), kRedPixel);
    for (auto [x, y] : {std::pair{2, 2}, {61, 2}, {2, 61}, {61, 61}})
        EXPECT_EQ(target_.pixel(x, y), kBlackPixel) << x << "," << y;
}

TEST_F(OffscreenTest, APolylineCoversItsWholePathAndNothingFarFromIt) {
    std::vector<Vec2> path{{8, 8}, {56, 8}, {56, 56}};
    strokePolyline(painter_, path, 6, kRed);
    target_.present();
    // Along both legs, at the bend and at both ends.
    for (auto [x, y] : {std::pair{8, 8}, {20, 8}, {40, 9}, {56, 8}, {56, 30}, {55, 56}})
        EXPECT_EQ(target_.pixel(x, y), kRedPixel) << x << "," << y;
    // A width of 6 reaches 3 to each side of the path. (30, 16) is 8 from the first leg and inside
    // the triangle of the three points, so filling the path instead of stroking it would colour
    // it.
    for (auto [x, y] : {std::pair{30, 30}, {8, 40}, {30, 16}})
        EXPECT_EQ(target_.pixel(x, y), kBlackPixel) << x << "," << y;
}

TEST_F(OffscreenTest, ARingLeavesItsMiddleEmpty) {
    fillRing(painter_, {32, 32}, 10, 20, kRed);
    target_.present();
    EXPECT_EQ(target_.pixel(32, 32), kBlackPixel);
    EXPECT_EQ(target_.pixel(32 + 15, 32), kRedPixel);
    EXPECT_EQ(target_.pixel(32, 32 - 15), kRedPixel);
}

TEST_F(OffscreenTest, ClipsNestAndDrawingStaysInsideTheirOverlap) {
    painter_.pushClip({0, 0, 32, 64});
    // As wide as the picture, so if it replaced the first clip instead of narrowing it, (40, 20)
    // would turn red. The overlap is x 0 to 32, y 16 to 32.
    painter_.pushClip({0, 16, 64, 16});
    fillRect(painter_, {0, 0, 64, 64}, kRed);
    painter_.popClip();
    painter_.popClip();
    target_.present();
    EXPECT_EQ(target_.pixel(10, 20), kRedPixel);
    EXPECT_EQ(target_.pixel(40, 20), kBlackPixel);  // outside the first clip
    EXPECT_EQ(target_.pixel(10, 40), kBlackPixel);  // outside the second
    // Popped: the whole picture is open again.
    fillRect(painter_, {60, 60, 4, 4}, kRed);
    target_.present();
    EXPECT_EQ(target_.pixel(62, 62), kRedPixel);
}

TEST_F(OffscreenTest, TranslucentColoursBlendWithWhatIsBelow) {
    fillRect(painter_, {0, 0, 64, 64}, {1, 1, 1, 1});
    fillRect(painter_, {0, 0, 64, 64}, kBlack.withAlpha(0.5f));
    target_.present();
    Pixel p = target_.pixel(10, 10);
    // White under half-opaque black is 255 * 0.5 = 127.5; the margin of 2 leaves room for
    // rounding.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.a, 255);
}

TEST(OffscreenText, TextLeavesInkInsideItsMeasuredBox) {
    if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "no font installed";
    OffscreenTarget target(200, 60);
    Painter& painter = target.beginFrame(kBlack);
    Vec2 size = painter.measureText("Toy", 30);
    EXPECT_GT(size.x, 20);
    EXPECT_NEAR(size.y, 30, 4);
    painter.drawText("Toy", {100, 10}, 30, {1, 1, 1, 1}, TextAlign::Center);
    target.present();
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            if (target.pixel(x, y).r < 128) continue;
            // The text is centred on x = 100 with its top at y = 10. The box is one pixel wider on
            // every side, so that smoothed edges do not count as ink outside.
            bool in_box = x >= 100 - size.x / 2 - 1 && x <= 100 + size.x / 2 + 1 && y >= 9 &&
                          y <= 10 + size.y + 1;
            ++(in_box ? inside : outside);
        }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST(OffscreenText, AMissingFontIsReportedOnceAndDrawsNothing) {
    // Starts before the target exists, so a report is caught whether it comes at construction or
    // at the first use of the font.
    log::Capture capture;
    OffscreenTarget target(64, 32, "/nonexistent/fonts/NoSuchFont.ttf");
    Painter& painter = target.beginFrame(kBlack);
    painter.drawText("one", {0, 0}, 20, {1, 1, 1, 1}, TextAlign::Left);
    painter.drawText("two", {0, 0}, 12, {1, 1, 1, 1}, TextAlign::Left);
    EXPECT_GT(painter.measureText("three", 20).x, 0);  // layouts still get a width
    target.present();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(target.pixel(x, y), kBlackPixel);
    auto lines = capture.texts();
    // Two draws at different heights and one measurement all needed the font, so a report for each
    // call or each height would give more than one line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/fonts/NoSuchFont.ttf"), std::string::npos);
}

TEST(OffscreenPng, SavingFailsCleanlyWhereTheFolderIsMissing) {
    OffscreenTarget target(8, 8);
    target.beginFrame(kBlack);
    target.present();
    std::string error;
    EXPECT_FALSE(target.savePng("/nonexistent/folder/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent/folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace platform
