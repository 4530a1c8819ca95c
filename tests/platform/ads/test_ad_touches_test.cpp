// The player's touches on the test advertisements, with the screens and the board under them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ads/ad_bench.h"
#include "platform/ads/test_ad_layout.h"
#include "platform/ui_bench.h"

namespace platform::testkit {
namespace {

using ::testing::ElementsAre;
using Steps = std::vector<std::pair<Vec2, TouchPhase>>;

// The screens' bench with a test network as its ads SDK, a player present, and a button
// 120 x 80 in the middle of the picture.
struct AdTouchBench {
    AdTouchBench() {
        ui.engine.setAds(&ads.network);
        ads.network.setPlayerPresent(true);
        ui.button("under", kMiddle, {120, 80}, clicks);
    }

    // A point of the ads' picture (origin top left) as a canvas point (origin bottom left).
    static Vec2 canvas(Vec2 picture) { return {picture.x, TestAdLayout::kPicture.y - picture.y}; }
    // The middle is worked out in picture coordinates and flipped afterwards. Flipping the corner
    // first would put the point on the wrong side of the edge, as only y changes direction.
    static Vec2 centre(Rect r) { return canvas({r.x + r.w / 2, r.y + r.h / 2}); }
    void tap(Vec2 at) { ui.finger({{at, TouchPhase::Began}, {at, TouchPhase::Ended}}); }

    // Loads an ad, waits for the answer, and shows it. Listening starts before the show, so its
    // events reach the journal; one frame then delivers the opening events and the journal is
    // emptied. A test therefore sees only what its own touches cause.
    std::shared_ptr<FullScreenAd> showing(AdFormat format) {
        auto l = ads.load(format);
        ui.engine.runUntil([&] { return l->answered; }, 600);
        ads.listen(l->ad->events, std::string(adFormatKey(format)));
        ads.show(*l->ad);
        ui.engine.runFrame(Engine::kHeadlessFrameTime);  // opened, impression, paid
        ads.journal.clear();
        return l->ad;
    }
    void seconds(double s) {
        // Rounded, not truncated: a quotient of 299.9999 has to give 300 frames, or a wait would
        // end one frame short.
        ui.engine.runFrames(static_cast<int>(std::lround(s / Engine::kHeadlessFrameTime)));
    }

