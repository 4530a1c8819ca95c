/*
 * Runs the advertisement manager against a scripted ad network and checks when it loads, shows,
 * pays, retries and hides advertisements. A test creates the manager, scripts the loads or shows
 * that should go wrong, and runs frames of game time until the network and the log show the
 * result. The SDK starts on the first frame after creation, so load scripts are set before that
 * frame. A rewarded ad pays through TYPE_REWARD: the code is set before the ad is shown and picks
 * the handler that runs at its end.
 */
#include "services/advertisements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/common.h"
#include "platform/scene/game_object.h"
#include "services/ad_manager_game.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::ScriptedLoad;
using platform::ScriptedShow;
using testkit::AdManagerGame;

// Gives these tests a suite name of their own and serves as the base of the parameterised fixtures
// below.
class AdvertisementsTest : public AdManagerGame {};

TEST_F(AdvertisementsTest, InitialisesTheSdkThenLoadsInterstitialRewardedAndAppOpenInOrder) {
    createManager();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(network_.pausesOnBackground());
    const auto& config = network_.requestConfiguration();
    EXPECT_EQ(config.child_directed, platform::ChildDirectedTreatment::Unspecified);
    ASSERT_FALSE(config.test_device_ids.empty());
    EXPECT_EQ(config.test_device_ids[0], "SIMULATOR");
    const auto& requests = network_.requests();
    // Exactly three: banner and MREC views are not requested until a screen asks for them.
    ASSERT_EQ(requests.size(), 3u);
    const AdFormat order[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};
    const char* units[] = {"s/inter", "s/rewarded", "s/app-open"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].format, order[i]);
        // is_test puts the sample units in place of the real ones.
        EXPECT_EQ(requests[i].ad_unit, units[i]);
        EXPECT_EQ(requests[i].keywords, std::vector<std::string>{"toys"});
    }
    std::vector<std::string> lines = log_.texts();
    // Position of the first line equal to `text`. A text that was not logged counts as coming
    // after the last line.
    auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_LT(at("Initialization complete."), at("Requesting Interstitial ad."));
    EXPECT_LT(at("Requesting Interstitial ad."), at("Requesting Rewarded ad."));
    EXPECT_LT(at("Requesting Rewarded ad."), at("Requesting App Open ad."));
    EXPECT_TRUE(log_.contains("App Open ad loaded. Please background the app and return."));
}

// How a rewarded ad ends, and what that must leave behind.
struct RewardCase {
    const char* name;
    ScriptedShow::Outcome outcome;
    int paid;        // handler calls
    // The code goes back to 0 when the reward is paid, and stays at 2 when the ad was closed early
    // or failed.
    int code_after;  // TYPE_REWARD once it is over
};

class RewardedAds : public AdvertisementsTest, public ::testing::WithParamInterface<RewardCase> {};

