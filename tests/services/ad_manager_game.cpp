/*
 * Sets up an engine joined to the scripted network, adds configured managers to its scene and
 * steps frames until a condition holds.
 */
#include "services/ad_manager_game.h"

#include "core/common.h"
#include "platform/scene/game_object.h"

namespace game::testkit {

void AdManagerGame::SetUp() {
    common::resetForLaunch();
    engine_ = std::make_unique<platform::Engine>(1);
    engine_->setAds(&network_);
    // This clock stands still unless a test moves it, so running frames doesn't age an ad.
    wall_ = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
}

void AdManagerGame::TearDown() {
    engine_.reset();
}

Advertisements& AdManagerGame::createManager() {
    Advertisements* made = nullptr;
    // Settings are in place before it wakes, as the scene builds it.
    engine_->scene().construct([&] {
        made = &engine_->scene().createObject("Advertisements").addComponent<Advertisements>();
        configure(*made);
    });
    // A second call returns the new manager, but ads_ stays on the first.
    if (!ads_) ads_ = made;
    return *made;
}

void AdManagerGame::configure(Advertisements& ads) {
    ads.sample_units = {"s/banner", "s/inter", "s/rewarded", "s/app-open", "s/banner"};
    ads.request_keyword = "toys";
    ads.can_show_inter = true;
    ads.clock = [this] { return wall_; };
    for (int code = 1; code <= 14; ++code)
        ads.reward_handlers[code] = [this, code] { ++paid_[code]; };
}

bool AdManagerGame::runFor(double seconds, const std::function<bool()>& done) {
    // Adding 0.5 rounds to the nearest frame, so runFor(kFrame) runs exactly one.
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
        engine_->runFrame(kFrame);
        if (done && done()) return true;
    }
    // Running out of time is a failure only when there was a condition to meet.
    return !done;
}

bool AdManagerGame::loaded() {
    return runFor(5, [&] { return ads_->interstitialAd && ads_->rewardedAd && ads_->appOpenAd; });
}

}  // namespace game::testkit
