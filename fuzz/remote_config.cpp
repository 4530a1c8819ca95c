// The remote-configuration reply, fetched from a file as the server would send it: a JSON
// object becomes the values once activated, anything else fails and leaves the values that
// were active before; every value then reads as an integer the game can narrow.
#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "fuzz_support.h"
#include "platform/cloud/http_remote_config.h"
#include "platform/loop/engine.h"
#include "platform/net/http_client.h"
#include "services/remote_config.h"

namespace {

// What a fetch and an activation ended with, after frames run until the reply came.
std::optional<platform::FetchOutcome> fetchAndActivate(platform::Engine& engine,
                                                       platform::HttpRemoteConfig& remote) {
    std::optional<platform::FetchOutcome> outcome;
    remote.fetch(std::chrono::seconds(0), [&](platform::FetchOutcome o) { outcome = o; });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!outcome && std::chrono::steady_clock::now() < give_up) {
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    if (!outcome) fuzz::fail("a file reply never completed the fetch");
    remote.activate([] {});
    return outcome;
}

std::map<std::string, std::string> activeValues(const platform::HttpRemoteConfig& remote) {
    std::map<std::string, std::string> values;
    for (const std::string& key : remote.keys()) {
        std::optional<std::string> value = remote.value(key);
        if (!value) fuzz::fail("the key \"" + key + "\" is listed but has no value");
        values[key] = *value;
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Engine engine;
    static platform::HttpClient http(engine);
    const std::string_view reply = fuzz::text(data, size);
    const std::string path = fuzz::writeScratch("config.json", R"({"kept": 7})");
    platform::HttpRemoteConfig remote(http, "file://" + path);
    fetchAndActivate(engine, remote);
    const std::map<std::string, std::string> before = activeValues(remote);

    fuzz::writeScratch("config.json", reply);
    const platform::FetchOutcome outcome = *fetchAndActivate(engine, remote);
    const std::map<std::string, std::string> after = activeValues(remote);
    const nlohmann::json doc = nlohmann::json::parse(reply, nullptr, false);
    if (!doc.is_object()) {
        if (outcome == platform::FetchOutcome::Completed)
            fuzz::fail("a reply that is no JSON object completed the fetch");
        if (remote.info().last_fetch_status != platform::LastFetchStatus::Failure)
            fuzz::fail("a failed fetch is not reported as failed");
        if (after != before) fuzz::fail("a failed fetch changed the active values");
        return 0;
    }
    if (outcome != platform::FetchOutcome::Completed)
        fuzz::fail("a JSON object did not complete the fetch");
    if (after.size() != doc.size()) fuzz::fail("the values are not the reply's members");
    for (const auto& [key, value] : doc.items()) {
        auto at = after.find(key);
        if (at == after.end()) fuzz::fail("the member \"" + key + "\" is not a value");
        if (value.is_string() && at->second != value.get<std::string>())
            fuzz::fail("the text of \"" + key + "\" changed");
        // What the game narrows to its counters stays in their range, whatever the text.
        const game::ConfigValue config{at->second};
        const std::int64_t wide = config.LongValue();
        const std::int64_t narrow = config.IntValue();
        const std::int64_t expected =
            std::clamp<std::int64_t>(wide, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
        if (narrow != expected)
            fuzz::fail("\"" + at->second + "\" narrows to " + std::to_string(narrow));
    }
    return 0;
}
