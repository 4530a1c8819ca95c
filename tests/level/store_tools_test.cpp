// The tools on a player's store, run as the real binary.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "folder_test.h"
#include "platform/storage/key_value_store.h"

namespace game::testkit {
namespace {

namespace fs = std::filesystem;

// SetUp calls the base first because the store path is built from the base's folder. The path
// alone creates no file: a test that needs a store calls makePlayer, and the tool then opens that
// file from its own process.
class StoreToolsTest : public ::game::testkit::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        store_ = (dir_ / "player.db").string();
    }

    // A player at normal level 50 with 500 coins.
    void makePlayer() {
        // The local handle is the store's sole owner, so the store closes on return and a tool
        // started afterwards does not find this process still holding it. A failed ASSERT leaves
        // just this helper; the calling test carries on.
        auto store = platform::KeyValueStore::open(store_, nullptr);
        ASSERT_NE(store, nullptr);
        store->setInt(keys::cur_level, 50);
        store->setInt(keys::coin, 500);
    }
    // The two fallbacks keep failures apart: -1 means the store opened but has no such key, -2
    // that it could not be opened. Neither is a value these tests expect.
    int32_t saved(std::string_view key) {
        auto store = platform::KeyValueStore::open(store_, nullptr, {.copy_into_memory = true});
        return store ? store->getInt(key, -1) : -2;
    }

    std::string store_;
};

// Goes right after "simulate". Winning this level leaves the counter at 1 and adds 10 coins, which
// the tests below rely on.
const std::vector<std::string> kWinLevel0 = {"--mode", "0", "--level", "0", "--paths", "hint"};

// The first list is taken by value, so extending it leaves shared lists such as kWinLevel0
// unchanged. Order is kept: the second list's arguments follow the first's.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(StoreToolsTest, ToolsWorkOnACopyUnlessToldToWriteTheStore) {
    makePlayer();
    // Whole file contents are compared, so a rewrite that left the counter and coins equal would
    // still be noticed.
    const std::string before = slurp(store_);
    for (const auto& args : {with({"board", "--mode", "0", "--level", "0"}, {"--store", store_}),
                             with(with({"simulate"}, kWinLevel0), {"--store", store_}),
                             with({"shot", "--mode", "0", "--level", "3", "--at", "0", "--out",
                                   (dir_ / "x.png").string()},
                                  {"--store", store_})}) {
        const ToolRun tool = run(args);
        EXPECT_EQ(tool.exit_code, 0) << args[0] << ": " << tool.err;
        EXPECT_EQ(slurp(store_), before) << args[0];
    }
    // A change could still sit in the log beside the main file, where the byte comparison does not
    // look, so the counter is also read back through the store.
    EXPECT_EQ(saved(keys::cur_level), 50);

    // Playing level 0 replaces the player's own progress: the counter goes from 50 to 0 and the
    // win moves it to 1, while the coins go from 500 to 510.
    const ToolRun written =
        run(with(with({"simulate"}, kWinLevel0), {"--store", store_, "--write-store"}));
    ASSERT_EQ(written.exit_code, 0) << written.err;
    EXPECT_NE(written.out.find("\"result\":\"won\""), std::string::npos) << written.out;
    EXPECT_EQ(saved(keys::cur_level), 1);
    EXPECT_EQ(saved(keys::coin), 510);

    // Asking to write without naming a store must be refused, and the message has to mention the
    // option that is needed.
    const ToolRun alone = run({"board", "--mode", "0", "--level", "0", "--write-store"});
    EXPECT_NE(alone.exit_code, 0);
    EXPECT_NE(alone.err.find("--store"), std::string::npos) << alone.err;
    const ToolRun help = run({"simulate", "--help"});
    EXPECT_NE(help.out.find("copy of it in memory unless --write-store"), std::string::npos)
        << help.out;
}

// The shared options stand before the subcommand as well as after it, and mean the same
// there: the store is the one written, the seed and data folder the ones used.
TEST_F(StoreToolsTest, SharedOptionsCountTheSameBeforeTheSubcommand) {
    makePlayer();
    const ToolRun written =
        run(with({"--store", store_, "simulate"}, with(kWinLevel0, {"--write-store"})));
    ASSERT_EQ(written.exit_code, 0) << written.err;
    EXPECT_EQ(saved(keys::cur_level), 1);
    EXPECT_EQ(saved(keys::coin), 510);

    const std::vector<std::string> board = {"board", "--mode", "0", "--level", "3"};
    const std::string missing = (dir_ / "no_levels").string();
    const std::string no_ads = (dir_ / "no_ads.json").string();
    // The test creates neither the data folder nor the ads file named here, so those runs may
    // fail. It therefore asks for no particular result, just that both placements give the same
    // exit code, output and errors.
    for (const std::vector<std::string>& shared : {std::vector<std::string>{"--seed", "7"},
                                                   {"--data", missing},
                                                   {"--ads", no_ads},
                                                   {"--store", store_}}) {
        SCOPED_TRACE(shared[0]);
        const ToolRun after = run(with(board, shared));
        const ToolRun before = run(with(shared, board));
        EXPECT_EQ(before.exit_code, after.exit_code) << before.err;
        EXPECT_EQ(before.out, after.out);
        EXPECT_EQ(before.err, after.err);
    }
}

