#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/test_ad_network.h"
#include "platform/loop/engine.h"

namespace platform::testkit {

// An engine whose ads SDK is a test network, and a journal of everything the network said.
struct AdBench {
    explicit AdBench(TestAdSettings settings = {}) : network(std::move(settings)) {
        engine.setAds(&network);
    }

    // Runs headless frames for this much game time.
    void seconds(double s) {
        engine.runFrames(static_cast<int>(std::lround(s / Engine::kHeadlessFrameTime)));
    }

    // Each event of `events` adds "<what>" (and ":<detail>") to the journal.
    void listen(AdEvents& events, const std::string& who) {
        auto note = [this, who](std::string what) { journal.push_back(who + " " + what); };
        events.loaded = [note] { note("loaded"); };
        events.load_failed = [note](const AdError& e) { note("load_failed:" + e.message); };
        events.opened = [note] { note("opened"); };
        events.closed = [note] { note("closed"); };
        events.impression = [note] { note("impression"); };
        events.clicked = [note] { note("clicked"); };
        events.failed_to_show = [note](const AdError& e) { note("failed_to_show:" + e.message); };
        events.paid = [note](const AdValue& v) {
            note("paid:" + v.currency_code + ":" + std::to_string(v.value));
        };
    }

    // Loads a full-screen ad; `ad` holds it once it fills, `error` the load error.
    struct Load {
        std::shared_ptr<FullScreenAd> ad;
        std::optional<AdError> error;
        bool answered = false;
    };
    std::shared_ptr<Load> load(AdFormat format, const std::string& unit = "unit") {
        auto out = std::make_shared<Load>();
        auto done = [out](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            out->ad = std::move(ad);
            out->error = std::move(error);
            out->answered = true;
        };
        AdRequest request = AdRequest::withKeyword("toys");
        switch (format) {
            case AdFormat::Interstitial:
                network.loadInterstitial(unit, request, done);
                break;
            case AdFormat::Rewarded:
                network.loadRewarded(unit, request, done);
                break;
            case AdFormat::RewardedInterstitial:
                network.loadRewardedInterstitial(unit, request, done);
                break;
            default:
                network.loadAppOpen(unit, ScreenOrientation::Portrait, request, done);
                break;
        }
        return out;
    }

    // A loaded ad of `format` with its events in the journal as `format`'s key.
    std::shared_ptr<FullScreenAd> ready(AdFormat format) {
        auto l = load(format);
        engine.runUntil([&] { return l->answered; }, 600);
        if (l->ad) listen(l->ad->events, std::string(adFormatKey(format)));
        return l->ad;
    }

    // A loaded ad of `format`, shown.
    std::shared_ptr<FullScreenAd> up(AdFormat format) {
        auto ad = ready(format);
        if (ad) show(*ad);
        return ad;
    }

    // Shows `ad`; every reward granted goes into the journal.
    void show(FullScreenAd& ad) {
        ad.show([this](const AdReward& r) {
            journal.push_back("reward:" + r.type + ":" +
                              std::to_string(static_cast<int>(r.amount)));
        });
    }

    TestAdNetwork network;
    Engine engine;
    std::vector<std::string> journal;
};

}  // namespace platform::testkit
