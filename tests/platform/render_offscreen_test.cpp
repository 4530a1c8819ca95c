// Drawing onto an offscreen picture with SDL's software renderer: needs no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"

namespace platform {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
const Pixel kBlackPixel{0, 0, 0, 255};
const Pixel kRedPixel{255, 0, 0, 255};

// Each test gets a fresh 64 by 64 picture with a frame already begun on black, so a body can draw
// at once. It must call present() before it reads pixels.
class OffscreenTest : public ::testing::Test {
  protected:
    OffscreenTarget target_{64, 64};
    // Members are initialised in declaration order and this one calls into target_, so it has to
    // stay below it.
    Painter& painter_ = target_.beginFrame(kBlack);
};

TEST_F(OffscreenTest, AFilledCircleColoursItsMiddleButNotTheCorners) {
    fillCircle(painter_, {32, 32}, 20, kRed);
    target_.present();
    EXPECT_EQ(target_.pixel(32, 32), kRedPixel);
    // Row 14 is about 18 pixels from the centre, just short of the radius of 20, so a disc drawn
    // clearly too small fails here.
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
    // (30, 30) lies on the straight line from the last point back to the first, and (30, 16) lies
    // inside the triangle the three points make. A path that was closed or filled would colour
    // them.
    for (auto [x, y] : {std::pair{30, 30}, {8, 40}, {30, 16}})
        EXPECT_EQ(target_.pixel(x, y), kBlackPixel) << x << "," << y;
}

TEST_F(OffscreenTest, ARingLeavesItsMiddleEmpty) {
    fillRing(painter_, {32, 32}, 10, 20, kRed);
    target_.present();
    EXPECT_EQ(target_.pixel(32, 32), kBlackPixel);
    // 15 is halfway between the two radii, so rounding at either edge cannot change the result.
    EXPECT_EQ(target_.pixel(32 + 15, 32), kRedPixel);
    EXPECT_EQ(target_.pixel(32, 32 - 15), kRedPixel);
}

TEST_F(OffscreenTest, ClipsNestAndDrawingStaysInsideTheirOverlap) {
    painter_.pushClip({0, 0, 32, 64});
    // The overlap is x from 0 to 32 and y from 16 to 32. If this clip replaced the first instead
    // of narrowing it, (40, 20) would turn red.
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
    // This pixel is outside both earlier clips, so either one left in force would keep it black.
    EXPECT_EQ(target_.pixel(62, 62), kRedPixel);
}

TEST_F(OffscreenTest, TranslucentColoursBlendWithWhatIsBelow) {
    fillRect(painter_, {0, 0, 64, 64}, {1, 1, 1, 1});
    fillRect(painter_, {0, 0, 64, 64}, kBlack.withAlpha(0.5f));
    target_.present();
    Pixel p = target_.pixel(10, 10);
    // Half of white's 255 is 127.5; the tolerance of 2 leaves room for rounding in the colour and
    // the alpha.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.a, 255);
}

// Shapes are cut into many triangles; drawn translucent, a pixel reached by two of them
// shows darker and one reached by none shows the background. Upright straight sides are
// where SDL's software renderer would draw a pair of triangles as a rectangle of its own.
TEST(OffscreenShapes, TranslucentShapesBlendEveryPixelInsideOnceAndNothingOutside) {
    // draw and inside state the same outline separately, so a changed position, size or radius
    // must be changed in both.
    struct Case {
        const char* what;
        std::function<void(Painter&, Color)> draw;
        // Positive inside, in pixels from the outline; need not be exact past a pixel.
        std::function<float(Vec2)> inside;
    };
    auto box = [](const char* what, Rect r, float radius) {
        // Captured by value: r and radius are gone once box returns, while the case keeps both
        // functions.
        return Case{what, [=](Painter& p, Color c) { fillRoundedRect(p, r, radius, c); },
                    [=](Vec2 p) {
                        Vec2 half{r.w / 2 - radius, r.h / 2 - radius};
                        Vec2 d{std::abs(p.x - r.x - r.w / 2) - half.x,
                               std::abs(p.y - r.y - r.h / 2) - half.y};
                        // Beyond the inner box the distance is measured from its edge or corner,
                        // which rounds the corners. For the panel with small corners, half is (96,
                        // 86); the point (22, 116) gives d = (4, -86), out = (4, 0) and a depth of
                        // 14 - 4 = 10, its distance from the left side at x = 12.
                        Vec2 out{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
                        return radius - out.length() - std::min(std::max(d.x, d.y), 0.0f);
                    }};
    };
    // Upright sides between rows of corners: its middle slice is a rectangle.
    const std::vector<Vec2> octagon{{60.2f, 20.4f},   {140.2f, 20.4f},  {180.6f, 60.6f},
                                    {180.6f, 160.3f}, {140.2f, 200.1f}, {60.2f, 200.1f},
                                    {20.3f, 160.3f},  {20.3f, 60.6f}};
    const Case cases[] = {
        box("wide pill", {10.3f, 40.6f, 230, 90}, 45),
        box("upright pill with straight sides", {100.7f, 8.6f, 60, 229.7f}, 30),
        box("panel with small corners", {12, 16, 220, 200}, 14),
        {"circle",
         [](Painter& p, Color c) {
             fillCircle(p, {120.4f, 118.7f}, 100, c);
         },
         [](Vec2 p) {
             return 100 - (p - Vec2{120.4f, 118.7f}).length();
         }},
        {"turned ellipse",
         [](Painter& p, Color c) {
             fillEllipse(p, {128, 128}, {110, 50}, c, 0.5f);
         },
         [](Vec2 p) {
             Vec2 d = p - Vec2{128, 128};
             // Turns the point back by the ellipse's angle, so u runs along the long axis and v
             // along the short one.
             float u = d.x * std::cos(0.5f) + d.y * std::sin(0.5f);
             float v = -d.x * std::sin(0.5f) + d.y * std::cos(0.5f);
             // Scaling by the shorter half axis never overstates the distance to the outline. One
             // pixel inside the long end, u = 109, it gives about 0.45, so such a pixel is left
             // out of the count and not judged wrongly.
             return (1 - std::sqrt(u * u / (110 * 110) + v * v / (50 * 50))) * 50;
         }},
        {"octagon with upright sides", [&](Painter& p, Color c) { fillConvex(p, octagon, c); },
         [&](Vec2 p) {
             float nearest = 1e9f;
             for (size_t i = 0; i < octagon.size(); ++i) {
                 Vec2 a = octagon[i], b = octagon[(i + 1) % octagon.size()];
                 Vec2 e = b - a;
                 // The signed distance from one edge's line, positive on the inner side for this
                 // order of corners; listed the other way round, every sign would flip. The
                 // smallest over all edges is the depth in a convex shape.
                 nearest = std::min(nearest, (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / e.length());
             }
             return nearest;
         }},
    };
    for (const Case& c : cases) {
        OffscreenTarget target(256, 256);
        Painter& painter = target.beginFrame(kBlack);
        // Half alpha makes a second blend visible: red goes from 0 to about 128 the first time and
        // to about 191 the second.
        c.draw(painter, kRed.withAlpha(0.5f));
        target.present();
        // The reference for one blend, so every shape must cover this pixel by more than the edge
        // margin. The wide pill only just does: the pixel's centre is about 2.1 from its lower
        // side.
        const Pixel once = target.pixel(128, 128);
        // Without this stop a shape that drew nothing would pass, since its inside would match a
        // black reference.
        ASSERT_NE(once, kBlackPixel) << c.what;
        int wrong_inside = 0, wrong_outside = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Depth is taken at the pixel's centre, hence the added halves.
                float depth = c.inside({x + 0.5f, y + 0.5f});
                Pixel p = target.pixel(x, y);
                // Pixels within 1.5 of the outline count neither way, because edges fall between
                // pixels and inside() is only roughly exact.
                if (depth > 1.5f && p != once) ++wrong_inside;
                if (depth < -1.5f && p != kBlackPixel) ++wrong_outside;
            }
        EXPECT_EQ(wrong_inside, 0) << c.what << ": pixels inside blended twice or not at all";
        EXPECT_EQ(wrong_outside, 0) << c.what << ": pixels drawn outside";
    }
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
            // Faint pixels at the smoothed edges of letters are not counted as ink.
            if (target.pixel(x, y).r < 128) continue;
            // Centred text spreads half its width to either side of x = 100, and y = 10 is its
            // top. One pixel of slack is allowed all round.
            bool in_box = x >= 100 - size.x / 2 - 1 && x <= 100 + size.x / 2 + 1 && y >= 9 &&
                          y <= 10 + size.y + 1;
            ++(in_box ? inside : outside);
        }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST(OffscreenText, AMissingFontIsReportedOnceAndDrawsNothing) {
    // Made before the target, so a report during the target's construction would be counted too.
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
    // Two draws at different sizes and one measurement must share a single report. The assertion
    // also stops the test before lines[0] is read from an empty list.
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
