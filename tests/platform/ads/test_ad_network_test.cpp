// The local test ad network on game time, as the advertisement manager will drive it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/ads/ad_bench.h"
#include "platform/log/log.h"

namespace platform::testkit {
namespace {

using ::testing::ElementsAre;

// The formats loaded as a FullScreenAd and shown by a call; banners and medium rectangles are
// views that show themselves.
const AdFormat kFullScreen[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                                AdFormat::RewardedInterstitial};

// The loads follow one another on one bench, so each delay counts from its own request: no answer
// after 1.9 s, an answer by 2.1 s.
TEST(TestAdNetwork, EveryFullScreenFormatFillsAfterTheFillDelay) {
    TestAdSettings settings;
    settings.fill_delay = 2;
    AdBench bench(settings);
    for (AdFormat format : kFullScreen) {
        SCOPED_TRACE(std::string(adFormatKey(format)));
        auto load = bench.load(format);
        bench.seconds(1.9);
        EXPECT_FALSE(load->answered);
        bench.seconds(0.2);
        ASSERT_TRUE(load->answered);
        ASSERT_TRUE(load->ad);
        EXPECT_FALSE(load->error);
        EXPECT_EQ(load->ad->format(), format);
        EXPECT_TRUE(load->ad->canShow());
    }
}

// Requests are noted when they are made, not when they are filled, so all three are listed after
// half a second although the default fill takes about one.
TEST(TestAdNetwork, RecordsEachRequestWithItsUnitKeywordAndOrientation) {
    AdBench bench;
    bench.load(AdFormat::Interstitial, "inter-unit");
    bench.seconds(0.5);
    bench.load(AdFormat::AppOpen, "open-unit");
    auto banner = bench.network.createBannerView("banner-unit", AdSize::anchoredAdaptive(540),
                                                 AdPosition::Bottom);
    banner->load(AdRequest::withKeyword("toys"));
    const auto& requests = bench.network.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].format, AdFormat::Interstitial);
    EXPECT_EQ(requests[0].ad_unit, "inter-unit");
    EXPECT_THAT(requests[0].keywords, ElementsAre("toys"));
    EXPECT_EQ(requests[1].format, AdFormat::AppOpen);
    EXPECT_NEAR(requests[1].time, 0.5, 1e-6);
    EXPECT_EQ(requests[2].format, AdFormat::Banner);
    EXPECT_EQ(requests[2].ad_unit, "banner-unit");
}

// The height follows the 320 x 50 proportion: 540 * 50 / 320 = 84.4, taken as 84. A width of 200
// would give 31 and is raised to 50; 1080 would give 169 and is held at 90.
TEST(TestAdNetwork, AdaptiveBannerKeepsThePhoneProportionWithinItsLimits) {
    EXPECT_EQ(AdSize::anchoredAdaptive(320), (AdSize{320, 50}));
    EXPECT_EQ(AdSize::anchoredAdaptive(540), (AdSize{540, 84}));
    EXPECT_EQ(AdSize::anchoredAdaptive(200), (AdSize{200, 50}));
    EXPECT_EQ(AdSize::anchoredAdaptive(1080), (AdSize{1080, 90}));
}

