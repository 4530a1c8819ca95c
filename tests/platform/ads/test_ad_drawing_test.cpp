// What the test advertisements look like, drawn offscreen. With TOYTRAILS_AD_PICTURES set to
// a folder, each picture is also saved there as a PNG to be looked at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/ads/ad_bench.h"
#include "platform/ads/test_ad_layout.h"
#include "platform/render/offscreen_target.h"
#include "platform/ui_bench.h"

namespace platform::testkit {
namespace {

// What paint() leaves where nothing is drawn: the opaque black it clears the target to.
const Pixel kClear{0, 0, 0, 255};
// The dark fill behind full-screen ads; the next colour is the light face of cards, banners and
// boxes. Both are compared exactly.
const Pixel kBackdrop{28, 36, 62, 255};
const Pixel kCard{246, 247, 251, 255};

// Does nothing unless the variable is set, so a normal run writes no pictures. A failed save fails
// the test but lets its remaining checks go on.
void keep(OffscreenTarget& target, const std::string& name) {
    const char* dir = std::getenv("TOYTRAILS_AD_PICTURES");
    if (!dir) return;
    std::string error;
    EXPECT_TRUE(target.savePng(std::string(dir) + "/" + name + ".png", &error)) << error;
}

// Clears the target first, so nothing of an earlier paint shows through when a test paints the
// same target twice.
void paint(const TestAdNetwork& network, OffscreenTarget& target) {
    network.draw(target.beginFrame(Color{0, 0, 0, 1}));
    target.present();
}

// Draws into a painter that records its calls, so the wording can be checked without reading an
// image.
std::vector<std::string> texts(const TestAdNetwork& network) {
    RecordingPainter painter(TestAdLayout::kPicture);
    network.draw(painter);
    std::vector<std::string> out;
    for (const auto& t : painter.texts) out.push_back(t.text);
    return out;
}

// Compares whole strings: "4" matches the countdown's own text and not the 4 inside "Banner 540 x
// 84".
bool has(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Whole-picture ads cover every pixel, letterbox bars included, whatever the target's shape.
TEST(TestAdDrawing, AFullScreenAdCoversTheWholeTarget) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(std::string(adFormatKey(format)));
        AdBench bench;
        auto ad = bench.up(format);
        bench.seconds(1);
        // Same height, two widths: 800 x 960 is wider in shape than the picture, which leaves bars
        // at the sides, and the corner pixels there must have the backdrop too.
        for (auto [w, h] : {std::pair{540, 960}, {800, 960}}) {
            OffscreenTarget target(w, h);
            paint(bench.network, target);
            keep(target, std::string(adFormatKey(format)) + "-" + std::to_string(w));
            for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}})
                EXPECT_EQ(target.pixel(x, y), kBackdrop) << x << "," << y;
            // The card in the middle of the picture.
            EXPECT_EQ(target.pixel(w / 2 - 200, 480), kCard);
        }
    }
}

TEST(TestAdDrawing, TheCountdownGivesWayToTheCloseButtonAndTheRewardNote) {
    AdBench bench;
    // With a player present the ad stays up after its end, so the close button can be seen. At 1.5
    // s into the default 5 s, 3.5 s remain and the countdown shows them rounded up, as 4.
    bench.network.setPlayerPresent(true);
    auto ad = bench.up(AdFormat::Rewarded);
    bench.seconds(1.5);
    auto during = texts(bench.network);
    EXPECT_TRUE(has(during, "Test ad"));
    EXPECT_TRUE(has(during, "Rewarded"));
    EXPECT_TRUE(has(during, "4"));
    EXPECT_TRUE(has(during, "Watch to the end for your reward."));
    OffscreenTarget before(540, 960), after(540, 960);
    paint(bench.network, before);
    keep(before, "rewarded-countdown");
    // Now 5.5 s in, past the end, so the countdown is over and the reward has been granted.
    bench.seconds(4);
    auto done = texts(bench.network);
    EXPECT_FALSE(has(done, "1"));
    EXPECT_TRUE(has(done, "Reward granted."));
    paint(bench.network, after);
    keep(after, "rewarded-close");
    // The close button is a solid dark disc where the countdown ring was see-through.
    Rect b = TestAdLayout::kCloseButton;
    int x = static_cast<int>(b.x + 8), y = static_cast<int>(b.y + b.h / 2);
    EXPECT_NE(before.pixel(x, y), after.pixel(x, y));
    EXPECT_EQ(after.pixel(x, y), (Pixel{20, 22, 30, 255}));
}

TEST(TestAdDrawing, AppOpenAdsOfferContinueToApp) {
    AdBench bench;
    auto ad = bench.up(AdFormat::AppOpen);
    auto shown = texts(bench.network);
    EXPECT_TRUE(has(shown, "Continue to app"));
    EXPECT_TRUE(has(shown, "App open"));
}

TEST(TestAdDrawing, BannerAndMediumRectangleSitAtTheBottomOfThePicture) {
    AdBench bench;
    auto banner =
        bench.network.createBannerView("b", AdSize::anchoredAdaptive(540), AdPosition::Bottom);
    auto mrec = bench.network.createBannerView("m", AdSize::mediumRectangle(), AdPosition::Bottom);
    banner->load(AdRequest::withKeyword("toys"));
    mrec->load(AdRequest::withKeyword("toys"));
    // Just past the default fill delay of about a second; both views show themselves once loaded.
    bench.seconds(1.1);
    OffscreenTarget target(540, 960);
    paint(bench.network, target);
    keep(target, "banner-and-mrec");
    // The 84-pixel strip across the bottom, the 300 x 250 box centred above it.
    EXPECT_EQ(target.pixel(270, 955), kCard);
    EXPECT_EQ(target.pixel(3, 940), kCard);
    EXPECT_EQ(target.pixel(270, 960 - 84 - 4), kCard);
    // The box spans x 120 to 420, as (540 - 300) / 2 = 120, and y 626 to 876, as 960 - 84 - 250 =
    // 626. So x 125 is inside, 115 and 425 are outside, and y 622 is just above it.
    EXPECT_EQ(target.pixel(125, 700), kCard);
    EXPECT_EQ(target.pixel(115, 700), kClear);
    EXPECT_EQ(target.pixel(425, 700), kClear);
    EXPECT_EQ(target.pixel(270, 960 - 84 - 250 - 4), kClear);
    auto drawn = texts(bench.network);
    EXPECT_TRUE(has(drawn, "Banner 540 x 84"));
    EXPECT_TRUE(has(drawn, "300 x 250"));

    banner->hide();
    paint(bench.network, target);
    EXPECT_EQ(target.pixel(270, 955 - 84), kCard) << "the box moves down to the edge";
    EXPECT_EQ(target.pixel(270, 700 - 84 - 40), kClear);
}

}  // namespace
}  // namespace platform::testkit