// Follows one rewarded ad from request to reload, looking at the handler count once while it may
// still be running and once well after its end.
TEST_P(RewardedAds, PayOnlyAnAdWatchedToItsEndAndOnlyOnce) {
    const RewardCase& c = GetParam();
    Advertisements& ads = createManager();
    ASSERT_TRUE(loaded());
    network_.scriptShow(AdFormat::Rewarded, {c.outcome, 2.0, "Expired."});
    // Set before the show, since the manager looks up the handler by this code when the reward is
    // granted.
    ads.TYPE_REWARD = ads.TYPE_MORE_COIN_NEXT;
    ads.ShowRewardedAd();
    EXPECT_TRUE(common::isShowingAds);
    // Nothing is paid while it runs, however long.
    runFor(4.5);
    // 2 is the value of TYPE_MORE_COIN_NEXT. Indexing the map adds a zero entry, so this also
    // reads correctly when no handler has run.
    EXPECT_EQ(paid_[2], 0);
    runFor(12);
    EXPECT_EQ(paid_[2], c.paid);
    EXPECT_EQ(ads.TYPE_REWARD, c.code_after);
    // Closed or failed, a new one is loaded for the next request.
    EXPECT_EQ(network_.showing(), std::nullopt);
    EXPECT_TRUE(ads.rewardedAd && ads.rewardedAd->canShow());
    // The network's grant is logged once for each payment, so the log and the handler count must
    // agree.
    int paid_lines = static_cast<int>(log_.count("Rewarded ad granted a reward: 1"));
    EXPECT_EQ(paid_lines, c.paid);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedAds,
    ::testing::Values(RewardCase{"Completed", ScriptedShow::Outcome::Completed, 1, 0},
                      RewardCase{"ClosedEarly", ScriptedShow::Outcome::ClosedEarly, 0, 2},
                      RewardCase{"FailedToShow", ScriptedShow::Outcome::FailedToShow, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisementsTest, ARewardedRequestWithoutAnAdPaysNothingAndLoadsOne) {
    Advertisements& ads = createManager();
    // Scripted between creation and the first frame, so it hits the manager's first rewarded load.
    // It covers that one load, and the next one succeeds.
    network_.scriptLoad(AdFormat::Rewarded, {ScriptedLoad::Outcome::Fail, "No fill.", 0});
    runFor(2);
    EXPECT_TRUE(log_.contains("Rewarded ad failed to load with error: No fill."));
    ads.TYPE_REWARD = ads.TYPE_OPEN_HINT;
    ads.ShowRewardedAd();
    EXPECT_TRUE(log_.contains("Rewarded ad is not ready yet."));
    // The flag must stay down when nothing is shown, or the game would go on as if an ad covered
    // it.
    EXPECT_FALSE(common::isShowingAds);
    runFor(8);
    // No handler has run, and the failed request has led to a new load, so the next request finds
    // an ad.
    EXPECT_TRUE(paid_.empty());
    EXPECT_TRUE(ads.rewardedAd);
}

TEST_F(AdvertisementsTest, ACodeWithoutAHandlerRunsNothingAndIsCleared) {
    Advertisements& ads = createManager();
    ASSERT_TRUE(loaded());
    // The ad still runs and grants its reward; only the lookup of a handler finds nothing. The
    // code is cleared even so, and cannot carry over to a later ad.
    ads.reward_handlers.erase(ads.TYPE_FREE_KEY);
    ads.TYPE_REWARD = ads.TYPE_FREE_KEY;
    ads.ShowRewardedAd();
    runFor(8);
    EXPECT_TRUE(log_.contains("Rewarded ad granted a reward: 1"));
    EXPECT_TRUE(paid_.empty());
    EXPECT_EQ(ads.TYPE_REWARD, 0);
}

TEST_F(AdvertisementsTest, InterstitialsComeAtMostOnceEveryThirtySeconds) {
    Advertisements& ads = createManager();
    ASSERT_TRUE(loaded());
    // The thirty seconds are measured from the show, not from the close, which comes about five
    // seconds later.
    const double first = now();
    ads.ShowInterstitialAd();
    runFor(kFrame);
    EXPECT_EQ(network_.showing(), AdFormat::Interstitial);
    // Closed by itself after 5 s, and reloaded at once.
    ASSERT_TRUE(runFor(10, [&] { return !network_.showing() && ads.interstitialAd; }));
    // About seven seconds after the first show a new ad is loaded, so the time limit is the one
    // thing that holds the second request back.
    runFor(2);
    ads.ShowInterstitialAd();
    runFor(kFrame);
    EXPECT_EQ(network_.showing(), std::nullopt);
    EXPECT_EQ(log_.count("Interstitial ad opening."), 1u);
    ASSERT_TRUE(runFor(30, [&] { return ads.can_show_inter; }));
    // The tolerance of 0.05 s is about three frames.
    EXPECT_NEAR(now() - first, 30, 0.05);
    ads.ShowInterstitialAd();
    runFor(kFrame);
    EXPECT_EQ(network_.showing(), AdFormat::Interstitial);
    EXPECT_EQ(log_.count("Interstitial ad opening."), 2u);
}

// Two separate ways to get no ad: a load that fails without giving a reason, and banners switched
// off by is_offBanner.
TEST_F(AdvertisementsTest, AFailedInterstitialLoadLeavesInterstitialsOffAndOffMeansOff) {
    Advertisements& ads = createManager();
    network_.scriptLoad(AdFormat::Interstitial, {ScriptedLoad::Outcome::NoAd, "", 0});
    runFor(3);
    EXPECT_TRUE(log_.contains("Interstitial ad failed to load."));
    ads.ShowInterstitialAd();
    EXPECT_TRUE(log_.contains("Interstitial ad is not ready yet."));
    // A request that found no ad does not start the thirty-second wait, so the next loaded ad can
    // be shown at once.
    EXPECT_TRUE(ads.can_show_inter);

    ads.is_offBanner = true;
    ads.ShowBanner();
    runFor(3);
    // Switched off, the banner is not even requested: there is neither a view nor a log line.
    EXPECT_FALSE(ads.bannerView);
    EXPECT_FALSE(log_.contains("Requesting Banner ad."));
}

TEST_F(AdvertisementsTest, AFailingBannerRetriesAfterTwoFourEightUpToSixtyFourSeconds) {
    Advertisements& ads = createManager();
    // Seven failures are scripted, so the eighth request fills and ends the series.
    for (int i = 0; i < 7; ++i)
        network_.scriptLoad(AdFormat::Banner, {ScriptedLoad::Outcome::Fail, "No fill.", 0});
    // One frame lets the SDK start before the banner is asked for.
    runFor(kFrame);
    ads.ShowBanner();
    auto bannerRequests = [&] {
        std::vector<double> times;
        for (const auto& r : network_.requests())
            if (r.format == AdFormat::Banner) times.push_back(r.time);
        return times;
    };
    // The waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds, just inside the limit of
    // 200.
    ASSERT_TRUE(runFor(200, [&] { return bannerRequests().size() == 8; }));
    runFor(2);
    std::vector<double> times = bannerRequests();
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i)
        // Each failure comes a frame after its request; the wait starts there.
        EXPECT_NEAR(times[i + 1] - times[i], waits[i] + kFrame, 2 * kFrame) << "retry " << i + 1;
    // The counter holds the number of failures, and the load that succeeds does not set it back.
    EXPECT_EQ(ads.bannerRetryAttempt, 7);
    EXPECT_EQ(log_.count("Banner ad failed to load with error: No fill."), 7u);
    EXPECT_TRUE(ads._bannerShowing);
    EXPECT_TRUE(network_.viewShowing(AdFormat::Banner));
    // While it shows, the banner reports the height of an adaptive banner 540 wide; once hidden it
    // reports 0, so a layout built on it gets the space back.
    EXPECT_EQ(ads.bannerHeight(), platform::AdSize::anchoredAdaptive(540).height);
    ads.hideBannerAd();
    EXPECT_EQ(ads.bannerHeight(), 0);
    // The delay doubles only up to 64. Uncapped, attempt 40 would mean 2 to the power of 40
    // seconds, more than a 32-bit int can hold.
    EXPECT_EQ(Advertisements::retryDelay(40), 64);
}

// Holds the show and hide methods as member pointers, so one test body serves both the banner and
// the MREC view.
struct ViewCase {
    const char* name;
    AdFormat format;
    void (Advertisements::*show)();
    void (Advertisements::*hide)();
};

class HiddenViews : public AdvertisementsTest, public ::testing::WithParamInterface<ViewCase> {};

// A screen asks for a view, its load fails, and the screen goes (hiding the view) before
// the retry fills: the filled view must wait hidden, not come up over the next screen.
TEST_P(HiddenViews, AViewHiddenBeforeItsRetryFillsStaysHiddenUntilAskedForAgain) {
    const ViewCase& c = GetParam();
    Advertisements& ads = createManager();
    network_.scriptLoad(c.format, {ScriptedLoad::Outcome::Fail, "No fill.", 0});
    runFor(kFrame);
    (ads.*c.show)();
    // A failure arrives one frame after its request. Three frames are enough for it and far short
    // of the two-second retry, so the view is hidden while that retry is pending.
    runFor(3 * kFrame);
    (ads.*c.hide)();
    auto requests = [&] {
        return std::count_if(network_.requests().begin(), network_.requests().end(),
                             [&](const auto& r) { return r.format == c.format; });
    };
    // The retry still takes place although the view is hidden; five seconds cover its delay of
    // two.
    ASSERT_TRUE(runFor(5, [&] { return requests() == 2; }));
    runFor(2);
    EXPECT_FALSE(network_.viewShowing(c.format));
    (ads.*c.show)();
    // Asking again brings up the view, so hiding it was not final.
    runFor(2);
    EXPECT_TRUE(network_.viewShowing(c.format));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, HiddenViews,
    ::testing::Values(ViewCase{"banner", AdFormat::Banner, &Advertisements::ShowBanner,
                               &Advertisements::hideBannerAd},
                      ViewCase{"mrec", AdFormat::MediumRectangle, &Advertisements::ShowMrec,
                               &Advertisements::hideMrec}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisementsTest, ASecondManagerDestroysItselfAndTheFirstKeepsServing) {
    Advertisements& first = createManager();
    // The first manager wakes in this frame and becomes the instance, before the second one
    // exists.
    runFor(kFrame);
    createManager();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(Advertisements::Instance(), &first);
    int managers = 0;
    // Counts managers on root objects, which is where they are created.
    for (GameObject* object : engine_->scene().roots())
        if (object->getComponent<Advertisements>()) ++managers;
    EXPECT_EQ(managers, 1);
    // Its SDK was set up once: one load of each format.
    EXPECT_EQ(network_.requests().size(), 3u);
    first.TYPE_REWARD = first.TYPE_OPEN_HINT;
    first.ShowRewardedAd();
    runFor(8);
    // 3 is the value of TYPE_OPEN_HINT. The first manager still pays after the second has gone.
    EXPECT_EQ(paid_[3], 1);
}

// Covers three moments: while the scene is being built, after the manager has woken, and when an
// inactive copy is switched on late.
TEST_F(AdvertisementsTest, AScreenWakingFirstFindsTheManagerOnAnActiveObjectOnly) {
    Scene& scene = engine_->scene();
    Advertisements* hidden = nullptr;
    Advertisements* found = nullptr;
    scene.construct([&] {
        GameObject& off = scene.createObject("Advertisements off");
        off.setActive(false);
        hidden = &off.addComponent<Advertisements>();
        // The inactive object already carries the component, yet it is not returned as the
        // instance.
        EXPECT_EQ(Advertisements::Instance(), nullptr);
        Advertisements& ads = scene.createObject("Advertisements").addComponent<Advertisements>();
        configure(ads);
        // Not yet woken, as a screen built in the same pass sees it.
        found = Advertisements::Instance();
        EXPECT_EQ(found, &ads);
    });
    // This manager was not made by createManager(), so the fixture is pointed at it by hand.
    ads_ = found;
    ASSERT_TRUE(loaded());
    // Once woken it stays the one; the inactive copy never took over.
    EXPECT_EQ(Advertisements::Instance(), found);
    // Woken late, it is the second copy and goes.
    hidden->gameObject().setActive(true);
    runFor(kFrame * 2);
    EXPECT_EQ(Advertisements::Instance(), found);
    EXPECT_EQ(scene.find("Advertisements off"), nullptr);
}

// Where a pause came from, and whether coming back from it may show an app-open ad.
struct ResumeCase {
    const char* name;
    bool own_ad;  // the pause came from the game's own rewarded ad
    bool app_open_shown;
};

class Resuming : public AdvertisementsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(Resuming, ShowsAnAppOpenAdOnlyAfterAPauseThatWasNotTheGamesOwnAd) {
    const ResumeCase& c = GetParam();
    Advertisements& ads = createManager();
    ASSERT_TRUE(loaded());
    if (c.own_ad) {
        ads.TYPE_REWARD = ads.TYPE_MORE_COIN_REPLAY;
        ads.ShowRewardedAd();
        runFor(kFrame);
        // Showing the rewarded ad pauses the application itself, so the manager sees the same
        // pause event in both cases and has to tell them apart.
        EXPECT_TRUE(engine_->applicationPaused());
        ASSERT_TRUE(runFor(10, [&] { return !network_.showing(); }));
    } else {
        engine_->setApplicationPaused(true);
        engine_->setApplicationPaused(false);
    }
    EXPECT_TRUE(log_.contains("OnApplicationPause = True"));
    EXPECT_TRUE(log_.contains("OnApplicationPause = False"));
    // Cleared by the time the game is back, so the next pause is judged afresh.
    EXPECT_FALSE(common::isShowingAds);
    runFor(kFrame);
    EXPECT_EQ(network_.showing() == AdFormat::AppOpen, c.app_open_shown);
}

INSTANTIATE_TEST_SUITE_P(Pauses, Resuming,
                         ::testing::Values(ResumeCase{"AfterTheGamesOwnAd", true, false},
                                           ResumeCase{"AfterAnyOtherPause", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisementsTest, TheAppStateHandlerShowsItsMessageAndAnAppOpenAdOnComingBack) {
    Advertisements& ads = createManager();
    std::vector<std::string> messages;
    ads.show_message = [&](const std::string& text) { messages.push_back(text); };
    ASSERT_TRUE(loaded());
    network_.setAppState(platform::AppState::Background);
    runFor(2 * kFrame);
    EXPECT_EQ(network_.showing(), std::nullopt);
    network_.setAppState(platform::AppState::Foreground);
    runFor(2 * kFrame);
    // One message for each change of state, background and foreground, while the ad comes with the
    // second alone.
    EXPECT_EQ(messages, (std::vector<std::string>{"NGhe em yeu", "NGhe em yeu"}));
    EXPECT_EQ(network_.showing(), AdFormat::AppOpen);
}

TEST_F(AdvertisementsTest, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    Advertisements& ads = createManager();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());
    // Expiry follows the wall clock, which the test moves by hand. At 3:59:59 after loading the ad
    // is still available, and at exactly 4:00:00 it is not.
    wall_ += std::chrono::hours(4) - std::chrono::seconds(1);
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());
    wall_ += std::chrono::seconds(1);
    EXPECT_FALSE(ads.IsAppOpenAdAvailable());
    // Tries both routes to the expired ad, the direct call and a return from a pause; neither may
    // show it.
    ads.ShowAppOpenAd();
    engine_->setApplicationPaused(true);
    engine_->setApplicationPaused(false);
    runFor(kFrame);
    EXPECT_EQ(network_.showing(), std::nullopt);
}

TEST_F(AdvertisementsTest, AClosedAppOpenAdReloadsASecondLaterAndTellsTheLoadingScreen) {
    Advertisements& ads = createManager();
    int told = 0;
    // Must be set before the ad closes, since the callback runs once at that moment.
    ads.on_app_open_closed = [&] { ++told; };
    ASSERT_TRUE(loaded());
    ads.ShowAppOpenAd();
    ASSERT_TRUE(runFor(10, [&] { return log_.contains("App open ad closed."); }));
    EXPECT_EQ(told, 1);
    const double closed = now();
    // The first request line is from the start-up load, so the second one marks the reload.
    ASSERT_TRUE(runFor(3, [&] { return log_.count("Requesting App Open ad.") == 2; }));
    EXPECT_NEAR(now() - closed, 1, 2 * kFrame);
    EXPECT_TRUE(log_.contains("App open ad opened."));
}

TEST_F(AdvertisementsTest, EveryEventOfAShownAdIsLoggedInItsOwnWords) {
    Advertisements& ads = createManager();
    ASSERT_TRUE(loaded());
    ads.ShowInterstitialAd();
    // Eight seconds cover the ad's own run of about five, so its closing is logged as well.
    runFor(8);
    for (const char* line : {"Interstitial ad loaded.", "Interstitial ad opening.",
                             "Interstitial ad recorded an impression.", "Interstitial ad closed.",
                             "Interstitial ad received a paid event. (currency: USD, value: 1500"})
        EXPECT_TRUE(log_.contains(line)) << line;
    // The MREC is requested here for the first time; it is not among the loads made at start-up.
    ads.ShowMrec();
    runFor(2);
    EXPECT_TRUE(log_.contains("Requesting MREC ad."));
    EXPECT_TRUE(log_.contains("Mrec ad loaded."));
    EXPECT_TRUE(network_.viewShowing(AdFormat::MediumRectangle));
    ads.hideMrec();
    EXPECT_FALSE(network_.viewShowing(AdFormat::MediumRectangle));
}

}  // namespace
}  // namespace game
