#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"

namespace platform {

class Engine;

// An interstitial, rewarded, rewarded interstitial or app-open advertisement, loaded and
// ready. Its events arrive on the main loop; an owner may drop or destroy it from inside
// any of its handlers.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;

    AdEvents events;

    virtual AdFormat format() const = 0;
    // Whether it can still be shown: not yet shown, not destroyed.
    virtual bool canShow() const = 0;
    // Puts it over the game. A rewarded one calls `on_reward` when it has been watched to its
    // end; an advertisement that cannot be shown raises failed_to_show instead.
    virtual void show(RewardCallback on_reward = {}) = 0;
    // Releases it: no more events, no show.
    virtual void destroy() = 0;
};

// A banner or medium rectangle fixed to an edge of the picture. Once loaded it shows itself.
class AdView {
  public:
    virtual ~AdView() = default;

    AdEvents events;

    virtual AdFormat format() const = 0;
    virtual AdSize size() const = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

// Either the advertisement or the error; both empty when the network returned no ad.
using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

// The ads SDK as the game uses it. Every callback runs on the main loop, during a frame.
class AdsSdk {
  public:
    virtual ~AdsSdk() = default;

    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // On the platform that honours it, the app is paused while a full-screen ad covers it.
    virtual void setPauseOnBackground(bool pause) = 0;
    // `on_complete` runs once initialisation is over.
    virtual void initialize(std::function<void()> on_complete) = 0;
    // Runs `action` during the next frame.
    virtual void runOnMainLoop(std::function<void()> action) = 0;

    virtual std::shared_ptr<AdView> createBannerView(const std::string& ad_unit, AdSize size,
                                                     AdPosition position) = 0;
    void loadInterstitial(const std::string& ad_unit, const AdRequest& request,
                          AdLoadCallback done) {
        load(AdFormat::Interstitial, ad_unit, ScreenOrientation::Portrait, request,
             std::move(done));
    }
    void loadRewarded(const std::string& ad_unit, const AdRequest& request, AdLoadCallback done) {
        load(AdFormat::Rewarded, ad_unit, ScreenOrientation::Portrait, request, std::move(done));
    }
    void loadRewardedInterstitial(const std::string& ad_unit, const AdRequest& request,
                                  AdLoadCallback done) {
        load(AdFormat::RewardedInterstitial, ad_unit, ScreenOrientation::Portrait, request,
             std::move(done));
    }
    void loadAppOpen(const std::string& ad_unit, ScreenOrientation orientation,
                     const AdRequest& request, AdLoadCallback done) {
        load(AdFormat::AppOpen, ad_unit, orientation, request, std::move(done));
    }

    // `on_change` is called with the new state every time the app goes to the background or
    // comes back; it replaces any earlier handler.
    virtual void setAppStateListener(std::function<void(AppState)> on_change) = 0;
    // `done` receives the error, or none once the inspector is open.
    virtual void openAdInspector(std::function<void(std::optional<AdError>)> done) = 0;

  protected:
    virtual void load(AdFormat format, const std::string& ad_unit, ScreenOrientation orientation,
                      const AdRequest& request, AdLoadCallback done) = 0;

  private:
    friend class Engine;
    // Frame step 1, right after input: the SDK delivers what is due and takes the touches
    // that fall on its advertisements.
    virtual void runFrame(Engine& engine) = 0;
};

}  // namespace platform
