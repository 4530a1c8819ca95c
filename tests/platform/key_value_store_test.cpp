/*
 * Exercises the SQLite-backed key-value store and the choice of its file path. Stores are opened
 * in memory or in a temporary folder made for each test, then examined from outside through a
 * second SQLite connection, the bytes of the file, the folder's contents or the captured log.
 * Three kinds of trouble are kept apart: an unreadable value gives the absent value and a log
 * line, a refused open gives a null pointer and an error text, and a failed write is logged,
 * counted and passed to a handler. The path tests change environment variables of the whole
 * process and put them back afterwards.
 */
#include "platform/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/store_location.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class KeyValueStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place with a unique suffix, so it needs a
        // writable string, and pattern then holds the real folder name.
        std::string pattern = testing::TempDir() + "kvstore-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Stores and connections local to a test body are destroyed before this runs, so their files
    // are closed when the folder goes.
    void TearDown() override { fs::remove_all(dir_); }

    // May still return null after recording the failure, since a function with a return value
    // cannot use ASSERT. Callers therefore assert on the result before using it.
    std::unique_ptr<KeyValueStore> openOrFail(const std::string& path) {
        std::string error;
        auto store = KeyValueStore::open(path, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    fs::path dir_;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines that contain `text` somewhere.
size_t mentions(const log::Capture& capture, const std::string& text) {
    size_t n = 0;
    // Adds one for each matching line, however often the text occurs within it.
    for (const std::string& line : capture.texts()) n += line.find(text) != std::string::npos;
    return n;
}

// A second connection, as another process on the same file would have.
struct RawConnection {
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~RawConnection() { sqlite3_close(db); }
    // A failing ASSERT leaves only this function; the calling test records the failure and carries
    // on.
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), 0); }
    sqlite3* db = nullptr;
};

TEST_F(KeyValueStoreTest, ReadsBackEachTypeAndAbsentKeysAsTheirAbsentValue) {
    auto store = openOrFail(":memory:");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 0);
    EXPECT_EQ(store->getInt("PipVale_SaveItemSpinBaby", -1), -1);
    EXPECT_EQ(store->getString("Pip_vale_my_baby", "0_2"), "0_2");

    store->setInt("Pip_vale_coin", 500);
    store->setInt("Pip_vale_coin", -25);
    store->setInt("min", INT32_MIN);
    store->setString("Pip_vale_my_baby", "0_2,3_1");
    // A default string_view has a null data pointer, which SQLite would bind as NULL. The read
    // below checks that it was stored as empty text and is not taken for an absent key.
    store->setString("empty", std::string_view());
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), -25);
    EXPECT_EQ(store->getInt("min", 0), INT32_MIN);
    EXPECT_EQ(store->getString("Pip_vale_my_baby", "0_2"), "0_2,3_1");
    EXPECT_EQ(store->getString("empty", "absent"), "");

    // A key changes type when written with the other setter.
    store->setString("Pip_vale_coin", "rich");
    EXPECT_EQ(store->getString("Pip_vale_coin", ""), "rich");
    EXPECT_EQ(store->failureCount(), 0);
}

