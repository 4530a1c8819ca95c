/*
 * Runs the assembled game against a loopback server and follows fetched values to where they end
 * up: the level and UI fields and the persistent store. A test first calls `serve`, which starts
 * the server, then `launchFetching`, which needs its URL, and then pumps frames until the values
 * or a log line show up.
 */
#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/level_files.h"
#include "level/test_game.h"
#include "platform/loopback_server.h"
#include "screens/control_ui.h"

namespace game {
namespace {

using platform::testkit::LoopbackServer;
using platform::testkit::waitFor;

// The whole game fetching its pacing values from a loopback server.
class RemoteValuesTest : public testkit::TestGame {
  protected:
    void serve(std::string body) {
        // The body is captured by value because the handler runs after `serve` has returned.
        server_.server().Get("/config", [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        server_.start();
    }
    // The basic fixture levels, the game making its own remote configuration service.
    void launchFetching() {
        std::string error;
        auto texts = readLevelFiles(testkit::fixtureLevels("basic"), &error);
        ASSERT_TRUE(texts) << error;
        assemble(*texts, {.physics = false, .remote_config_url = server_.url("/config")});
    }
    // Releases the game while `server_`, a member of this class, still exists.
    void TearDown() override { assembly_.reset(); }
    bool untilLogged(const std::string& line) {
        return waitFor([&] { return log_.contains(line); },
                       [&] { engine_->runFrame(platform::Engine::kHeadlessFrameTime); });
    }

    LoopbackServer server_;
};

TEST_F(RemoteValuesTest, TheThreePacingValuesAreAppliedAndStored) {
    serve(R"({"config_time_countdown_show_inter": 45, "config_level_show_inter": 5,
              "config_level_show_popup_free": "3,6,9"})");
    launchFetching();
    Control_level& level = *game_.level;
    ASSERT_TRUE(waitFor(
        [&] {
            // Only the list is awaited; the checks below add no frames, so the other two values
            // must be in place by then.
            return game_.ui->lvl_free == std::vector<int>{3, 6, 9};
        },
        [&] { engine_->runFrame(platform::Engine::kHeadlessFrameTime); }));
    EXPECT_EQ(level.config_time_countdown_show_inter, 45);
    // The served level count is held one lower, in the field and in the store alike: 5 becomes 4,
    // and 7 in the next test becomes 6.
    EXPECT_EQ(level.config_level_show_ads, 4);
    EXPECT_EQ(store_->getInt(keys::config_time_countdown_show_inter, 0), 45);
    EXPECT_EQ(store_->getInt(keys::config_level_show_inter, 0), 4);
    EXPECT_EQ(store_->getString(keys::config_level_show_popup_free, ""), "3,6,9");
    EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

TEST_F(RemoteValuesTest, AKeyTheServerLacksIsLoggedAndItsDefaultStays) {
    serve(R"({"config_time_countdown_show_inter": 20, "config_level_show_inter": 7})");
    launchFetching();
    // Copied before more frames run, so the later comparison shows that the missing key changed
    // nothing.
    const std::vector<int> built_in = game_.ui->lvl_free;
    ASSERT_TRUE(untilLogged("[Quorvane]==>Remote dont have key config_level_show_popup_free !<=="));
    EXPECT_EQ(game_.level->config_time_countdown_show_inter, 20);
    EXPECT_EQ(game_.level->config_level_show_ads, 6);
    EXPECT_EQ(game_.ui->lvl_free, built_in);
    // The fallback is empty, so this list can only come from the store: the default is saved even
    // though the server never sent the key.
    EXPECT_EQ(store_->getString(keys::config_level_show_popup_free, ""),
              "5,10,15,20,25,30,35,40,45,50,55");
}

}  // namespace
}  // namespace game
