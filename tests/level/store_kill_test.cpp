// The game killed at random moments while it plays levels on a real store: the store must
// stay sound and every value must be one it really had. TOYTRAILS_KILL_RUNS sets how many
// runs (a few dozen by default), TOYTRAILS_KILL_SEED the random moments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/store_keys.h"

namespace game::testkit {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Starts `simulate` on the store, writing it, with its output thrown away.
pid_t startGame(const std::string& store, int level) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string level_text = std::to_string(level);
    execl(TOYTRAILS_BINARY, TOYTRAILS_BINARY, "simulate", "--mode", "0", "--level",
          level_text.c_str(), "--paths", "hint", "--store", store.c_str(), "--write-store",
          static_cast<char*>(nullptr));
    _exit(127);
}

struct Saved {
    bool sound = false;
    std::string verdict;
    std::map<std::string, sqlite3_int64> integers;
    std::map<std::string, std::string> texts;
    std::vector<std::string> odd;  // values of neither type
};

// Opens the store as the next launch would (which also replays its log) and reads it all.
Saved inspect(const std::string& path) {
    Saved saved;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        saved.verdict = sqlite3_errmsg(db);
        sqlite3_close(db);
        return saved;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        saved.verdict += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    saved.sound = saved.verdict == "ok";
    if (sqlite3_prepare_v2(db, "SELECT name, value FROM entries", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string name =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            switch (sqlite3_column_type(statement, 1)) {
                case SQLITE_INTEGER:
                    saved.integers[name] = sqlite3_column_int64(statement, 1);
                    break;
                case SQLITE_TEXT:
                    saved.texts[name] =
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
                    break;
                default:
                    saved.odd.push_back(name);
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return saved;
}

sqlite3_int64 value(const Saved& saved, std::string_view key) {
    auto found = saved.integers.find(std::string(key));
    return found == saved.integers.end() ? 0 : found->second;
}

TEST(StoreKillTest, KilledAtRandomMomentsTheStoreStaysSoundAndKeepsEveryValue) {
    const int runs = fromEnvironment("TOYTRAILS_KILL_RUNS", 30);
    const int seed = fromEnvironment("TOYTRAILS_KILL_SEED", 11);
    std::string dir = ::testing::TempDir() + "store-kill-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string store = dir + "/store.db";

    // One whole run first: the moments to kill at spread over how long a run lasts.
    const auto started = Clock::now();
    int status = 0;
    const pid_t first = startGame(store, 0);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    Saved before = inspect(store);
    ASSERT_TRUE(before.sound) << before.verdict;
    ASSERT_EQ(value(before, keys::cur_level), 1);

    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_int_distribution<long> moment(0, whole.count() * 6 / 5);
    int kills = 0, finished = 0, unsound = 0, lost_or_torn = 0;
    for (int i = 0; i < runs; ++i) {
        const int level = static_cast<int>(value(before, keys::cur_level));
        const pid_t game = startGame(store, level);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(game, SIGKILL);
        ASSERT_EQ(waitpid(game, &status, 0), game);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            ++kills;
        else
            ++finished;

        const Saved after = inspect(store);
        SCOPED_TRACE("run " + std::to_string(i) + " at level " + std::to_string(level));
        if (!after.sound) {
            ++unsound;
            ADD_FAILURE() << "integrity check: " << after.verdict;
            continue;
        }
        // A run sets the counter to its level, and a win moves it on and then pays 10 coins
        // and one for each key picked up: nothing else is a value the store ever had.
        const auto cur_level = value(after, keys::cur_level);
        const auto coins_paid = value(after, keys::coin) - value(before, keys::coin);
        // The counter stays on the game's last level (the 100th) when it is won again.
        constexpr int kLastLevel = 99;
        const bool won = cur_level == level + 1 || (level == kLastLevel && cur_level == level);
        bool had = (cur_level == level || won) &&
                   (coins_paid == 0 || (won && coins_paid >= 10 && coins_paid <= 30)) &&
                   value(after, keys::cur_key) >= 0 && value(after, keys::cur_key) <= 2 &&
                   after.odd.empty();
        for (const auto& [name, text] : after.texts)
            had = had && name == keys::config_level_show_popup_free &&
                  text == keys::popup_free_builtin;
        if (!had) {
            ++lost_or_torn;
            ADD_FAILURE() << "level " << cur_level << ", coins " << value(before, keys::coin)
                          << " -> " << value(after, keys::coin);
        }
        before = after;
    }
    std::printf(
        "kills %d, runs that finished first %d, integrity failures %d, lost or torn "
        "values %d, final level %lld\n",
        kills, finished, unsound, lost_or_torn,
        static_cast<long long>(value(before, keys::cur_level)));
    EXPECT_GT(kills, 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game::testkit
