#include "platform/storage/key_value_store.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log/log.h"

namespace platform {
namespace {

// Another process (a command-line tool on the same store) may hold the write lock for a
// moment; waiting a little beats dropping the player's write.
constexpr int kBusyTimeoutMs = 1000;

// The value column is declared without a type, so it has no affinity: SQLite keeps each
// value exactly as bound, and its storage class (INTEGER or TEXT) tells which setter wrote
// it. That is how a key read with the other type's getter is recognised as absent.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL"
    ") WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM entries WHERE name = ?1";
constexpr const char* kUpsert =
    "INSERT INTO entries (name, value) VALUES (?1, ?2)"
    " ON CONFLICT (name) DO UPDATE SET value = excluded.value";

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Runs one statement to completion; returns the first column of its last row, if any.
bool runPragma(sqlite3* db, const char* sql, std::string* result, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        if (result && text) *result = reinterpret_cast<const char*>(text);
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) *error = sqlite3_errmsg(db);
    sqlite3_finalize(raw);
    return rc == SQLITE_DONE;
}

}  // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path, std::string* error) {
    std::string reason;
    auto fail = [&]() -> std::unique_ptr<KeyValueStore> {
        if (error) *error = "cannot open store '" + path + "': " + reason;
        return nullptr;
    };
    if (path.empty()) {
        reason = "no path given";
        return fail();
    }
    if (path != ":memory:") {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        std::error_code ec;
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (ec) {
            reason = "cannot create folder '" + parent.string() + "': " + ec.message();
            return fail();
        }
    }

    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owns the handle from here on, so every early return below closes it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, raw));
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(raw);
        return fail();
    }
    // SQLite quietly falls back to reading only when the file is write-protected; the
    // player's progress would then be lost without a word.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        reason = "the database is read-only";
        return fail();
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    std::string journal_mode;
    if (!runPragma(raw, "PRAGMA journal_mode=WAL", &journal_mode, &reason) ||
        !runPragma(raw, "PRAGMA synchronous=FULL", nullptr, &reason) ||
        !runPragma(raw, kCreateTable, nullptr, &reason) || !store->prepareStatements(&reason)) {
        return fail();
    }
    if (path != ":memory:" && journal_mode != "wal") {
        log::warning("store '" + path + "': write-ahead log unavailable, journal mode is " +
                     journal_mode);
    }
    return store;
}

bool KeyValueStore::prepareStatements(std::string* error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), kSelect, -1, &raw, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db_.get());
        return false;
    }
    select_.reset(raw);
    raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), kUpsert, -1, &raw, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db_.get());
        return false;
    }
    upsert_.reset(raw);
    return true;
}

template <class Take>
void KeyValueStore::lookUp(std::string_view key, Take&& take) const {
    sqlite3_stmt* statement = select_.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        take(statement);
        rc = SQLITE_DONE;
    }
    if (rc != SQLITE_DONE) {
        log::error("store '" + path_ + "': cannot read key '" + std::string(key) +
                   "': " + sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

template <class Bind>
void KeyValueStore::write(std::string_view key, Bind&& bind_value) {
    sqlite3_stmt* statement = upsert_.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = bind_value(statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        log::error("store '" + path_ + "': cannot write key '" + std::string(key) +
                   "': " + sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t absent) const {
    int32_t result = absent;
    lookUp(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) != SQLITE_INTEGER) return;
        const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            log::error("store '" + path_ + "': key '" + std::string(key) +
                       "' holds an integer outside 32 bits");
            return;
        }
        result = static_cast<int32_t>(value);
    });
    return result;
}

void KeyValueStore::setInt(std::string_view key, int32_t value) {
    write(key, [value](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 2, value); });
}

std::string KeyValueStore::getString(std::string_view key, std::string_view absent) const {
    std::string result(absent);
    lookUp(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) return;
        const unsigned char* text = sqlite3_column_text(statement, 0);
        const int size = sqlite3_column_bytes(statement, 0);
        // SQLite may hand back an empty text as a null pointer.
        result = text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                      : std::string();
    });
    return result;
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    write(key, [value](sqlite3_stmt* statement) { return bindText(statement, 2, value); });
}

}  // namespace platform
