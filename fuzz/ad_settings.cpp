// The `--ads` settings file of the test ad network: whatever it holds, the network runs with
// lengths it can wait out, messages it can show and a payment and reward that are no
// negative or endless numbers.
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "platform/ads/test_ad_settings.h"

namespace {

void checkSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds > platform::TestAdSettings::kMaxSeconds)
        fuzz::fail(std::string(what) + " is " + std::to_string(seconds) + " s");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeScratch("ads.json", fuzz::text(data, size));
    const platform::TestAdSettings settings = platform::readTestAdSettings(path);
    checkSeconds(settings.fill_delay, "the fill delay");
    for (platform::AdFormat format : platform::kAdFormats)
        checkSeconds(settings.length(format), "an advertisement's length");
    for (const auto* failures : {&settings.fail_to_load, &settings.fail_to_show})
        for (const auto& [format, message] : *failures)
            if (message.empty()) fuzz::fail("a failure has no message");
    if (settings.paid.currency_code.empty()) fuzz::fail("a payment has no currency");
    if (settings.paid.value < 0) fuzz::fail("a payment is negative");
    if (settings.reward.type.empty()) fuzz::fail("a reward has no type");
    if (!std::isfinite(settings.reward.amount) || settings.reward.amount < 0)
        fuzz::fail("a reward is " + std::to_string(settings.reward.amount));
    return 0;
}
