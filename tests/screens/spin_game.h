#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/hostile_frames.h"
#include "platform/loopback_server.h"
#include "screens/control_spin.h"
#include "screens/screen_game.h"

namespace game::testkit {

inline constexpr std::int64_t kDay = 86400;
// 2026-12-26 12:00 UTC.
inline constexpr std::int64_t kSomeNoon = 1798286400;

// The game with the daily wheel asking a world-time server on 127.0.0.1 that the test
// scripts, in a time zone the test chooses (UTC unless it says otherwise).
class SpinGame : public ScreenGame {
  protected:
    using Reply = std::function<void(const httplib::Request&, httplib::Response&)>;

    void SetUp() override;
    void TearDown() override;

    // The game asking the test's server, or `base_url` when given (a refused one).
    void launchWheel(platform::HttpLimits limits = {},
                     std::optional<std::string> base_url = std::nullopt);
    // What the server answers from now on; by default a time reply of answerTime.
    void answer(Reply reply);
    // A reply as the public service sends it: JSON with "unixtime" among other members.
    void answerTime(std::int64_t unixtime);
    // Requests the server has received.
    int requests() const { return requests_.load(); }
    // The device's time zone, as the TZ setting (restored after the test).
    void setZone(const std::string& tz);

    Control_spin& spin() const { return *game_.spin; }
    // What the wheel shows below itself: "spin", "ad spin", "come back", "no date",
    // "waiting" (for the time), or nothing ("").
    std::string offer() const;
    // Opens the wheel with the lobby's button and runs frames until it has dealt with the
    // server's reply; false if it never did.
    bool openWheel();
    // The wheel's close button.
    void closeWheel();
    // Frames until the wheel is idle: the turn done and its prize notice closed.
    bool runUntilSettled();
    // Frames run with a little wall time each, for replies that take real time; timed into
    // hostile_frames_ once a case has begun there.
    bool runUntil(const std::function<bool()>& done, double wall_seconds = 10);
    std::optional<platform::testkit::HostileFrames> hostile_frames_;

    int coins() const;

  private:
    mutable std::mutex reply_mutex_;
    Reply reply_;
    std::atomic<int> requests_{0};
    std::optional<std::string> zone_before_;
    bool zone_set_ = false;

  protected:
    // Last, so it stops before what its handler reads goes.
    platform::testkit::LoopbackServer server_;
};

}  // namespace game::testkit
