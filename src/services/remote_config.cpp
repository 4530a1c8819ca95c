/*
 * Carries the remote configuration from a dependency check, through fetch and activation, to the
 * callbacks of callers waiting for a key. Waking starts the chain, and each stage starts the next
 * from its completion, passing on a weak handle to the component so that an answer may arrive
 * after the component has gone. The last stage copies the key list into the registered component
 * and raises the flag that waiting routines poll once a second. A value may therefore be asked for
 * before, during or after the fetch. A fetch that is pending or failed leaves the flag as it was,
 * and the waiters keep counting.
 */
#include "services/remote_config.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {
namespace {

constexpr const char* kTag = "[Quorvane]==>";

// Local time as text such as "2024-01-05 09:03:07": 19 characters and the terminator, well within
// the 32-byte buffer. localtime_r fills the caller's own struct, so no static buffer is shared
// between threads.
std::string localDateTime(std::chrono::system_clock::time_point when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// The whole text has to be the number. from_chars stops at the first character it can't use, so
// "12abc" yields 12 but fails the test on `end`; it also takes no leading space or plus sign. A
// number past 64 bits sets `ec` and ends as 0 too.
std::int64_t ConfigValue::LongValue() const {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return v;
    platform::log::error("remote configuration value \"" + text + "\" is not an integer");
    return 0;
}

std::int32_t ConfigValue::IntValue() const {
    // The clamp has to come before the cast: 5000000000 becomes 2147483647. Text too large even
    // for 64 bits has already turned into 0 and doesn't reach the upper limit.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(LongValue(), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

// The scene search doesn't register what it finds, so it is repeated on each call until a
// component wakes. The result is null when there is no current engine or the scene holds no such
// component.
init* init::Instance() {
    if (_instant) return _instant;
    platform::Engine* engine = platform::Engine::current();
    return engine ? engine->scene().findObjectOfType<init>() : nullptr;
}

init::~init() {
    // A duplicate being destroyed must leave the first component's registration in place.
    if (_instant == this) _instant = nullptr;
}

void init::awake() {
    // Objects are compared, not components: a second component on the same object takes over the
    // registration, since destroying the object would take both down.
    if (_instant && &_instant->gameObject() != &gameObject())
        scene().destroy(gameObject());
    else
        _instant = this;
    platform::RemoteConfig* remote = engine().remoteConfig();
    if (!remote) return;
    // The callback captures the engine and the weak handle rather than `this`, because the
    // component may be destroyed before the check answers.
    Engine& engine = this->engine();
    Self self = self_;
    remote->checkDependencies([&engine, remote, self](const std::string& status) {
        // Runs before the status is looked at, so analytics collection is switched on even when
        // the dependency check fails.
        engine.setAnalyticsCollectionEnabled(true);
        if (status == platform::RemoteConfig::kAvailable)
            InitializeServices(*remote, self);
        else
            platform::log::error(std::string(kTag) +
                                 " Could not resolve all dependencies: " + status + " <==");
    });
}

void init::FetchRemoteConfig() {
    if (platform::RemoteConfig* remote = engine().remoteConfig())
        InitializeServices(*remote, self_);
}

void init::InitializeServices(platform::RemoteConfig& remote, Self self) {
    platform::log::info("Fetching data...");
    remote.fetch(std::chrono::seconds(0), [&remote, self](platform::FetchOutcome outcome) {
        onFetchCompleted(remote, self, outcome);
    });
}

// `outcome` only selects the first log line. What happens next depends on the status the service
// recorded, and only Success goes on to activation.
void init::onFetchCompleted(platform::RemoteConfig& remote, Self self,
                            platform::FetchOutcome outcome) {
    using platform::FetchFailureReason;
    using platform::LastFetchStatus;
    const std::string tag(kTag);
    if (outcome == platform::FetchOutcome::Cancelled)
        platform::log::info(tag + " Fetch canceled. <==");
    else if (outcome == platform::FetchOutcome::Faulted)
        platform::log::error(tag + " Fetch encountered an error <==");
    else
        platform::log::info(tag + " Fetch completed successfully! <==");

    const platform::FetchInfo info = remote.info();
    switch (info.last_fetch_status) {
        case LastFetchStatus::Pending:
            platform::log::info(tag + " Latest Fetch call still pending. <==");
            return;
        case LastFetchStatus::Failure:
            if (info.failure_reason == FetchFailureReason::Throttled)
                platform::log::error(tag + " Fetch throttled until " +
                                     localDateTime(info.throttled_end_time) + " <==");
            else if (info.failure_reason == FetchFailureReason::Error)
                platform::log::error(tag + " Fetch failed for unknown reason <==");
            return;
        case LastFetchStatus::Success:
            // The time and tag are captured by value because the locals they come from may be gone
            // when activation completes.
            remote.activate([&remote, self, fetch_time = info.fetch_time, tag] {
                // Only the registered component publishes: a copy that destroyed itself still
                // activated the values for everyone.
                if (auto holder = self.lock(); holder && *holder == _instant) {
                    init& registered = **holder;
                    registered._keyConfigs = remote.keys();
                    registered._isFetchDone.store(true);
                }
                platform::log::info(tag + " Remote data loaded and ready (last fetch time " +
                                    localDateTime(fetch_time) + ").<==");
            });
            return;
    }
}

void init::GetValueRemoteAsync(const std::string& key,
                               std::function<void(const ConfigValue&)> callback) {
    startRoutine(AwaitValue(key, std::move(callback)));
}

// `key` is taken by value so that the coroutine keeps its own copy across the waits, when the
// caller's string may no longer exist. On a timeout or an unknown key the callback is not called
// at all, so a caller needs its default in place beforehand.
Routine init::AwaitValue(std::string key, std::function<void(const ConfigValue&)> callback) {
    int waited = 0;
    // If the flag is already up there is no wait. A fetch noticed after the third wait leaves
    // `waited` at 3, while one that never lands leaves it at 360.
    while (!_isFetchDone.load() && waited < kFetchWaitPolls) {
        ++waited;
        co_await WaitSeconds(1);
    }
    // Judged by the count alone: a fetch that lands during the last wait is still late.
    if (waited >= kFetchWaitPolls) {
        platform::log::error(std::string(kTag) + "Fetch data " + key +
                             " fail, becuz time out! Check your network please!<==");
        co_return;
    }
    if (std::find(_keyConfigs.begin(), _keyConfigs.end(), key) == _keyConfigs.end()) {
        platform::log::error(std::string(kTag) + "Remote dont have key " + key + " !<==");
        co_return;
    }
    if (!callback) co_return;
    platform::RemoteConfig* remote = engine().remoteConfig();
    // A listed key can still come back without a value; the callback then runs with empty text
    // instead of being skipped.
    callback(ConfigValue{remote ? remote->value(key).value_or("") : std::string()});
}

}  // namespace game
