// The world-time reply the daily wheel reads "unixtime" from, fetched from a file as the
// service would send it. After a reply the wheel offers exactly one thing: a spin only for a
// usable time, with a real day of the month, and "no date" for a reply without one.
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_support.h"
#include "wheel.h"

namespace {

// 9999-12-31 less a day, so no time zone moves it past the last calendar year.
constexpr std::int64_t kLastUsable = 253402300799 - 86400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Wheel wheel;
    const std::string_view reply = fuzz::text(data, size);
    const std::string offer = wheel.open(reply);
    if (offer == "waiting") fuzz::fail("a file reply left the wheel waiting");
    if (offer != "no date") {
        const int day = wheel.spin->dayOfMonth();
        if (day < 1 || day > 31) fuzz::fail("a spin is offered on day " + std::to_string(day));
    }
    const nlohmann::json doc = nlohmann::json::parse(reply, nullptr, false);
    const bool has_member = doc.is_object() && doc.contains("unixtime");
    const nlohmann::json member = has_member ? doc["unixtime"] : nlohmann::json();
    if ((!has_member || member.is_null() || member.is_boolean() || member.is_structured()) &&
        offer != "no date")
        fuzz::fail("a reply without a time offers \"" + offer + "\"");
    if (member.is_number_integer() && member.get<std::int64_t>() >= 0 &&
        member.get<std::int64_t>() <= kLastUsable && offer == "no date")
        fuzz::fail("the time " + member.dump() + " offers no spin");
    return 0;
}
