// The game killed at random moments while it plays on a real store: the store must stay
// sound and every value must be one it really had. TOYTRAILS_KILL_RUNS sets how many runs
// (a few dozen by default), TOYTRAILS_KILL_SEED the random moments.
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
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/item_codes.h"
#include "core/store_keys.h"

namespace game::testkit {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Starts the game's binary with `args`, its output going to `out` (thrown away without).
pid_t startTool(std::vector<std::string> args, const std::string& out = "/dev/null") {
    args.insert(args.begin(), TOYTRAILS_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int to = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_WRONLY);
    dup2(to, 1);
    dup2(null, 2);
    execv(TOYTRAILS_BINARY, argv.data());
    _exit(127);
}

// Starts `simulate` on the store, writing it.
pid_t startGame(const std::string& store, int level) {
    return startTool({"simulate", "--mode", "0", "--level", std::to_string(level), "--paths",
                      "hint", "--store", store, "--write-store"});
}

// Waits for a tool started at a random moment within `spread` and kills it there; true
// when the kill came before the tool was done.
bool killAtRandom(pid_t tool, std::mt19937& random, std::chrono::microseconds spread) {
    std::uniform_int_distribution<long> moment(0, spread.count());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(tool, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(tool, &status, 0), tool);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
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
    int kills = 0, finished = 0, unsound = 0, lost_or_torn = 0;
    for (int i = 0; i < runs; ++i) {
        const int level = static_cast<int>(value(before, keys::cur_level));
        if (killAtRandom(startGame(store, level), random, whole * 6 / 5))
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
        // and one for each key picked up, and a third key holds the chest it won until it
        // opens: nothing else is a value the store ever had.
        const auto cur_level = value(after, keys::cur_level);
        const auto coins_paid = value(after, keys::coin) - value(before, keys::coin);
        // The counter stays on the game's last level (the 100th) when it is won again.
        constexpr int kLastLevel = 99;
        const bool won = cur_level == level + 1 || (level == kLastLevel && cur_level == level);
        bool had = (cur_level == level || won) &&
                   (coins_paid == 0 || (won && coins_paid >= 10 && coins_paid <= 30)) &&
                   value(after, keys::cur_key) >= 0 && value(after, keys::cur_key) <= 3 &&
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

// The lines of a JSON-lines file, each parsed; a line that is no JSON (cut short by a
// kill) is null.
std::vector<nlohmann::json> readLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
        if (lines.back().is_discarded()) lines.back() = nullptr;
    }
    return lines;
}

// What the soak's journal says the store holds: the last committed value of each key, the
// set a kill may have cut (begun, and not known committed), and the analytics events the
// runs had logged at their last journaled step.
struct Journaled {
    std::map<std::string, nlohmann::json> values;
    std::optional<nlohmann::json> cut_set;
    long events = 0;
    int cut = 0;  // lines cut short
};

nlohmann::json valueOf(const nlohmann::json& line) {
    return line.contains("int") ? line["int"] : line["text"];
}

Journaled readJournal(const std::string& path) {
    Journaled journal;
    long run_events = 0;
    for (const nlohmann::json& line : readLines(path)) {
        if (line.is_null()) {
            ++journal.cut;
        } else if (line.contains("run")) {
            journal.events += run_events;
            run_events = 0;
        } else if (line.contains("events")) {
            run_events = line["events"].get<long>();
        } else if (line.contains("writing")) {
            journal.cut_set = line;
        } else {
            journal.values[line["key"].get<std::string>()] = valueOf(line);
            journal.cut_set.reset();
        }
    }
    journal.events += run_events;
    return journal;
}

// What a killed soak left in its analytics record: events by their id, and what is wrong
// with them.
struct Recorded {
    long events = 0;
    int cut = 0;  // lines cut short, each the last a killed game wrote
    std::vector<std::string> faults;
};

Recorded readAnalytics(const std::string& path) {
    Recorded record;
    std::set<std::string> ids;
    std::map<std::string, long> last_of_session;
    const std::vector<nlohmann::json> lines = readLines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json& line = lines[i];
        if (line.is_null()) {
            ++record.cut;
            // Only the last line a killed game wrote may be cut: the next launch starts on a
            // line of its own, and the reader skips the fragment.
            const bool last = i + 1 == lines.size();
            const bool before_new_session = !last && i > 0 && !lines[i - 1].is_null() &&
                                            !lines[i + 1].is_null() &&
                                            lines[i - 1]["id"].get<std::string>().substr(0, 16) !=
                                                lines[i + 1]["id"].get<std::string>().substr(0, 16);
            if (!last && !before_new_session)
                record.faults.push_back("a damaged line inside a session, line " +
                                        std::to_string(i + 1));
            continue;
        }
        const std::string id = line["id"].get<std::string>();
        ++record.events;
        if (!ids.insert(id).second) record.faults.push_back("event " + id + " twice");
        const std::string session = id.substr(0, id.find('-'));
        const long sequence = std::stol(id.substr(id.find('-') + 1));
        if (sequence != last_of_session[session] + 1)
            record.faults.push_back("event " + id + " follows " + session + "-" +
                                    std::to_string(last_of_session[session]));
        last_of_session[session] = sequence;
    }
    return record;
}

