/*
 * Plays an attempt to a loss, retries it to a win and moves on, then reads back the JSON-lines
 * file written meanwhile. The recorder stands between the engine and the in-memory analytics, so
 * file and memory must end with the same event names in the same order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "level/attempt_game.h"
#include "level/game_controller.h"
#include "platform/cloud/json_lines_analytics.h"
#include "platform/scratch_folder.h"

namespace game::testkit {
namespace {

namespace fs = std::filesystem;

class AnalyticsLinesTest : public AttemptGame {
  protected:
    // Members of this class are destroyed before inherited ones, so the assembly is released here,
    // while the scratch folder still exists.
    void TearDown() override { assembly_.reset(); }
    platform::testkit::ScratchFolder scratch_;
    fs::path path_ = scratch_.path() / "analytics.jsonl";
};

TEST_F(AnalyticsLinesTest, ALostThenWonAttemptIsRecordedLineByLine) {
    launchAttempt();
    platform::JsonLinesAnalytics record(path_.string(), &analytics_);
    engine_->setAnalytics(&record);
    GameController& gc = *game_.controller;

    ASSERT_TRUE(startMode(0));
    GameObject& wall = obstacle("enemy", carAt(0) + Vec2{0, 1});
    setRoute(0, {{0, 1}, {0, 2}});
    setRoute(2, {{0, 1}, {0, 2}});
    startDriving();
    ASSERT_GT(framesUntil([&] { return gc.UI_Lose->activeSelf(); }, 400), 0);
    engine_->scene().destroy(wall);
    gc.AwaitRestartLevel();
    ASSERT_TRUE(runUntilBuilt());
    ASSERT_TRUE(winByDriving());
    ASSERT_GT(framesUntil([&] { return gc.UI_Win->activeSelf(); }, 200), 0);
    gc.AwaitNextLevel();
    ASSERT_TRUE(runUntilBuilt());

    std::ifstream in(path_);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line parses to a discarded value, so the next check
        // fails and prints the line.
        auto doc = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << line;
        EXPECT_EQ(doc["parameters"], nlohmann::json::object()) << line;
        names.push_back(doc["name"]);
    }
    // The events of the win already carry 2, because the number has moved on before they are
    // named.
    EXPECT_EQ(names, (std::vector<std::string>{"start_level_nomal_1", "fail_level_nomal_1",
                                               "retry_level_nomal_1", "start_level_nomal_1",
                                               "next_level_nomal_2", "win_level_nomal_2",
                                               "start_level_nomal_2"}));
    EXPECT_EQ(names, analytics_.names());
}

}  // namespace
}  // namespace game::testkit
