#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/attempt_game.h"
#include "level/control_level.h"
#include "level/game_controller.h"

namespace game::testkit {
namespace {

// Listeners learn of the board's moments from the signals alone, in the order they happen.
class GameSignalsTest : public AttemptGame {
  protected:
    void SetUp() override {
        AttemptGame::SetUp();
        launchAttempt();
        GameController& gc = *game_.controller;
        Control_level& level = *game_.level;
        gc.board_built.connect([this] { heard_.push_back("board built"); });
        gc.drive_started.connect([this] { heard_.push_back("drive started"); });
        gc.attempt_won.connect([this] { heard_.push_back("won"); });
        gc.attempt_lost.connect([this] { heard_.push_back("lost"); });
        level.level_loaded.connect([this] { heard_.push_back("level loaded"); });
        level.coins_changed.connect(
            [this](std::int32_t coins) { heard_.push_back("coins " + std::to_string(coins)); });
    }
    std::vector<std::string> heard_;
};

TEST_F(GameSignalsTest, ABuildADriveAndAWinAreEachToldOnce) {
    ASSERT_TRUE(startMode(0));
    EXPECT_EQ(heard_, (std::vector<std::string>{"board built", "level loaded"}));
    // Without routes the drive does not start, and nothing is told.
    game_.controller->CheckingStartGame();
    EXPECT_EQ(heard_.size(), 2u);

    int before = game_.level->cur_coin;
    ASSERT_TRUE(winByDriving());
    // The win panel pays the coins 2 s later.
    ASSERT_GT(framesUntil([&] { return heard_.size() >= 5; }, 300), 0);
    EXPECT_EQ(heard_, (std::vector<std::string>{"board built", "level loaded", "drive started",
                                                "won", "coins " + std::to_string(before + 10)}));
}

TEST_F(GameSignalsTest, ALossIsToldWhenItIsReported) {
    ASSERT_TRUE(startMode(0));
    heard_.clear();
    game_.controller->ShowUILose();
    EXPECT_EQ(heard_, std::vector<std::string>{"lost"});
}

}  // namespace
}  // namespace game::testkit