// Whether a stored text is an owned list as the game writes it: readable codes, each id once.
bool wholeOwnedList(const std::string& key, const std::string& text) {
    if (key != keys::my_baby && key != keys::my_house) return true;
    const int count = key == keys::my_baby ? kOutfitCount : kHouseCount;
    const OwnedListRead read = readOwnedList(text, count);
    return read.skipped.empty() && writeItemList(read.codes) == text;
}

TEST(StoreKillTest, ASoakKilledAtRandomMomentsLosesTearsAndDoublesNothing) {
    const int runs = fromEnvironment("TOYTRAILS_KILL_RUNS", 30);
    const int seed = fromEnvironment("TOYTRAILS_KILL_SEED", 11);
    std::string dir = ::testing::TempDir() + "soak-kill-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string store = dir + "/store.db", journal = dir + "/journal.jsonl",
                      analytics = dir + "/analytics.jsonl", out = dir + "/out";
    auto soak = [&](int run) {
        return startTool(
            {"soak", "--attempts", "6", "--seed", std::to_string(seed + run), "--store", store,
             "--write-store", "--journal", journal, "--analytics", analytics},
            out);
    };
    auto brokenLines = [&] {
        std::ifstream in(out);
        std::string line, broken;
        while (std::getline(in, line))
            if (line.starts_with("broken:")) broken += line + "\n";
        return broken;
    };

    // One whole run first: the moments to kill at spread over how long a run lasts.
    const auto started = Clock::now();
    int status = 0;
    const pid_t first = soak(0);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << brokenLines();
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);

    std::mt19937 random(static_cast<unsigned>(seed));
    int kills = 0, unsound = 0, lost_or_torn = 0, landed = 0;
    for (int i = 1; i <= runs; ++i) {
        if (killAtRandom(soak(i), random, whole * 6 / 5)) ++kills;
        SCOPED_TRACE("run " + std::to_string(i));
        // What the soak checked while it played, up to the kill.
        EXPECT_EQ(brokenLines(), "");
        const Saved after = inspect(store);
        if (!after.sound) {
            ++unsound;
            ADD_FAILURE() << "integrity check: " << after.verdict;
            continue;
        }
        // Every key holds what was last committed to it; the one set a kill may have cut
        // holds its old value or its new one, and whole.
        const Journaled had = readJournal(journal);
        std::map<std::string, nlohmann::json> stored;
        for (const auto& [key, integer] : after.integers) stored[key] = integer;
        for (const auto& [key, text] : after.texts) stored[key] = text;
        std::map<std::string, nlohmann::json> expected = had.values;
        if (had.cut_set) {
            const std::string key = (*had.cut_set)["key"].get<std::string>();
            if (stored.contains(key) && stored[key] == valueOf(*had.cut_set)) {
                ++landed;
                expected[key] = valueOf(*had.cut_set);
                // The next runs start from it: the journal takes it as committed.
                nlohmann::json line = {{"key", key}};
                line[had.cut_set->contains("int") ? "int" : "text"] = valueOf(*had.cut_set);
                std::ofstream(journal, std::ios::app) << "\n" << line.dump() << "\n";
            }
        }
        std::vector<std::string> apart;
        for (const auto& [key, v] : stored) {
            const bool whole = !v.is_string() || wholeOwnedList(key, v.get<std::string>());
            auto found = expected.find(key);
            if (!whole || found == expected.end() || found->second != v)
                apart.push_back(key + " = " + v.dump() +
                                (found == expected.end() ? ", never committed"
                                                         : ", committed " + found->second.dump()));
        }
        for (const auto& [key, v] : expected)
            if (!stored.contains(key)) apart.push_back(key + " lost (committed " + v.dump() + ")");
        if (!apart.empty() || !after.odd.empty()) {
            ++lost_or_torn;
            std::string list;
            for (const std::string& a : apart) list += "\n  " + a;
            ADD_FAILURE() << "the store is apart from what was committed:" << list;
        }
        // Every event the game had logged is in the record once, in order.
        const Recorded recorded = readAnalytics(analytics);
        for (const std::string& fault : recorded.faults) ADD_FAILURE() << fault;
        EXPECT_GE(recorded.events, had.events);
        lost_or_torn += static_cast<int>(recorded.faults.size());
    }
    const Recorded recorded = readAnalytics(analytics);
    std::printf(
        "soak kills %d of %d runs, integrity failures %d, lost or torn values %d; sets cut by a "
        "kill that had landed %d, journal lines cut %d; events recorded %ld, lines cut %d\n",
        kills, runs, unsound, lost_or_torn, landed, readJournal(journal).cut, recorded.events,
        recorded.cut);
    EXPECT_GT(kills, 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game::testkit