// Headless, a shown ad runs its length and closes by itself; a rewarded one pays first.
TEST(TestAdNetwork, ShownAdsRaiseTheirEventsInOrderAndOnlyRewardedOnesPay) {
    // One format with its show length and the whole journal expected of it, in order.
    struct Case {
        AdFormat format;
        double length;
        std::vector<std::string> journal;
    };
    const std::string paid = "paid:EUR:2500";
    const Case cases[] = {
        {AdFormat::Interstitial,
         4,
         {"interstitial opened", "interstitial impression", "interstitial " + paid,
          "interstitial closed"}},
        {AdFormat::Rewarded,
         6,
         {"rewarded opened", "rewarded impression", "rewarded " + paid, "reward:coins:3",
          "rewarded closed"}},
        {AdFormat::RewardedInterstitial,
         6,
         {"rewarded_interstitial opened", "rewarded_interstitial impression",
          "rewarded_interstitial " + paid, "reward:coins:3", "rewarded_interstitial closed"}},
        {AdFormat::AppOpen,
         2,
         {"app_open opened", "app_open impression", "app_open " + paid, "app_open closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(adFormatKey(c.format)));
        TestAdSettings settings;
        // Three different lengths, so a format that used the wrong one would close at the wrong
        // time. The rewarded interstitial runs for rewarded_length as well.
        settings.rewarded_length = 6;
        settings.interstitial_length = 4;
        settings.app_open_length = 2;
        settings.paid = {"EUR", 2500};
        settings.reward = {"coins", 3};
        AdBench bench(settings);
        // The bench starts to listen after the load is answered, so no expected journal has a
        // loaded event.
        auto ad = bench.up(c.format);
        ASSERT_TRUE(ad);
        EXPECT_EQ(bench.network.showing(), c.format);
        EXPECT_FALSE(ad->canShow());
        // Looks 0.1 s before the length and 0.1 s after it; a reward before the ad's end would be
        // found by the count below.
        bench.seconds(c.length - 0.1);
        EXPECT_EQ(bench.network.showing(), c.format) << "closed before its length";
        EXPECT_EQ(std::count(bench.journal.begin(), bench.journal.end(), "reward:coins:3"), 0);
        bench.seconds(0.2);
        EXPECT_FALSE(bench.network.showing());
        EXPECT_EQ(bench.journal, c.journal);
    }
}

// Two ways to close early: a script that closes at 2 s with no player present, and a player who
// closes at 2.5 s. Both come before the default end at 5 s, and the ten seconds that follow would
// bring out a late reward. Impression and payment stay, as they come when the ad opens.
TEST(TestAdNetwork, ClosingARewardedAdBeforeItsEndGrantsNothing) {
    for (bool by_script : {true, false}) {
        SCOPED_TRACE(by_script ? "scripted" : "player");
        AdBench bench;
        bench.network.setPlayerPresent(!by_script);
        if (by_script)
            bench.network.scriptShow(AdFormat::Rewarded,
                                     {ScriptedShow::Outcome::ClosedEarly, 2.0, {}});
        auto ad = bench.up(AdFormat::Rewarded);
        bench.seconds(2.5);
        if (!by_script) bench.network.closeShowing();
        bench.seconds(10);
        EXPECT_FALSE(bench.network.showing());
        EXPECT_THAT(bench.journal, ElementsAre("rewarded opened", "rewarded impression",
                                               "rewarded paid:USD:1500", "rewarded closed"));
    }
}

// With a player present the end of the ad pays the reward but does not close it. The default
// length is 5 s, so 3 s remain after 2, and after 32 s the time left stands at 0 instead of going
// negative.
TEST(TestAdNetwork, WithAPlayerTheAdWaitsForTheCloseButtonAfterPayingOnce) {
    AdBench bench;
    bench.network.setPlayerPresent(true);
    auto ad = bench.up(AdFormat::Rewarded);
    bench.seconds(2);
    EXPECT_NEAR(bench.network.showingRemaining(), 3, 0.05);
    bench.seconds(30);
    EXPECT_EQ(bench.network.showing(), AdFormat::Rewarded);
    EXPECT_EQ(bench.network.showingRemaining(), 0);
    bench.network.closeShowing();
    bench.seconds(0.1);
    EXPECT_THAT(bench.journal,
                ElementsAre("rewarded opened", "rewarded impression", "rewarded paid:USD:1500",
                            "reward:Reward:1", "rewarded closed"));
}

TEST(TestAdNetwork, FormatsSetToFailDoSoWithTheirMessages) {
    TestAdSettings settings;
    settings.fail_to_load[AdFormat::Rewarded] = "No fill today.";
    settings.fail_to_load[AdFormat::Banner] = "Banner inventory empty.";
    settings.fail_to_show[AdFormat::Interstitial] = "The ad expired.";
    AdBench bench(settings);

    // load() does not listen to the ad's events, so this failure shows in the returned record and
    // not in the journal.
    auto rewarded = bench.load(AdFormat::Rewarded);
    auto banner =
        bench.network.createBannerView("b", AdSize::anchoredAdaptive(540), AdPosition::Bottom);
    bench.listen(banner->events, "banner");
    banner->load(AdRequest::withKeyword("toys"));
    // ready() runs the engine until this load is answered, which gives the two earlier ones time
    // to fail as well.
    auto interstitial = bench.ready(AdFormat::Interstitial);
    ASSERT_TRUE(rewarded->answered);
    EXPECT_FALSE(rewarded->ad);
    ASSERT_TRUE(rewarded->error);
    EXPECT_EQ(rewarded->error->message, "No fill today.");
    EXPECT_FALSE(bench.network.viewShowing(AdFormat::Banner));

    ASSERT_TRUE(interstitial) << "loading still works for a format that fails to show";
    bench.show(*interstitial);
    bench.seconds(0.1);
    EXPECT_FALSE(bench.network.showing());
    EXPECT_THAT(bench.journal, ElementsAre("banner load_failed:Banner inventory empty.",
                                           "interstitial failed_to_show:The ad expired."));
}

// Each scripted outcome is used up by one request of its format, in the order of asking; after
// that the settings apply again. The three loads end at 0.5 s (no ad), about 1 s (filled) and 3 s
// (Offline.), so they are answered out of order and looked at after 0.6, 1.1 and 3.1 s.
TEST(TestAdNetwork, ScriptsDecideLoadsAndShowsInTurn) {
    AdBench bench;
    bench.network.scriptLoad(AdFormat::Interstitial, {ScriptedLoad::Outcome::NoAd, {}, 0.5});
    bench.network.scriptLoad(AdFormat::Interstitial, {ScriptedLoad::Outcome::Fail, "Offline.", 3});
    auto none = bench.load(AdFormat::Interstitial);
    auto failed = bench.load(AdFormat::Interstitial);
    auto filled = bench.load(AdFormat::Interstitial);  // the settings again
    bench.seconds(0.6);
    EXPECT_TRUE(none->answered);
    // Answered with neither ad nor error: a load may bring nothing without having failed, so a
    // caller has to test the ad itself.
    EXPECT_FALSE(none->ad);
    EXPECT_FALSE(none->error);
    EXPECT_FALSE(filled->answered);
    bench.seconds(0.5);
    EXPECT_TRUE(filled->ad);
    EXPECT_FALSE(failed->answered);
    bench.seconds(2);
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->message, "Offline.");

    // The first show takes the failure and the second the hold. A failed show does not occupy the
    // screen, so the second ad can open right after it.
    bench.network.scriptShow(AdFormat::Interstitial,
                             {ScriptedShow::Outcome::FailedToShow, 0, "Scripted."});
    bench.network.scriptShow(AdFormat::Interstitial, {ScriptedShow::Outcome::Held, 0, {}});
    auto first = bench.ready(AdFormat::Interstitial);
    auto second = bench.ready(AdFormat::Interstitial);
    bench.show(*first);
    bench.show(*second);
    bench.seconds(60);
    EXPECT_EQ(bench.network.showing(), AdFormat::Interstitial) << "a held ad stays up";
    bench.network.closeShowing();
    bench.seconds(0.1);
    EXPECT_THAT(bench.journal, ElementsAre("interstitial failed_to_show:Scripted.",
                                           "interstitial opened", "interstitial impression",
                                           "interstitial paid:USD:1500", "interstitial closed"));
}

// The second ad is refused while the first is up. Six seconds later the first has closed, so its
// own second show fails because it is used up, not because the screen is taken.
TEST(TestAdNetwork, AnAdShowsOnceAndNeverOverAnother) {
    AdBench bench;
    auto a = bench.ready(AdFormat::Interstitial);
    auto b = bench.ready(AdFormat::Rewarded);
    bench.show(*a);
    bench.show(*b);
    bench.seconds(6);
    bench.show(*a);
    bench.seconds(0.1);
    EXPECT_FALSE(bench.network.showing());
    EXPECT_THAT(
        bench.journal,
        ElementsAre("interstitial opened", "interstitial impression", "interstitial paid:USD:1500",
                    "rewarded failed_to_show:Another full-screen ad is showing.",
                    "interstitial closed",
                    "interstitial failed_to_show:The ad has already been shown."));
}

// The manager reloads from inside the closed handler and drops the old ad there.
TEST(TestAdNetwork, AnOwnerMayDropItsAdFromInsideItsHandlers) {
    AdBench bench;
    std::shared_ptr<FullScreenAd> stored = bench.ready(AdFormat::Interstitial);
    int reloads = 0;
    // This handler is stored in the ad that it destroys and lets go of, so the network has to keep
    // the running closure alive until it returns, and has to take a new load from inside a
    // callback.
    stored->events.closed = [&] {
        stored->destroy();
        stored.reset();
        bench.network.loadInterstitial("unit", AdRequest::withKeyword("toys"),
                                       [&](std::shared_ptr<FullScreenAd> ad, auto) {
                                           stored = std::move(ad);
                                           ++reloads;
                                       });
    };
    stored->show();
    // Long enough for the show to end and for the new load to fill after it.
    bench.seconds(7);
    EXPECT_EQ(reloads, 1);
    ASSERT_TRUE(stored);
    // Only the fresh ad can pass this, since an ad that has been shown answers false.
    EXPECT_TRUE(stored->canShow());
}

// Destroyed before a frame has run, so even the opened and impression events are dropped. Ten
// seconds reach past the ad's end, where the reward would otherwise come.
TEST(TestAdNetwork, ADestroyedAdSaysNothingMore) {
    AdBench bench;
    auto ad = bench.up(AdFormat::Rewarded);
    ad->destroy();
    bench.seconds(10);
    EXPECT_FALSE(bench.network.showing());
    EXPECT_TRUE(bench.journal.empty());
    EXPECT_FALSE(ad->canShow());
}

// A view appears by itself once its load fills, after about a second. Hiding and destroying take
// effect within the call, without waiting for a frame.
TEST(TestAdNetwork, ViewsShowThemselvesWhenLoadedAndHideInPlace) {
    AdBench bench;
    auto mrec = bench.network.createBannerView("m", AdSize::mediumRectangle(), AdPosition::Bottom);
    // The format follows from the size: an adaptive size is recorded as Banner, this one as
    // MediumRectangle.
    EXPECT_EQ(mrec->format(), AdFormat::MediumRectangle);
    bench.listen(mrec->events, "mrec");
    mrec->load(AdRequest::withKeyword("toys"));
    bench.seconds(0.9);
    EXPECT_FALSE(bench.network.viewShowing(AdFormat::MediumRectangle));
    bench.seconds(0.2);
    EXPECT_TRUE(bench.network.viewShowing(AdFormat::MediumRectangle));
    mrec->hide();
    EXPECT_FALSE(bench.network.viewShowing(AdFormat::MediumRectangle));
    mrec->show();
    bench.seconds(0.1);
    EXPECT_TRUE(bench.network.viewShowing(AdFormat::MediumRectangle));
    EXPECT_THAT(bench.journal, ElementsAre("mrec loaded", "mrec impression", "mrec paid:USD:1500"))
        << "showing again in place is no new impression";
    mrec->destroy();
    EXPECT_FALSE(bench.network.viewShowing(AdFormat::MediumRectangle));
}

// Nothing is called back from inside the asking call: it waits for the next frame and arrives in
// the order asked. An action queued by a running action waits one frame more, so actions that
// queue themselves again cannot keep a frame from ending.
TEST(TestAdNetwork, MainLoopActionsInitialisationAndAppStatesArriveOnTheNextFrame) {
    AdBench bench;
    std::vector<std::string> heard;
    bench.network.setAppStateListener([&](AppState s) {
        heard.push_back(s == AppState::Foreground ? "foreground" : "background");
    });
    bench.network.initialize([&] { heard.push_back("initialised"); });
    bench.network.runOnMainLoop([&] {
        heard.push_back("action");
        bench.network.runOnMainLoop([&] { heard.push_back("next action"); });
    });
    bench.network.setAppState(AppState::Background);
    bench.network.setAppState(AppState::Background);  // no change
    EXPECT_TRUE(heard.empty());
    bench.seconds(1.0 / 60);
    EXPECT_THAT(heard, ElementsAre("initialised", "action", "background"));
    EXPECT_TRUE(bench.network.initialized());
    bench.network.setAppState(AppState::Foreground);
    bench.seconds(1.0 / 60);
    EXPECT_THAT(heard,
                ElementsAre("initialised", "action", "background", "next action", "foreground"));
}

TEST(TestAdNetwork, InspectorCompletesWithTheScriptedErrorOrNone) {
    AdBench bench;
    std::vector<std::string> results;
    auto note = [&](std::optional<AdError> e) { results.push_back(e ? e->message : "none"); };
    // Set up before the inspector is opened, so that the summary it logs is caught.
    log::Capture capture;
    bench.network.openAdInspector(note);
    bench.seconds(0.1);
    bench.network.scriptInspectorError("Inspector unavailable.");
    bench.network.openAdInspector(note);
    bench.seconds(0.1);
    EXPECT_THAT(results, ElementsAre("none", "Inspector unavailable."));
    EXPECT_TRUE(capture.contains("Test ad network: 0 requests so far, showing nothing"));
}

TEST(TestAdNetwork, KeepsTheRequestConfigurationAndPauseSwitch) {
    AdBench bench;
    bench.network.setRequestConfiguration(
        {ChildDirectedTreatment::Unspecified, {"SIMULATOR", "device-1"}});
    bench.network.setPauseOnBackground(true);
    EXPECT_THAT(bench.network.requestConfiguration().test_device_ids,
                ElementsAre("SIMULATOR", "device-1"));
    EXPECT_TRUE(bench.network.pausesOnBackground());
}

// The inner block ends the bench and its network while the test still holds the ad. The ad's
// handlers write to the bench's journal, which is gone too, so show() must return without raising
// an event.
TEST(TestAdNetwork, AdsOutlivingTheirNetworkStayInert) {
    std::shared_ptr<FullScreenAd> ad;
    {
        AdBench bench;
        ad = bench.ready(AdFormat::Interstitial);
    }
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->canShow());
    ad->show();
}

}  // namespace
}  // namespace platform::testkit
