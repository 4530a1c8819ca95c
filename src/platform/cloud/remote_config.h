#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How a fetch task ended.
enum class FetchOutcome { Cancelled, Faulted, Completed };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error, Other };

struct FetchInfo {
    LastFetchStatus last_fetch_status = LastFetchStatus::Pending;
    FetchFailureReason failure_reason = FetchFailureReason::None;
    std::chrono::system_clock::time_point throttled_end_time{};
    std::chrono::system_clock::time_point fetch_time{};  // of the last successful fetch
};

// The remote configuration service: fetched values wait until activated, then the active
// values answer lookups. Every completion runs on the main loop.
class RemoteConfig {
  public:
    static constexpr const char* kAvailable = "available";

    virtual ~RemoteConfig() = default;
    // "available" when fetching can work, otherwise the reason ("unconfigured").
    virtual void checkDependencies(std::function<void(const std::string& status)> done) = 0;
    // A fetch younger than `cache_expiry` is reused; zero always fetches anew.
    virtual void fetch(std::chrono::seconds cache_expiry,
                       std::function<void(FetchOutcome)> done) = 0;
    virtual FetchInfo info() const = 0;
    virtual void activate(std::function<void()> done) = 0;
    virtual std::vector<std::string> keys() const = 0;
    // The active value as text; integers read from the same text.
    virtual std::optional<std::string> value(const std::string& key) const = 0;
};

}  // namespace platform
