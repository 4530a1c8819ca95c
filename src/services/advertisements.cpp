/*
 * Loads, shows and replaces the game's advertisements and routes a granted reward to the operation
 * bound to its code. The first manager to register serves the game: awake settles the identifiers,
 * start initialises the SDK, and the first loads follow from its answer on the main loop.
 * Full-screen ads share onLoaded and attachFullScreenEvents, whose close step usually requests the
 * next ad; banner and medium rectangle share requestView, which retries failed loads with growing
 * delays. SDK callbacks that touch the manager go through guarded, since they may arrive after it
 * is destroyed. The flag common::isShowingAds links the show methods to the pause handler.
 */
#include "services/advertisements.h"

#include <algorithm>
#include <cmath>

#include "core/common.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

namespace {

using platform::AdError;
using platform::AdFormat;
using platform::FullScreenAd;

// How each format names itself in the log; the app-open ad words two of its lines its own
// way.
struct AdLines {
    std::string name;  // "Banner", "App open", ...
    std::string loaded;
    std::string opened;
};

AdLines linesOf(const char* name) {
    std::string n = name;
    if (n == "App open")
        return {n, "App Open ad loaded. Please background the app and return.",
                "App open ad opened."};
    return {n, n + " ad loaded.", n + " ad opening."};
}

void logPaid(const std::string& name, const platform::AdValue& value) {
    platform::log::info(name + " ad received a paid event. (currency: " + value.currency_code +
                        ", value: " + std::to_string(value.value));
}

// Whole amounts print without decimals: 10.0 gives "10", while 2.5 gives "2.500000".
std::string amountText(double amount) {
    if (amount == std::floor(amount)) return std::to_string(static_cast<long long>(amount));
    return std::to_string(amount);
}

std::string trueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Advertisements::Advertisements() {
    live_.push_back(this);
}

Advertisements::~Advertisements() {
    std::erase(live_, this);
    if (_instant == this) _instant = nullptr;
    // Only a manager that got through awake has a listener, so a duplicate skips this line and its
    // null engine_ is not touched. The listener captures this and has to be gone before the object
    // is.
    if (pause_listener_) engine_->removePauseListener(pause_listener_);
    for (auto* ad : {&interstitialAd, &rewardedAd, &appOpenAd, &rewardedInterstitialAd})
        if (*ad) (*ad)->destroy();
    for (auto* view : {&bannerView, &mRecView})
        if (*view) (*view)->destroy();
}

Advertisements* Advertisements::Instance() {
    if (_instant) return _instant;
    for (Advertisements* ads : live_) {
        // Only a manager already on its object; one still being made is not in a scene yet.
        if (!ads->game_object_) continue;
        GameObject& object = ads->gameObject();
        // The find is registered at once, so later calls return it without searching, even if its
        // awake has yet to run.
        if (!object.destroyed() && object.activeInHierarchy()) return _instant = ads;
    }
    return nullptr;
}

void Advertisements::awake() {
    // Instance() may have registered this very object before its awake, so finding itself here
    // does not make it a duplicate.
    if (_instant && _instant != this) {
        // The first manager keeps serving; this copy goes before it does anything.
        duplicate_ = true;
        scene().destroy(gameObject());
        return;
    }
    _instant = this;
    // Has to happen before start, whose loads read these identifiers.
    if (is_test) {
        adUnitBanner = sample_units.banner;
        adMrecUnit = sample_units.banner;
        adUnitInters = sample_units.interstitial;
        adUnitReward = sample_units.rewarded;
        adUnitAppOpen = sample_units.app_open;
    }
    engine_ = &engine();
    pause_listener_ =
        engine_->addPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void Advertisements::start() {
    // The destroyed copy can still reach start; without this test it would initialise the SDK a
    // second time.
    if (duplicate_) return;
    platform::AdsSdk& ads = sdk();
    ads.setPauseOnBackground(true);
    ads.setRequestConfiguration(
        {platform::ChildDirectedTreatment::Unspecified, {"SIMULATOR", test_device_id}});
    ads.initialize(guarded([this] {
        platform::log::info("Initialization complete.");
        // The first loads are handed to the main loop instead of running inside the SDK's answer.
        // Both steps are guarded because the manager can go away before either one runs.
        sdk().runOnMainLoop(guarded(([this] {
            RequestAndLoadInterstitialAd();
            RequestAndLoadRewardedAd();
            RequestAndLoadAppOpenAd();
        })));
    }));
    ads.setAppStateListener(guarded([this](platform::AppState s) { OnAppStateChanged(s); }));
}

void Advertisements::update() {
    // Time counts only between a shown interstitial and the end of its cooldown. With the setting
    // at 30, a show clears can_show_inter, frames add up until the count reaches 30 seconds, then
    // showing is allowed again and the count returns to 0 for the next round.
    if (!start_countdown_show_inter || can_show_inter) return;
    count_time_countdown_inter += engine().time().deltaTime();
    if (count_time_countdown_inter >= static_cast<float>(config_time_countdown_show_inter)) {
        can_show_inter = true;
        count_time_countdown_inter = 0;
    }
}

platform::AdRequest Advertisements::request() const {
    return platform::AdRequest::withKeyword(request_keyword);
}

// Wires one loaded ad. Both ways a show can end, closed or failed to show, run after_close, so a
// failed show also leads to a replacement. The log-only events capture just their text and need no
// guard; the two that call after_close reach back into the manager and do.
void Advertisements::attachFullScreenEvents(FullScreenAd& ad, const char* name,
                                            std::function<void()> after_close) {
    AdLines lines = linesOf(name);
    auto& events = ad.events;
    events.opened = [opened = lines.opened] { platform::log::info(opened); };
    events.impression = [n = lines.name] {
        platform::log::info(n + " ad recorded an impression.");
    };
    events.clicked = [n = lines.name] { platform::log::info(n + " ad recorded a click."); };
    events.paid = [n = lines.name](const platform::AdValue& v) { logPaid(n, v); };
    events.closed = guarded([n = lines.name, after_close] {
        platform::log::info(n + " ad closed.");
        after_close();
    });
    events.failed_to_show = guarded([n = lines.name, after_close](const AdError& e) {
        platform::log::error(n + " ad failed to show with error: " + e.message);
        after_close();
    });
}

// Wraps the answer to a load so that keep runs only with a real ad. An error, or an answer with
// neither error nor ad, is logged and leaves the manager's current pointers as they are.
platform::AdLoadCallback Advertisements::onLoaded(
    const char* name, std::function<void(const std::shared_ptr<FullScreenAd>&)> keep) {
    return guarded([lines = linesOf(name), keep = std::move(keep)](std::shared_ptr<FullScreenAd> ad,
                                                                   std::optional<AdError> error) {
        if (error) {
            platform::log::error(lines.name + " ad failed to load with error: " + error->message);
            return;
        }
        if (!ad) {
            platform::log::error(lines.name + " ad failed to load.");
            return;
        }
        platform::log::info(lines.loaded);
        keep(ad);
    });
}

// Interstitials.

void Advertisements::ShowInterstitialAd() {
    if (is_offInter || !can_show_inter) return;
    // Returning here leaves the cooldown untouched, so a missing ad does not cost the player's
    // next slot.
    if (!interstitialAd || !interstitialAd->canShow()) {
        platform::log::info("Interstitial ad is not ready yet.");
        return;
    }
    // Raised before the show, so that the return from the ad is recognised in OnApplicationPause
    // and does not bring up an app-open ad as well.
    common::isShowingAds = true;
    interstitialAd->show();
    start_countdown_show_inter = true;
    can_show_inter = false;
}

void Advertisements::RequestAndLoadInterstitialAd() {
    if (is_offInter) return;
    platform::log::info("Requesting Interstitial ad.");
    // The old ad is dropped before the request, so the pointer stays null until the new load
    // succeeds and ShowInterstitialAd reports not ready meanwhile.
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    sdk().loadInterstitial(
        adUnitInters, request(),
        onLoaded("Interstitial", [this](const std::shared_ptr<FullScreenAd>& ad) {
            interstitialAd = ad;
            // Each closed or failed ad requests its own successor through the same method, which
            // stops the chain once is_offInter is set.
            attachFullScreenEvents(*ad, "Interstitial", [this] { RequestAndLoadInterstitialAd(); });
        }));
}

// Rewarded ads.

void Advertisements::ShowRewardedAd() {
    if (!rewardedAd) {
        platform::log::info("Rewarded ad is not ready yet.");
        RequestAndLoadRewardedAd();
        return;
    }
    common::isShowingAds = true;
    rewardedAd->show(
        guarded([this](const platform::AdReward& reward) { HandleRewardGranted(reward); }));
}

void Advertisements::HandleRewardGranted(const platform::AdReward& reward) {
    platform::log::info("Rewarded ad granted a reward: " + amountText(reward.amount));
    // The code is copied before it is cleared. With TYPE_REWARD at 13, type keeps 13, the field
    // goes to 0 and the handler under 13 runs; a code the handler stores for a following ad then
    // survives. Zero means no screen is waiting, and a code without a bound handler pays nothing.
    std::int32_t type = TYPE_REWARD;
    if (type == 0) return;
    // Cleared first: the handler may itself ask for the next reward.
    TYPE_REWARD = 0;
    if (auto it = reward_handlers.find(type); it != reward_handlers.end() && it->second)
        it->second();
}

void Advertisements::RequestAndLoadRewardedAd() {
    platform::log::info("Requesting Rewarded ad.");
    sdk().loadRewarded(adUnitReward, request(),
                       onLoaded("Rewarded", [this](const std::shared_ptr<FullScreenAd>& ad) {
                           rewardedAd = ad;
                           attachFullScreenEvents(*ad, "Rewarded",
                                                  [this] { RequestAndLoadRewardedAd(); });
                       }));
}

// Banner and medium rectangle.

double Advertisements::retryDelay(int attempt) {
    return std::pow(2.0, std::min(6, attempt));
}

// Waits, then calls the given request method. That method reads its off switch and hidden flag
// when it runs, so changes made during the wait take effect.
Routine Advertisements::retryLater(double seconds, void (Advertisements::*request)()) {
    co_await WaitSeconds(seconds);
    (this->*request)();
}

// The callbacks hold showing and retry_attempt by reference, so these must be members of this
// manager: the guard then keeps the references from being used after it is gone. The hidden
// argument is a snapshot taken when the request is made.
void Advertisements::requestView(std::shared_ptr<platform::AdView>& view,
                                 const std::string& ad_unit, platform::AdSize size,
                                 const char* name, bool& showing, int& retry_attempt,
                                 void (Advertisements::*again)(), std::function<void()> changed,
                                 bool hidden) {
    if (view) view->destroy();
    view = sdk().createBannerView(ad_unit, size, platform::AdPosition::Bottom);
    // A view loads to show itself: one the screens have put away since (a retry coming
    // after they hid it) loads hidden, or it would cover whatever screen is up by then.
    if (hidden) view->hide();
    std::string n = name;
    // Events are attached before load is called, so no answer can arrive without a listener.
    auto& events = view->events;
    events.loaded = guarded([n, &showing, changed] {
        platform::log::info(n + " ad loaded.");
        // The flag changes before the notification, because the banner's listener reads its height
        // through that flag. The medium rectangle passes an empty function, hence the test.
        showing = true;
        if (changed) changed();
    });
    events.load_failed =
        guarded([this, n, &showing, &retry_attempt, again, changed](const AdError& e) {
            platform::log::error(n + " ad failed to load with error: " + e.message);
            showing = false;
            if (changed) changed();
            // Counted before the delay is computed: the first failure makes the count 1 and waits
            // 2 seconds, the second makes it 2 and waits 4.
            retry_attempt += 1;
            startRoutine(retryLater(retryDelay(retry_attempt), again));
        });
    events.opened = [n] { platform::log::info(n + " ad opening."); };
    events.closed = guarded([n, &showing, changed] {
        platform::log::info(n + " ad closed.");
        showing = false;
        if (changed) changed();
    });
    events.impression = [n] { platform::log::info(n + " ad recorded an impression."); };
    events.clicked = [n] { platform::log::info(n + " ad recorded a click."); };
    events.paid = [n](const platform::AdValue& v) { logPaid(n, v); };
    view->load(request());
}

void Advertisements::showView(std::shared_ptr<platform::AdView>& view, bool showing,
                              void (Advertisements::*request)()) {
    // Here showing means that the view has loaded, not that it is visible: a hidden view that
    // loaded is simply shown again, while one without a finished load is replaced by a fresh
    // request.
    if (showing && view)
        view->show();
    else
        (this->*request)();
}

void Advertisements::ShowBanner() {
    if (is_offBanner) return;
    const bool was_hidden = banner_hidden_;
    // Cleared before showView, since a new request passes this flag on and would otherwise load
    // the banner hidden.
    banner_hidden_ = false;
    showView(bannerView, _bannerShowing, &Advertisements::RequestBannerAd);
    // Bringing back a loaded banner fires no load event, so the new height is announced here. A
    // freshly requested banner announces itself when it loads.
    if (was_hidden && _bannerShowing) bannerChanged();
}

void Advertisements::RequestBannerAd() {
    if (is_offBanner) return;
    platform::log::info("Requesting Banner ad.");
    int width = static_cast<int>(engine().screenSize().x);
    requestView(
        bannerView, adUnitBanner, platform::AdSize::anchoredAdaptive(width), "Banner",
        _bannerShowing, bannerRetryAttempt, &Advertisements::RequestBannerAd,
        [this] { bannerChanged(); }, banner_hidden_);
}

void Advertisements::hideBannerAd() {
    // Measured before the flag is set, because bannerHeight answers 0 from then on. Hiding a
    // banner that was not up therefore sends no signal.
    const bool was_up = bannerHeight() > 0;
    banner_hidden_ = true;
    if (bannerView) bannerView->hide();
    if (was_up) bannerChanged();
}

float Advertisements::bannerHeight() const {
    if (!bannerView || !_bannerShowing || banner_hidden_) return 0;
    return static_cast<float>(bannerView->size().height);
}

void Advertisements::ShowMrec() {
    if (is_offMrec) return;
    mrec_hidden_ = false;
    showView(mRecView, _mrecShowing, &Advertisements::RequestMrecAd);
}

void Advertisements::RequestMrecAd() {
    if (is_offMrec) return;
    platform::log::info("Requesting MREC ad.");
    requestView(mRecView, adMrecUnit, platform::AdSize::mediumRectangle(), "Mrec", _mrecShowing,
                mrecRetryAttempt, &Advertisements::RequestMrecAd, {}, mrec_hidden_);
}

void Advertisements::hideMrec() {
    // Set even when no view exists, so that a pending retry creates its view hidden.
    mrec_hidden_ = true;
    if (mRecView) mRecView->hide();
}

// App-open ads.

void Advertisements::RequestAndLoadAppOpenAd() {
    platform::log::info("Requesting App Open ad.");
    if (appOpenAd) {
        appOpenAd->destroy();
        appOpenAd.reset();
    }
    sdk().loadAppOpen(adUnitAppOpen, platform::ScreenOrientation::Portrait, request(),
                      onLoaded("App open", [this](const std::shared_ptr<FullScreenAd>& ad) {
                          appOpenAd = ad;
                          // The lifetime runs from the moment of loading: with the default of four
                          // hours, an ad loaded at 10:00 stops being offered at 14:00.
                          appOpenExpireTime = clock() + APPOPEN_TIMEOUT;
                          // This also sets the closed event, which the assignment below replaces,
                          // so the order of the two matters: reversed, the loading screen would
                          // not be told.
                          attachFullScreenEvents(*ad, "App open",
                                                 [this] { startRoutine(reloadAppOpenLater()); });
                          // Closing also tells the loading screen; a failed show only reloads.
                          ad->events.closed = guarded([this] {
                              platform::log::info("App open ad closed.");
                              startRoutine(reloadAppOpenLater());
                              if (on_app_open_closed) on_app_open_closed();
                          });
                      }));
}

// The wait lets the close or failure callback return before the request destroys the ad that
// raised it.
Routine Advertisements::reloadAppOpenLater() {
    co_await WaitSeconds(1);
    RequestAndLoadAppOpenAd();
}

bool Advertisements::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->canShow() && clock() < appOpenExpireTime;
}

void Advertisements::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable()) appOpenAd->show();
}