    static constexpr Vec2 kMiddle{270, 480};
    // Declared before ui, so it is destroyed after it: the engine inside ui was given the address
    // of this network.
    AdBench ads;
    UiBench ui;
    int clicks = 0;
};

TEST(TestAdTouches, NothingUnderAFullScreenAdSeesATouch) {
    AdTouchBench bench;
    bench.tap(AdTouchBench::kMiddle);
    ASSERT_EQ(bench.clicks, 1) << "the button works without an ad";
    // Empties the board's list so that the later check counts only touches made while the ad is
    // up.
    bench.ui.board->seen.clear();

    auto ad = bench.showing(AdFormat::Interstitial);
    bench.tap(AdTouchBench::kMiddle);
    // A press that moves 30 across and 20 up before lifting is still one click, which gives the
    // second "interstitial clicked" in the journal.
    bench.ui.finger({{{270, 200}, TouchPhase::Began},
                     {{300, 220}, TouchPhase::Moved},
                     {{300, 220}, TouchPhase::Ended}});
    EXPECT_EQ(bench.clicks, 1);
    EXPECT_TRUE(bench.ui.board->seen.empty());
    EXPECT_THAT(bench.ads.journal, ElementsAre("interstitial clicked", "interstitial clicked"));

    bench.ads.network.closeShowing();
    bench.tap(AdTouchBench::kMiddle);
    EXPECT_EQ(bench.clicks, 2) << "touches reach the screens again once it is gone";
}

TEST(TestAdTouches, AFingerDownWhenTheAdAppearsStaysTheAdsUntilLifted) {
    AdTouchBench bench;
    auto l = bench.ads.load(AdFormat::Interstitial);
    bench.ui.engine.runUntil([&] { return l->answered; }, 600);
    Vec2 on_board{270, 200};
    bench.ui.finger({{on_board, TouchPhase::Began}, {{280, 210}, TouchPhase::Moved}});
    size_t seen_before = bench.ui.board->seen.size();
    // The ad appears between two moves of one touch. From here to the lift nothing more may reach
    // the board, even though the ad has closed before the finger rises.
    l->ad->show();
    bench.ui.finger({{{290, 220}, TouchPhase::Moved}});
    bench.ads.network.closeShowing();
    bench.ui.finger({{{300, 230}, TouchPhase::Moved}, {{300, 230}, TouchPhase::Ended}});
    EXPECT_EQ(bench.ui.board->seen.size(), seen_before);
}

TEST(TestAdTouches, TheCloseButtonWorksOnlyOnceTheCountdownIsOver) {
    AdTouchBench bench;
    auto ad = bench.showing(AdFormat::Rewarded);
    Vec2 close = AdTouchBench::centre(TestAdLayout::kCloseButton);
    // Too early: only one frame of the ad has run, so the same spot still shows the countdown and
    // the ad must stay up.
    bench.tap(close);
    EXPECT_EQ(bench.ads.network.showing(), AdFormat::Rewarded);
    // Five seconds is the default length of a rewarded ad; with the frame already run by
    // showing(), the countdown is over.
    bench.seconds(5);
    bench.tap(close);
    bench.seconds(0.1);
    EXPECT_FALSE(bench.ads.network.showing());
    EXPECT_THAT(bench.ads.journal, ElementsAre("reward:Reward:1", "rewarded closed"))
        << "tapping the countdown is no click on the ad";
}

// Apart from the single frame in showing(), no time passes before the tap, so this button cannot
// depend on a countdown. The journal also shows that the tap is not counted as a click on the ad.
TEST(TestAdTouches, AppOpenAdsCloseFromContinueToAppAtOnce) {
    AdTouchBench bench;
    auto ad = bench.showing(AdFormat::AppOpen);
    bench.tap(AdTouchBench::centre(TestAdLayout::kContinueButton));
    bench.seconds(0.1);
    EXPECT_FALSE(bench.ads.network.showing());
    EXPECT_THAT(bench.ads.journal, ElementsAre("app_open closed"));
}

TEST(TestAdTouches, ATapOnAViewClicksItAndStaysOffTheScreensUnderIt) {
    AdTouchBench bench;
    auto banner =
        bench.ads.network.createBannerView("b", AdSize::anchoredAdaptive(540), AdPosition::Bottom);
    auto mrec =
        bench.ads.network.createBannerView("m", AdSize::mediumRectangle(), AdPosition::Bottom);
    bench.ads.listen(banner->events, "banner");
    bench.ads.listen(mrec->events, "mrec");
    banner->load(AdRequest::withKeyword("toys"));
    mrec->load(AdRequest::withKeyword("toys"));
    // Test ads fill after one second by default, so 1.1 seconds sees both views loaded. Their
    // loading events are then cleared from the journal.
    bench.seconds(1.1);
    bench.ads.journal.clear();
    // A button under the banner strip: the banner has it.
    int under_banner = 0;
    bench.ui.button("bottom", {270, 30}, {200, 40}, under_banner);
    // A height of 30 lies inside the banner's strip, which runs from 0 to 84, and also on the
    // button.
    bench.tap({270, 30});
    // The medium rectangle sits just above the 84 pixels of the banner.
    bench.tap({270, 84 + 125});
    // The rectangle is 250 high and ends at 84 + 250 = 334, so 600 is clear of both views.
    bench.tap({270, 600});  // neither
    bench.seconds(0.1);
    EXPECT_EQ(under_banner, 0);
    EXPECT_THAT(bench.ads.journal, ElementsAre("banner clicked", "banner opened", "banner closed",
                                               "mrec clicked", "mrec opened", "mrec closed"));
    // The two entries are the Began and Ended of that one tap; a tap leaking through a view would
    // add two more.
    EXPECT_EQ(bench.ui.board->seen.size(), 2u) << "only the tap beside the views";
}

}  // namespace
}  // namespace platform::testkit