// Values another program (or an older game) left under a key, as SQL literals.
TEST_F(KeyValueStoreTest, ReadsWhatCanBeReadSoundlyAndLogsTheRestNamingTheKey) {
    struct Case {
        const char* stored;
        std::optional<int32_t> as_int;  // none: reads as the absent value, logged
        std::optional<std::string> as_string;
    };
    const std::optional<int32_t> no_int;
    const std::optional<std::string> no_string;
    // Text reads as an integer only if all of it is a number within 32 bits, so '12abc' and ' 5'
    // are refused. A stored real does so only if it is whole and in range: 500.0 gives 500, 2.5
    // nothing. Integers and text can be read as strings; reals and blobs cannot.
    const Case cases[] = {
        {"'500'", 500, "500"},
        {"'-12'", -12, "-12"},
        {"500.0", 500, no_string},
        {"-3e3", -3000, no_string},
        {"-7", -7, "-7"},
        {"x'01f4'", no_int, no_string},
        {"2.5", no_int, no_string},
        {"1e300", no_int, no_string},
        {"'12abc'", no_int, "12abc"},
        {"' 5'", no_int, " 5"},
        {"''", no_int, ""},
        {"'4294967296'", no_int, "4294967296"},
        {"4294967296", no_int, "4294967296"},
        {"2147483648.0", no_int, no_string},
    };
    const std::string path = (dir_ / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
    RawConnection raw(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The literal is pasted into the SQL so that SQLite receives it as text, integer, real or
        // blob exactly as written, which the store's own setters could not produce.
        raw.exec(
            ("INSERT OR REPLACE INTO entries VALUES ('Pip_vale_coin', "s + c.stored + ")").c_str());
        log::Capture capture;
        EXPECT_EQ(store->getInt("Pip_vale_coin", -1), c.as_int.value_or(-1));
        EXPECT_EQ(store->getString("Pip_vale_coin", "absent"), c.as_string.value_or("absent"));
        // Each refused read logs one line: '500' expects none, '12abc' one for the integer read,
        // and 2.5 two because both reads refuse it.
        const size_t unreadable = (c.as_int ? 0 : 1) + (c.as_string ? 0 : 1);
        EXPECT_EQ(capture.lines().size(), unreadable);
        EXPECT_EQ(mentions(capture, "'Pip_vale_coin'"), unreadable);
    }
    EXPECT_EQ(store->failureCount(), 0) << "a value of the wrong type is no failure of the store";
}

TEST_F(KeyValueStoreTest, AWriteOverAnUnreadableValueKeepsItAsideAndSaysSo) {
    const std::string path = (dir_ / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
    RawConnection raw(path);
    // One value that no getter can read and one that getInt can, so the two writes below show both
    // sides of the rule.
    raw.exec("INSERT INTO entries VALUES ('Pip_vale_coin', x'01f4'), ('Pip_vale_cur_level', '50')");
    {
        log::Capture capture;
        // This single call copies the old blob to unreadable_values, logs the warning and still
        // stores the 10.
        store->setInt("Pip_vale_coin", 10);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].level, log::Level::Warning);
        EXPECT_EQ(mentions(capture, "'Pip_vale_coin' held a blob of 2 bytes"), 1u);
        EXPECT_EQ(mentions(capture, "unreadable_values"), 1u);
    }
    {
        log::Capture capture;
        store->setInt("Pip_vale_cur_level", 51);  // '50' could be read: nothing to keep
        EXPECT_TRUE(capture.lines().empty());
    }
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 10);
    sqlite3_stmt* kept = nullptr;
    // hex() turns the blob into text that can be compared, so x'01f4' is expected as 01F4.
    ASSERT_EQ(sqlite3_prepare_v2(raw.db, "SELECT name, hex(value) FROM unreadable_values", -1,
                                 &kept, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0)), "Pip_vale_coin");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 1)), "01F4");
    // No second row: the readable '50' was overwritten without being kept.
    EXPECT_EQ(sqlite3_step(kept), SQLITE_DONE);
    // Needed before raw closes, because sqlite3_close refuses a connection that still has an
    // unfinalised statement.
    sqlite3_finalize(kept);
}

TEST_F(KeyValueStoreTest, KeysAndValuesAreStoredVerbatim) {
    auto store = openOrFail(":memory:");
    ASSERT_NE(store, nullptr);
    // Quotes and SQL fragments would break a statement built by pasting text, % and _ are
    // wildcards in LIKE, and ?1 is SQLite's own parameter syntax. The s suffix keeps the NUL and
    // what follows it inside the key.
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "x'); DROP TABLE entries; --",
        "%",
        "_",
        "a_",
        "a%",
        "",
        "kéy 名",
        "nul\0inside"s,
        "?1",
    };
    // All keys are written before any is read, each with its own number, so a key that overwrote
    // or matched another would show a wrong value.
    for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int32_t>(i));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->getInt(keys[i], -1), static_cast<int32_t>(i)) << "key " << keys[i];
    // Had the key with the NUL been cut at that byte, it would have been stored as nul and found
    // here.
    EXPECT_EQ(store->getInt("nul", -1), -1);

    const std::string value = "'; DELETE FROM entries; --\n\t\0 é"s;
    store->setString("text", value);
    EXPECT_EQ(store->getString("text", ""), value);
    EXPECT_EQ(store->getInt("it's", -1), 0);
}

