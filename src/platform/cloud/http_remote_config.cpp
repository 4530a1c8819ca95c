/*
 * Keeps a key-to-text map from an HTTP reply in two stages: a good reply replaces fetched_, while
 * lookups read active_, which changes only when activate() copies the fetched map over. fetch()
 * first settles what needs no request (a recent enough success, a running throttle, an empty URL)
 * and otherwise passes finishFetch() to the HTTP client as the completion. On these paths info_ is
 * settled before done runs, so a callback that reads info() sees the outcome it was just told.
 */
#include "platform/cloud/http_remote_config.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_depth.h"
#include "platform/log/log.h"

namespace platform {

HttpRemoteConfig::HttpRemoteConfig(HttpClient& http, std::string url)
    : http_(http), url_(std::move(url)) {}

void HttpRemoteConfig::checkDependencies(std::function<void(const std::string&)> done) {
    done(url_.empty() ? "unconfigured" : kAvailable);
}

void HttpRemoteConfig::fetch(std::chrono::seconds cache_expiry,
                             std::function<void(FetchOutcome)> done) {
    const auto now = std::chrono::system_clock::now();
    // With an expiry of 3600 s, a success 10 minutes old completes here without a request, and one
    // two hours old is fetched again. has_fetched_ keeps the default fetch_time from counting as a
    // fetch.
    if (has_fetched_ && cache_expiry.count() > 0 && now - info_.fetch_time < cache_expiry) {
        info_.last_fetch_status = LastFetchStatus::Success;
        info_.failure_reason = FetchFailureReason::None;
        done(FetchOutcome::Completed);
        return;
    }
    // Asking again before the server's date only prolongs the throttle.
    if (info_.failure_reason == FetchFailureReason::Throttled && now < info_.throttled_end_time) {
        // info_ still holds the throttled failure and its end time, so the caller can tell how
        // long to wait.
        done(FetchOutcome::Faulted);
        return;
    }
    if (url_.empty()) {
        fail(FetchFailureReason::Error, "no URL is set");
        done(FetchOutcome::Faulted);
        return;
    }
    info_.last_fetch_status = LastFetchStatus::Pending;
    http_.get(url_, [this, done = std::move(done)](const HttpResponse& response) {
        finishFetch(response, done);
    });
}

void HttpRemoteConfig::finishFetch(const HttpResponse& response,
                                   const std::function<void(FetchOutcome)>& done) {
    const auto now = std::chrono::system_clock::now();
    if (!response.completed) {
        fail(FetchFailureReason::Error, response.error);
        done(FetchOutcome::Faulted);
        return;
    }
    if (response.status == 429) {
        // Without a wait named in the reply, a 429 at 12:00:00 holds requests back until 12:01:00.
        info_.throttled_end_time = response.retryAfter(now).value_or(now + kDefaultThrottle);
        fail(FetchFailureReason::Throttled, "the server asks to wait (HTTP 429)");
        done(FetchOutcome::Faulted);
        return;
    }
    if (!response.ok()) {
        fail(FetchFailureReason::Error, "HTTP status " + std::to_string(response.status));
        done(FetchOutcome::Faulted);
        return;
    }
    // A body nested too deeply becomes null and one that does not parse becomes a discarded value,
    // with no exception thrown; neither is an object, so the one check below catches both.
    nlohmann::json doc = nestsDeeperThan(response.body)
                             ? nlohmann::json()
                             : nlohmann::json::parse(response.body, nullptr, false);
    if (!doc.is_object()) {
        fail(FetchFailureReason::Error, "the reply is not a JSON object");
        done(FetchOutcome::Faulted);
        return;
    }
    // Cleared only now that the reply has proved to be an object, so the failures above leave the
    // earlier values whole. Clearing also drops keys the server no longer sends.
    fetched_.clear();
    // A string goes in without its quotes; 3 becomes "3", true becomes "true", and a nested object
    // its JSON text.
    for (const auto& [key, value] : doc.items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    has_fetched_ = true;
    info_.last_fetch_status = LastFetchStatus::Success;
    info_.failure_reason = FetchFailureReason::None;
    info_.fetch_time = now;
    done(FetchOutcome::Completed);
}

void HttpRemoteConfig::fail(FetchFailureReason reason, const std::string& why) {
    // The URL stays out of the log: it may carry an access token.
    log::error("remote configuration fetch failed: " + why);
    info_.last_fetch_status = LastFetchStatus::Failure;
    info_.failure_reason = reason;
}

void HttpRemoteConfig::activate(std::function<void()> done) {
    // Copied, not moved, so activating twice gives the same values.
    if (has_fetched_) active_ = fetched_;
    done();
}

std::vector<std::string> HttpRemoteConfig::keys() const {
    std::vector<std::string> out;
    out.reserve(active_.size());
    for (const auto& entry : active_) out.push_back(entry.first);
    return out;
}

std::optional<std::string> HttpRemoteConfig::value(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
