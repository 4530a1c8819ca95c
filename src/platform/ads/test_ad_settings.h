#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ads/ad_types.h"

namespace platform {

// How the local test ad network behaves. A settings file is a JSON object; every member is
// optional:
//
//   {
//     "fill_delay": 1.0,                          seconds from a load to its answer
//     "rewarded_length": 5.0,                     seconds a rewarded ad runs
//     "interstitial_length": 5.0,                 seconds before an interstitial can close
//     "app_open_length": 3.0,                     seconds before an app-open ad closes alone
//     "fail_to_load": {"banner": "No fill."},     format -> the load error's message
//     "fail_to_show": {"rewarded": "Expired."},   format -> the show error's message
//     "paid": {"value": 1500, "currency": "USD"}, what each impression reports (micros)
//     "reward": {"type": "Reward", "amount": 1}   what a completed rewarded ad grants
//   }
//
// Formats are named banner, mrec, interstitial, rewarded, app_open and
// rewarded_interstitial; the rewarded length also serves the rewarded interstitial.
struct TestAdSettings {
    static constexpr double kMaxSeconds = 3600;

    double fill_delay = 1;
    double rewarded_length = 5;
    double interstitial_length = 5;
    double app_open_length = 3;
    std::map<AdFormat, std::string> fail_to_load;
    std::map<AdFormat, std::string> fail_to_show;
    AdValue paid{"USD", 1500};
    AdReward reward{"Reward", 1};

    // How long a shown advertisement of `format` runs before it can close.
    double length(AdFormat format) const;
};

// Reads settings from JSON text. A document that is not a JSON object gives the defaults;
// a member of the wrong kind or out of range keeps its default. Each problem is one log
// line that starts with `context` (the file name).
TestAdSettings parseTestAdSettings(std::string_view text, std::string_view context);
// The same from a file of at most 1 MB; a file that cannot be read gives the defaults and
// one log line.
TestAdSettings readTestAdSettings(const std::string& path);

}  // namespace platform
