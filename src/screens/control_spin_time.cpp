// The world-time request of the wheel: asked again every second until a reply comes.
#include <charconv>
#include <memory>
#include <optional>

#include "platform/json/record_reader.h"
#include "platform/log/log.h"
#include "platform/net/http_client.h"
#include "platform/scene/game_object.h"
#include "screens/control_spin.h"

namespace game {

namespace {

// The last segment of the request path names the zone in every log line.
constexpr std::string_view kZone = "Bangkok";
// Beyond 9999-12-31 no calendar on any device is asked.
constexpr std::int64_t kLastTime = 253402300799;

std::string shortened(const std::string& text) {
    constexpr size_t kShown = 40;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

std::string line(std::string_view what, const std::string& detail) {
    return std::string(kZone) + std::string(what) + detail;
}

// The member as text: the service sends a number, a text is taken as well.
std::string unixtimeText(const std::string& body) {
    std::optional<platform::JsonReader> reply = platform::JsonReader::parse(body, nullptr);
    if (!reply) return {};
    std::optional<platform::JsonNode> member = reply->root().member("unixtime");
    if (!member) return {};
    std::int64_t number = 0;
    if (member->get(number)) return std::to_string(number);
    std::string text;
    member->get(text);
    return text;
}

std::optional<std::int64_t> parseTime(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end || value < 0 || value > kLastTime) return std::nullopt;
    return value;
}

}  // namespace

void Control_spin::startGet() {
    if (!http || time_server.empty()) {
        platform::log::error(line(": Error: ", "no world-time server is set"));
        return;
    }
    startRoutine(getTime());
}

Routine Control_spin::getTime() {
    std::string url = time_server;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += kTimePath;
    auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
    http->get(url, [reply](const platform::HttpResponse& r) { *reply = r; });
    // A named wait: GCC 12 destroys a temporary awaitable's captures twice.
    WaitUntil arrived([slot = reply.get()] { return slot->has_value(); });
    co_await arrived;
    if (handleReply(**reply)) co_return;
    co_await WaitSeconds(1);
    startGet();
}

bool Control_spin::handleReply(const platform::HttpResponse& reply) {
    if (!reply.completed) {
        platform::log::error(line(": Error: ", reply.error));
        return false;
    }
    if (!reply.ok()) {
        platform::log::error(line(": HTTP Error: ", "HTTP " + std::to_string(reply.status)));
        return false;
    }
    data.unixtime = unixtimeText(reply.body);
    platform::log::info(line(":\nReceived: ", shortened(data.unixtime)));
    std::optional<std::int64_t> seconds = parseTime(data.unixtime);
    if (!seconds) {
        // Asking again would only get the same answer; the next opening asks anew.
        platform::log::error(line(": Error: ", "the reply holds no usable \"unixtime\""));
        showOffer(Offer::NoDate);
        return true;
    }
    parserData(*seconds);
    return true;
}

}  // namespace game