TEST_F(StoreToolsTest, AStoreThatCannotBeUsedStopsTheToolWithAMessage) {
    struct Case {
        const char* name;
        // Called with the store's path to bring the store into the bad state. The returned handle
        // keeps that state up until it is released; it is null where the state lies in the file
        // itself.
        std::function<std::shared_ptr<void>(const std::string&)> hold;  // kept during the run
        bool write_store;
        std::string said;
    };
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing any data, so the file's
    // bytes stay comparable. Closing the connection rolls the open transaction back and frees the
    // lock.
    auto otherProgramWriting = [](const std::string& path) -> std::shared_ptr<void> {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        return {db, [](void* d) { sqlite3_close(static_cast<sqlite3*>(d)); }};
    };
    // The owning pointer converts to shared_ptr<void> with its deleter, so the store is still
    // closed properly when the handle goes.
    auto gamePlaying = [](const std::string& path) -> std::shared_ptr<void> {
        return platform::KeyValueStore::open(path, nullptr, {.exclusive = true});
    };
    // Opening for both in and out overwrites bytes in place; out alone would empty the file first.
    auto damaged = [](const std::string& path) -> std::shared_ptr<void> {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);  // the header of page 2, where the values are
        file.write(std::string(16, '\xff').data(), 16);
        return nullptr;
    };
    // Damage is tried both ways, since a tool that works on a copy must notice it too. The two
    // holders are tried with writing alone.
    const Case cases[] = {
        {"locked", otherProgramWriting, true, "is locked by another program"},
        {"in use", gamePlaying, true, "is already in use by another toytrails process"},
        {"damaged", damaged, false, "is damaged"},
        {"damaged", damaged, true, "is damaged"},
    };
    // The order matters: makePlayer needs a store nobody holds, and the reference bytes are read
    // after the hold because the damaging case changes them. The handle is released at the end of
    // each pass, before the next one removes the file.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.write_store ? " --write-store" : ""));
        fs::remove(store_);
        makePlayer();
        const std::shared_ptr<void> held = c.hold(store_);
        const std::string before = slurp(store_);
        std::vector<std::string> args = with(with({"simulate"}, kWinLevel0), {"--store", store_});
        if (c.write_store) args.push_back("--write-store");
        const ToolRun tool = run(args);
        EXPECT_EQ(tool.exit_code, 1);
        EXPECT_NE(tool.err.find("store '" + store_ + "' " + c.said), std::string::npos) << tool.err;
        EXPECT_EQ(tool.out, "") << "nothing was played";
        EXPECT_EQ(slurp(store_), before);
    }
}

TEST_F(StoreToolsTest, AWriteThatFailsDuringTheAttemptFailsTheTool) {
    makePlayer();
    // This connection keeps the store's shared-memory file at its full size and its log
    // empty, so that under a 12 KB file-size limit the tool's first two writes (the level
    // counter, the free-car list) fit in the log and the third (the won level) does not.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(store_.c_str(), &reader), SQLITE_OK);
    // Opening a connection does not yet read the database, so a query is run to make SQLite really
    // open the store and its side files.
    ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM entries", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The second argument is shell text placed before the command. Ignoring XFSZ makes a write
    // past the size limit return an error to the tool instead of the signal killing it.
    const ToolRun tool =
        run(with(with({"simulate"}, kWinLevel0), {"--store", store_, "--write-store"}),
            "trap '' XFSZ; ulimit -f 12; ");
    sqlite3_close(reader);
    // The win is still printed, so the exit code and the error text are what tell a caller that it
    // was not saved.
    EXPECT_EQ(tool.exit_code, 1) << tool.err;
    EXPECT_NE(tool.out.find("\"result\":\"won\""), std::string::npos) << tool.out;
    EXPECT_NE(tool.err.find("cannot write key '" + std::string(keys::cur_level) + "'"),
              std::string::npos)
        << tool.err;
    // The first write took the counter from 50 to 0 and stayed; the failed one would have made it
    // 1.
    EXPECT_EQ(saved(keys::cur_level), 0) << "the counter the tool was asked for, not the win";
}

}  // namespace
}  // namespace game::testkit
