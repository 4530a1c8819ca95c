/*
 * Maps ad formats to display titles and settings keys, sorts them into kinds, and sizes adaptive
 * banners.
 */
#include "platform/ads/ad_types.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

struct FormatNames {
    AdFormat format;
    std::string_view title;
    std::string_view key;
};

// Each AdFormat needs a row here, because names() dereferences the search result without testing
// for the end.
constexpr FormatNames kNames[] = {
    {AdFormat::Banner, "Banner", "banner"},
    {AdFormat::MediumRectangle, "Medium rectangle", "mrec"},
    {AdFormat::Interstitial, "Interstitial", "interstitial"},
    {AdFormat::Rewarded, "Rewarded", "rewarded"},
    {AdFormat::AppOpen, "App open", "app_open"},
    {AdFormat::RewardedInterstitial, "Rewarded interstitial", "rewarded_interstitial"},
};

const FormatNames& names(AdFormat format) {
    return *std::find_if(std::begin(kNames), std::end(kNames),
                         [&](const FormatNames& n) { return n.format == format; });
}

}  // namespace

std::string_view adFormatTitle(AdFormat format) {
    return names(format).title;
}

std::string_view adFormatKey(AdFormat format) {
    return names(format).key;
}

std::optional<AdFormat> adFormatFromKey(std::string_view key) {
    // Searches kAdFormats, so a format must be listed there as well to be found by key. The match
    // is exact, including case.
    for (AdFormat f : kAdFormats)
        if (adFormatKey(f) == key) return f;
    return std::nullopt;
}

bool isFullScreen(AdFormat format) {
    // Defined by exclusion: a newly added format counts as full-screen unless it is named here.
    return format != AdFormat::Banner && format != AdFormat::MediumRectangle;
}

bool isRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

AdSize AdSize::anchoredAdaptive(int width) {
    // Width 540 gives 84.375, rounded to 84. Width 200 gives 31 and is raised to 50; width 640
    // gives 100 and is cut to 90.
    int height = static_cast<int>(std::lround(static_cast<double>(width) * 50.0 / 320.0));
    return {width, std::clamp(height, 50, 90)};
}

}  // namespace platform