void Advertisements::OnApplicationPause(bool paused) {
    platform::log::info("OnApplicationPause = " + trueFalse(paused));
    if (paused) return;
    // The flag covers a single return to the game. A rewarded ad raises it, the pause itself only
    // logs, the resume clears it and stops here; the next resume, with no such ad in between, may
    // show an app-open ad.
    if (common::isShowingAds) {
        // The pause was the game's own interstitial or rewarded ad.
        common::isShowingAds = false;
        return;
    }
    ShowAppOpenAd();
}

void Advertisements::OnAppStateChanged(platform::AppState state) {
    if (show_message) show_message("NGhe em yeu");
    if (state == platform::AppState::Foreground && IsAppOpenAdAvailable()) ShowAppOpenAd();
}

// Scene controls.

void Advertisements::OpenAdInspector() {
    platform::log::info("Opening Ad inspector.");
    sdk().openAdInspector([](std::optional<AdError> error) {
        if (error)
            platform::log::error("Ad inspector failed to open with error: " + error->message);
        else
            platform::log::info("Ad inspector opened successfully.");
    });
}

void Advertisements::OnButtonClick() {
    sdk().openAdInspector([](std::optional<AdError>) {});
}

void Advertisements::LoadConsentScene() {
    if (open_consent) open_consent();
}

void Advertisements::RequestAndLoadRewardedInterstitialAd() {
    platform::log::info("Requesting Rewarded Interstitial ad.");
    sdk().loadRewardedInterstitial(
        adUnitRewardedInterstitial, request(),
        onLoaded("Rewarded interstitial", [this](const std::shared_ptr<FullScreenAd>& ad) {
            rewardedInterstitialAd = ad;
            // The empty close step means that this format is not reloaded by itself; each further
            // ad needs another request.
            attachFullScreenEvents(*ad, "Rewarded interstitial", [] {});
        }));
}

void Advertisements::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        platform::log::info("Rewarded interstitial ad is not ready yet.");
        return;
    }
    // The reward is only logged: TYPE_REWARD is not read here, so no bound handler runs.
    rewardedInterstitialAd->show([](const platform::AdReward& reward) {
        platform::log::info("Rewarded interstitial granded a reward: " + amountText(reward.amount));
    });
}

}  // namespace game
