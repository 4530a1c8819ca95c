/*
 * Runs the daily wheel against a loopback HTTP server whose reply the test can swap while it runs.
 * SetUp() installs a time reply and starts the server, launchWheel() points the game at it, and
 * offer() reads back what the wheel shows. The reply is shared with the server's handler under a
 * mutex; the request count is atomic.
 */
#include "screens/spin_game.h"

#include <cstdlib>
#include <ctime>

#include "level/control_level.h"
#include "platform/scene/game_object.h"

namespace game::testkit {

void SpinGame::SetUp() {
    ScreenGame::SetUp();
    // The days the tests name are UTC days unless a test moves the device.
    setZone("UTC0");
    // Set before the server starts, so the handler has a reply to call from the first request on.
    answerTime(kSomeNoon);
    server_.server().Get(std::string(Control_spin::kTimePath),
                         [this](const httplib::Request& req, httplib::Response& res) {
                             ++requests_;
                             Reply reply;
                             {
                                 // The reply is copied under the lock and called outside it, so a
                                 // slow reply does not hold up answer().
                                 std::lock_guard lock(reply_mutex_);
                                 reply = reply_;
                             }
                             reply(req, res);
                         });
    server_.start();
}

void SpinGame::TearDown() {
    if (!zone_set_) return;
    // A TZ that was not set before is unset again, not left empty.
    if (zone_before_)
        setenv("TZ", zone_before_->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void SpinGame::setZone(const std::string& tz) {
    // Only the first call saves the old TZ; a later one would save the test's own zone.
    if (!zone_set_) {
        const char* before = std::getenv("TZ");
        if (before) zone_before_ = before;
        zone_set_ = true;
    }
    setenv("TZ", tz.c_str(), 1);
    tzset();
}

void SpinGame::launchWheel(platform::HttpLimits limits, std::optional<std::string> base_url) {
    std::string url = server_.url("");
    launchAttempt({.time_server_url = base_url.value_or(url), .http_limits = limits});
    ASSERT_NE(game_.spin, nullptr);
}

void SpinGame::answer(Reply reply) {
    std::lock_guard lock(reply_mutex_);
    reply_ = std::move(reply);
}

void SpinGame::answerTime(std::int64_t unixtime) {
    answer([unixtime](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"abbreviation":"+07","timezone":"Asia/Bangkok","unixtime":)" +
                            std::to_string(unixtime) + R"(,"utc_offset":"+07:00"})",
                        "application/json");
    });
}

std::string SpinGame::offer() const {
    const Control_spin& s = spin();
    if (shown(s.btn_spin)) return "spin";
    if (shown(s.btn_reward_spin)) return "ad spin";
    if (shown(s.txt_comeback)) return "come back";
    if (shown(s.txt_no_date)) return "no date";
    if (shown(s.txt_waiting)) return "waiting";
    return "";
}

bool SpinGame::openWheel() {
    tap(screen("UI_lobby/btn_wheel"));
    if (!shown(&spin().gameObject())) return false;
    // Any offer other than "waiting" ends the wait, even the empty one.
    return runUntil([&] { return offer() != "waiting"; });
}

void SpinGame::closeWheel() {
    tap(screen("UI_spin/btn_close"));
}

bool SpinGame::runUntilSettled() {
    // Gives up after 600 frames and returns false.
    return engine_->runUntil([&] { return !spin().rotating(); }, 60 * 10);
}

bool SpinGame::runUntil(const std::function<bool()>& done, double wall_seconds) {
    auto frame = [&] { engine_->runFrame(platform::Engine::kHeadlessFrameTime); };
    return platform::testkit::waitFor(
        done,
        [&] {
            if (hostile_frames_)
                hostile_frames_->frame(frame);
            else
                frame();
        },
        wall_seconds);
}

int SpinGame::coins() const {
    return game_.level->cur_coin;
}

}  // namespace game::testkit