TEST_F(KeyValueStoreTest, EverySetIsCommittedAndSurvivesReopening) {
    // Neither folder exists yet, so opening the store has to create both.
    const std::string path = (dir_ / "nested" / "folder" / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->path(), path);
    store->setInt("Pip_vale_vibration", 1);
    store->setString("Pip_vale_my_house", "0_2,4_1");

    // Seen by another connection while the writer is still open: nothing waits in an
    // open transaction.
    auto reader = openOrFail(path);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getInt("Pip_vale_vibration", 0), 1);
    reader.reset();

    // Both connections are now closed, so the values read next can only come from disk.
    store.reset();
    auto reopened = openOrFail(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("Pip_vale_vibration", 0), 1);
    EXPECT_EQ(reopened->getString("Pip_vale_my_house", "0_2"), "0_2,4_1");
    EXPECT_EQ(reopened->getInt("Pip_vale_coin", 0), 0);
}

TEST_F(KeyValueStoreTest, RefusesPathsThatCannotHoldADatabaseWithoutTouchingThem) {
    const fs::path directory = dir_ / "a_folder";
    fs::create_directory(directory);
    const fs::path garbage = dir_ / "garbage.db";
    // The file is longer than a 4096-byte page but lacks the SQLite header, so it is refused for
    // its content and not its size.
    const std::string garbage_bytes = std::string(4096, '\x5a') + "not a database at all";
    std::ofstream(garbage, std::ios::binary) << garbage_bytes;
    const fs::path plain_file = dir_ / "plain.txt";
    std::ofstream(plain_file) << "hello";

    // Three different obstacles: a folder, a file that is no database, and a path that runs
    // through a plain file.
    for (const fs::path& path : {directory, garbage, plain_file / "store.db"}) {
        std::string error;
        EXPECT_EQ(KeyValueStore::open(path.string(), &error), nullptr) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    EXPECT_EQ(readFile(garbage), garbage_bytes);
    EXPECT_EQ(readFile(plain_file), "hello");
    EXPECT_TRUE(fs::is_empty(directory));
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
    EXPECT_EQ(left.size(), 3u) << "no journal or lock files left beside them";

    std::string error;
    EXPECT_EQ(KeyValueStore::open("", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(KeyValueStoreTest, AFailedWriteIsRetriedThenReportedAndTheStoreGoesOn) {
    const std::string path = (dir_ / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
    std::vector<std::string> reported;
    store->setFailureHandler([&](const std::string& message) { reported.push_back(message); });
    store->setInt("Pip_vale_coin", 10);

    RawConnection other(path);
    other.exec("BEGIN IMMEDIATE");  // holds the write lock past the store's patience
    {
        log::Capture capture;
        store->setInt("Pip_vale_coin", 20);
        const auto lines = capture.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, log::Level::Error);
        EXPECT_NE(lines[0].text.find("'Pip_vale_coin'"), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(path), std::string::npos) << lines[0].text;
        // The lock taken by BEGIN IMMEDIATE stops other writers but not readers, so the value from
        // before the failed write is still readable.
        EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 10);
        // The log, the handler and lastFailure carry the same text, and the retries add no lines
        // of their own.
        EXPECT_EQ(reported, std::vector<std::string>{lines[0].text});
        EXPECT_EQ(store->failureCount(), 1);
        EXPECT_EQ(store->lastFailure(), lines[0].text);
    }
    // Releases the write lock; without this the next set would fail as well.
    other.exec("COMMIT");

    store->setInt("Pip_vale_coin", 30);
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 30);
    // The count covers the store's lifetime: a later success neither raises nor clears it.
    EXPECT_EQ(store->failureCount(), 1);
}

TEST_F(KeyValueStoreTest, AnIntegerBeyond32BitsReadsAsAbsent) {
    const std::string path = (dir_ / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
    // The temporary connection closes at the end of this statement. The value is 2^32, whose low
    // 32 bits are all zero, so plain truncation would return a believable 0.
    RawConnection(path).exec("INSERT INTO entries VALUES ('huge', 4294967296)");
    log::Capture capture;
    EXPECT_EQ(store->getInt("huge", -1), -1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// A store whose first page is sound, so SQLite opens it, but one of whose other pages is
// broken. Returns its bytes.
std::string makeDamagedStore(const fs::path& path) {
    {
        // The inner scope closes the store before the file is patched, so the rows are in the main
        // file and no open connection still holds its pages in memory.
        auto store = KeyValueStore::open(path.string(), nullptr);
        if (!store) return {};
        // Keys and values come to about 10,700 bytes, more than two pages of 4096, so a third page
        // exists to be damaged.
        for (int i = 0; i < 300; ++i)
            store->setString("key" + std::to_string(i), std::string(30, 'v'));
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 3 begins at byte 8192. Page 1, with the file header,
    // stays intact.
    file.seekp(2 * 4096);  // the header of page 3
    file.write(std::string(16, '\xff').data(), 16);
    file.close();
    return readFile(path);
}

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(KeyValueStoreTest, ADamagedStoreIsRefusedOrKeptAsideButNeverSilentlyReplaced) {
    const fs::path path = dir_ / "store.db";
    const std::string damaged = makeDamagedStore(path);
    ASSERT_FALSE(damaged.empty());

    // Both ways of opening must notice the damage, and the second round also relies on the first
    // having left the file alone.
    for (bool copy : {false, true}) {
        std::string error;
        EXPECT_EQ(KeyValueStore::open(path.string(), &error, {.copy_into_memory = copy}), nullptr);
        EXPECT_NE(error.find("'" + path.string() + "' is damaged"), std::string::npos) << error;
        EXPECT_NE(error.find(".recover"), std::string::npos) << error;
        EXPECT_EQ(readFile(path), damaged);
    }

    std::string error;
    // With this option the damaged file moves to a new name and an empty store takes its path. The
    // open succeeds, so the news arrives through openingNotice.
    auto fresh = KeyValueStore::open(path.string(), &error, {.keep_damaged_aside = true});
    ASSERT_NE(fresh, nullptr) << error;
    std::vector<std::string> kept_names;
    // The -wal and -shm files are SQLite's own companions of the open fresh store, not kept data.
    for (const std::string& name : namesIn(dir_))
        if (name != "store.db" && name != "store.db-wal" && name != "store.db-shm")
            kept_names.push_back(name);
    ASSERT_EQ(kept_names.size(), 1u) << "only the kept store beside the fresh one";
    const std::string& kept = kept_names[0];
    EXPECT_TRUE(kept.starts_with("store.db.damaged-")) << kept;
    EXPECT_NE(fresh->openingNotice().find("'" + (dir_ / kept).string() + "'"), std::string::npos)
        << fresh->openingNotice();
    EXPECT_EQ(readFile(dir_ / kept), damaged);
    // key1 was written to the damaged store, so its absence shows that the fresh one starts empty
    // and was not partly salvaged.
    EXPECT_EQ(fresh->getString("key1", "absent"), "absent");
    fresh->setInt("Pip_vale_coin", 10);
    EXPECT_EQ(fresh->failureCount(), 0);
}

TEST_F(KeyValueStoreTest, AStoreHeldByAnotherWriterOrProgramIsRefusedWithAClearMessage) {
    const std::string path = (dir_ / "store.db").string();
    auto first = KeyValueStore::open(path, nullptr, {.exclusive = true});
    ASSERT_NE(first, nullptr);
    first->setInt("Pip_vale_coin", 70);

    std::string error;
    // The rival here is this same process, so the lock must also hold between two stores in one
    // process, which POSIX record locks would not do.
    EXPECT_EQ(KeyValueStore::open(path, &error, {.exclusive = true}), nullptr);
    EXPECT_NE(error.find("already in use by another toytrails process"), std::string::npos)
        << error;
    // Reading a copy needs no lock, and sees every committed write.
    auto copy = KeyValueStore::open(path, &error, {.copy_into_memory = true});
    ASSERT_NE(copy, nullptr) << error;
    EXPECT_EQ(copy->getInt("Pip_vale_coin", 0), 70);
    // Destroying the store gives up its lock. The store opened on the next line is a temporary and
    // releases it again before the raw connection takes its own.
    first.reset();
    EXPECT_NE(KeyValueStore::open(path, &error, {.exclusive = true}), nullptr) << error;

    RawConnection other(path);
    other.exec("BEGIN IMMEDIATE");
    // Even a plain open fails while another connection holds the write lock, whereas the copy
    // below still succeeds.
    EXPECT_EQ(KeyValueStore::open(path, &error), nullptr);
    EXPECT_NE(error.find("locked by another program"), std::string::npos) << error;
    EXPECT_NE(KeyValueStore::open(path, &error, {.copy_into_memory = true}), nullptr) << error;
    other.exec("COMMIT");
}

TEST_F(KeyValueStoreTest, ACopyInMemoryNeverTouchesTheFile) {
    const fs::path path = dir_ / "store.db";
    {
        // Closed at the end of this scope, so the bytes taken below are the finished file with
        // nothing left in a journal beside it.
        auto store = openOrFail(path.string());
        ASSERT_NE(store, nullptr);
        store->setInt("Pip_vale_cur_level", 50);
    }
    const std::string before = readFile(path);
    {
        std::string error;
        auto copy = KeyValueStore::open(path.string(), &error, {.copy_into_memory = true});
        ASSERT_NE(copy, nullptr) << error;
        EXPECT_EQ(copy->getInt("Pip_vale_cur_level", 0), 50);
        copy->setInt("Pip_vale_cur_level", 0);
        EXPECT_EQ(copy->getInt("Pip_vale_cur_level", -1), 0);
        // The copy reports the path it was read from, although its writes stay in memory.
        EXPECT_EQ(copy->path(), path.string());
    }
    EXPECT_EQ(readFile(path), before);
    // Reading the file must not leave -wal or -shm files behind either.
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"store.db"});

    // A store not made yet reads as a fresh one, and reading it makes none.
    std::string error;
    const fs::path missing = dir_ / "new.db";
    auto fresh = KeyValueStore::open(missing.string(), &error, {.copy_into_memory = true});
    ASSERT_NE(fresh, nullptr) << error;
    fresh->setInt("Pip_vale_coin", 5);
    EXPECT_FALSE(fs::exists(missing));
    // A missing file counts as a fresh store, but a folder at the path is still an error in this
    // mode.
    EXPECT_EQ(KeyValueStore::open(dir_.string(), &error, {.copy_into_memory = true}), nullptr);
    EXPECT_NE(error.find(dir_.string()), std::string::npos) << error;
}

class StoreLocationTest : public testing::Test {
  protected:
    // saved_ uses the same indexes, so this order links each name to its saved value.
    static constexpr const char* kNames[] = {"TOYTRAILS_STORE", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copies the text, since later setenv calls may invalidate the pointer from getenv.
            // nullopt marks a variable that was not set, so that TearDown removes it again.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Runs even when an assertion in the test failed, so later tests in this process see the
    // original environment.
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) set(kNames[i], saved_[i]);
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::optional<std::string>> saved_;
};

TEST_F(StoreLocationTest, CommandLineThenEnvironmentThenDataFolder) {
    struct Case {
        std::string cli;
        std::optional<std::string> store, data_home, home;
        std::string expected;
    };
    const std::optional<std::string> unset;
    // The first usable source wins. The command line and TOYTRAILS_STORE name the file itself,
    // while the two folders get a suffix: /xdg becomes /xdg/toytrails/store.db. A relative
    // XDG_DATA_HOME is passed over, so relative/xdg falls through to HOME.
    const Case cases[] = {
        {"/cli/s.db", "/env/s.db", "/xdg", "/home/p", "/cli/s.db"},
        {"", "/env/s.db", "/xdg", "/home/p", "/env/s.db"},
        {"", "", "/xdg", "/home/p", "/xdg/toytrails/store.db"},
        {"", unset, "/xdg", "/home/p", "/xdg/toytrails/store.db"},
        {"", unset, "relative/xdg", "/home/p", "/home/p/.local/share/toytrails/store.db"},
        {"", unset, "", "/home/p", "/home/p/.local/share/toytrails/store.db"},
        {"", unset, unset, "/home/p", "/home/p/.local/share/toytrails/store.db"},
    };
    // All three variables are set or removed for each case, so nothing carries over from the
    // previous row or from the machine running the test.
    for (const Case& c : cases) {
        set("TOYTRAILS_STORE", c.store);
        set("XDG_DATA_HOME", c.data_home);
        set("HOME", c.home);
        EXPECT_EQ(resolveStorePath(c.cli), c.expected)
            << "cli '" << c.cli << "' store '" << c.store.value_or("(unset)") << "' xdg '"
            << c.data_home.value_or("(unset)") << "'";
    }
}

}  // namespace
}  // namespace platform
