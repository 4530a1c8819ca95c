#include "platform/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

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
        std::string pattern = testing::TempDir() + "kvstore-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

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

// A second connection, as another process on the same file would have.
struct RawConnection {
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~RawConnection() { sqlite3_close(db); }
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), 0); }
    sqlite3* db = nullptr;
};

TEST_F(KeyValueStoreTest, ReadsBackEachTypeAndTreatsTheOtherTypeAsAbsent) {
    auto store = openOrFail(":memory:");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 0);
    EXPECT_EQ(store->getInt("PipVale_SaveItemSpinBaby", -1), -1);
    EXPECT_EQ(store->getString("Pip_vale_my_baby", "0_2"), "0_2");

    store->setInt("Pip_vale_coin", 500);
    store->setInt("Pip_vale_coin", -25);
    store->setInt("min", INT32_MIN);
    store->setString("Pip_vale_my_baby", "0_2,3_1");
    store->setString("empty", std::string_view());
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), -25);
    EXPECT_EQ(store->getInt("min", 0), INT32_MIN);
    EXPECT_EQ(store->getString("Pip_vale_my_baby", "0_2"), "0_2,3_1");
    EXPECT_EQ(store->getString("empty", "absent"), "");

    // A number kept as text is still text, and the other way round.
    store->setString("digits", "42");
    EXPECT_EQ(store->getInt("digits", 7), 7);
    EXPECT_EQ(store->getString("Pip_vale_coin", "none"), "none");

    // A key changes type when written with the other setter.
    store->setString("Pip_vale_coin", "rich");
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 0);
    EXPECT_EQ(store->getString("Pip_vale_coin", ""), "rich");
}

TEST_F(KeyValueStoreTest, KeysAndValuesAreStoredVerbatim) {
    auto store = openOrFail(":memory:");
    ASSERT_NE(store, nullptr);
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
    for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int32_t>(i));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->getInt(keys[i], -1), static_cast<int32_t>(i)) << "key " << keys[i];
    EXPECT_EQ(store->getInt("nul", -1), -1);

    const std::string value = "'; DELETE FROM entries; --\n\t\0 é"s;
    store->setString("text", value);
    EXPECT_EQ(store->getString("text", ""), value);
    EXPECT_EQ(store->getInt("it's", -1), 0);
}

TEST_F(KeyValueStoreTest, EverySetIsCommittedAndSurvivesReopening) {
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
    const std::string garbage_bytes = std::string(4096, '\x5a') + "not a database at all";
    std::ofstream(garbage, std::ios::binary) << garbage_bytes;
    const fs::path plain_file = dir_ / "plain.txt";
    std::ofstream(plain_file) << "hello";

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

TEST_F(KeyValueStoreTest, AFailedWriteIsLoggedAndTheStoreGoesOn) {
    const std::string path = (dir_ / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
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
        EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 10);
    }
    other.exec("COMMIT");

    store->setInt("Pip_vale_coin", 30);
    EXPECT_EQ(store->getInt("Pip_vale_coin", 0), 30);
}

TEST_F(KeyValueStoreTest, AnIntegerBeyond32BitsReadsAsAbsent) {
    const std::string path = (dir_ / "store.db").string();
    auto store = openOrFail(path);
    ASSERT_NE(store, nullptr);
    RawConnection(path).exec("INSERT INTO entries VALUES ('huge', 4294967296)");
    log::Capture capture;
    EXPECT_EQ(store->getInt("huge", -1), -1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

class StoreLocationTest : public testing::Test {
  protected:
    static constexpr const char* kNames[] = {"TOYTRAILS_STORE", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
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
    const Case cases[] = {
        {"/cli/s.db", "/env/s.db", "/xdg", "/home/p", "/cli/s.db"},
        {"", "/env/s.db", "/xdg", "/home/p", "/env/s.db"},
        {"", "", "/xdg", "/home/p", "/xdg/toytrails/store.db"},
        {"", unset, "/xdg", "/home/p", "/xdg/toytrails/store.db"},
        {"", unset, "relative/xdg", "/home/p", "/home/p/.local/share/toytrails/store.db"},
        {"", unset, "", "/home/p", "/home/p/.local/share/toytrails/store.db"},
        {"", unset, unset, "/home/p", "/home/p/.local/share/toytrails/store.db"},
    };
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
