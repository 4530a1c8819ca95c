#pragma once

// The test network's advertisement objects; only the network makes and reads them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ads_sdk.h"

namespace platform {

class TestAdNetwork;

// Handlers may replace themselves or drop their advertisement while they run, so each runs
// from a copy.
template <class... Args, class... Given>
void raiseEvent(const std::function<void(Args...)>& slot, const Given&... args) {
    if (!slot) return;
    auto handler = slot;
    handler(args...);
}

class TestFullScreenAd final : public FullScreenAd,
                               public std::enable_shared_from_this<TestFullScreenAd> {
  public:
    TestFullScreenAd(TestAdNetwork& network, AdFormat format)
        : network_(&network), format_(format) {}

    AdFormat format() const override { return format_; }
    bool canShow() const override { return network_ && !shown_ && !destroyed_; }
    void show(RewardCallback on_reward = {}) override;
    void destroy() override { destroyed_ = true; }

    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }

  private:
    friend class TestAdNetwork;
    TestAdNetwork* network_;  // null once the network has gone
    AdFormat format_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class TestAdView final : public AdView, public std::enable_shared_from_this<TestAdView> {
  public:
    TestAdView(TestAdNetwork& network, std::string ad_unit, AdSize size, AdPosition position)
        : network_(&network), ad_unit_(std::move(ad_unit)), size_(size), position_(position) {}

    AdFormat format() const override {
        return size_ == AdSize::mediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner;
    }
    AdSize size() const override { return size_; }
    void load(const AdRequest& request) override;
    void show() override;
    void hide() override { hidden_ = true; }
    void destroy() override { destroyed_ = true; }

    AdPosition position() const { return position_; }
    bool destroyed() const { return destroyed_; }
    // Loaded, not hidden, not destroyed.
    bool visible() const { return network_ && loaded_ && !hidden_ && !destroyed_; }

  private:
    friend class TestAdNetwork;
    TestAdNetwork* network_;
    std::string ad_unit_;
    AdSize size_;
    AdPosition position_;
    std::uint64_t load_serial_ = 0;  // answers to an older load are dropped
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool impression_recorded_ = false;  // for the current load
};

}  // namespace platform
