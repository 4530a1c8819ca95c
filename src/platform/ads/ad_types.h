#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdFormat {
    Banner,
    MediumRectangle,
    Interstitial,
    Rewarded,
    AppOpen,
    RewardedInterstitial
};

inline constexpr AdFormat kAdFormats[] = {AdFormat::Banner,       AdFormat::MediumRectangle,
                                          AdFormat::Interstitial, AdFormat::Rewarded,
                                          AdFormat::AppOpen,      AdFormat::RewardedInterstitial};

// "Rewarded interstitial", as a person reads it.
std::string_view adFormatTitle(AdFormat format);
// "rewarded_interstitial", as settings files and logs name it.
std::string_view adFormatKey(AdFormat format);
std::optional<AdFormat> adFormatFromKey(std::string_view key);
bool isFullScreen(AdFormat format);
bool isRewarded(AdFormat format);

// Why a load, a show or the inspector failed, in the network's own words.
struct AdError {
    std::string message;
};

// What an advertisement earned: the SDK's currency code and integer value (micros).
struct AdValue {
    std::string currency_code;
    std::int64_t value = 0;
};

// What a rewarded advertisement grants once it has been watched to its end.
struct AdReward {
    std::string type;
    double amount = 0;
};

enum class ChildDirectedTreatment { Unspecified, ChildDirected, NotChildDirected };

// Applies to every request made after it is set.
struct RequestConfiguration {
    ChildDirectedTreatment child_directed = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> test_device_ids;
};

// An opaque request; the game gives every request the same keyword.
struct AdRequest {
    std::vector<std::string> keywords;

    static AdRequest withKeyword(std::string keyword) { return {{std::move(keyword)}}; }
};

// Picture pixels of the game's 540 x 960 portrait picture.
struct AdSize {
    int width = 0;
    int height = 0;

    // The standard medium rectangle.
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    // A banner across `width`, as tall as phones make an anchored adaptive one in portrait:
    // the 320 x 50 proportion, kept between 50 and 90 pixels.
    static AdSize anchoredAdaptive(int width);
    friend bool operator==(AdSize, AdSize) = default;
};

enum class AdPosition { Top, Bottom };
enum class ScreenOrientation { Portrait, Landscape };
enum class AppState { Foreground, Background };

using RewardCallback = std::function<void(const AdReward&)>;

// What an advertisement tells its owner. Each slot may stay empty. Views raise loaded and
// load_failed; full-screen advertisements raise failed_to_show; both raise the rest.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> load_failed;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void(const AdError&)> failed_to_show;
    std::function<void(const AdValue&)> paid;
};

}  // namespace platform
