/*
 * Turns an opened SQLite connection into a usable store, then serves typed reads and transactional
 * writes through three statements prepared once. Opening ends in finish, which sets the journal
 * mode, creates the tables and prepares the statements, in that order. Reads and writes share one
 * lookup, and readInt and readString decide what a stored value means in both cases, so a write
 * sets aside just what a read of the same type would refuse. The statements are shared state:
 * every use has to leave them reset and unbound for the next one.
 */
#include "platform/storage/key_value_store.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/log/log.h"
#include "platform/storage/store_opening.h"

namespace platform {
using namespace store_opening;
namespace {

// A write that still fails after this many tries is reported; each try waits out another
// process's write lock for up to the busy timeout, which stalls the frame that writes.
constexpr int kWriteAttempts = 2;

// The value column is declared without a type, so it has no affinity: SQLite keeps each
// value exactly as bound, and its storage class (INTEGER or TEXT) tells which setter wrote
// it. Values that no getter can read are moved to the second table before being replaced.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS entries ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS unreadable_values ("
    " name TEXT NOT NULL,"
    " value,"
    " replaced_at TEXT NOT NULL"
    ")";
constexpr const char* kSelect = "SELECT value FROM entries WHERE name = ?1";
constexpr const char* kUpsert =
    "INSERT INTO entries (name, value) VALUES (?1, ?2)"
    " ON CONFLICT (name) DO UPDATE SET value = excluded.value";
// The row is copied inside SQLite, so the old value keeps its storage class and bytes. This table
// has no key on name, so one name can be set aside repeatedly without a conflict.
constexpr const char* kSetAside =
    "INSERT INTO unreadable_values (name, value, replaced_at)"
    " SELECT name, value, strftime('%Y-%m-%dT%H:%M:%SZ', 'now') FROM entries WHERE name = ?1";

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's view need not outlive this
    // call.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The view points into memory owned by the statement and dies when it is stepped or reset, so
// callers must copy what they keep.
std::string_view columnText(sqlite3_stmt* statement) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // SQLite may hand back an empty text as a null pointer.
    if (!text) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<size_t>(sqlite3_column_bytes(statement, 0))};
}

std::optional<int32_t> fit32(long long value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Only the accessor of the value's own storage class is used, so SQLite never converts it
// (after a conversion the reported type would be meaningless).
std::optional<int32_t> readInt(sqlite3_stmt* statement, int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return fit32(sqlite3_column_int64(statement, 0));
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, 0);
            // The bound keeps the cast below defined. 2147483648.0 itself passes here and is then
            // refused by fit32, while -2147483648.0 is a valid result.
            if (!std::isfinite(value) || value != std::trunc(value) ||
                std::fabs(value) > 2147483648.0)
                return std::nullopt;
            return fit32(static_cast<long long>(value));
        }
        case SQLITE_TEXT: {
            const std::string_view text = columnText(statement);
            long long value = 0;
            // The whole text must be consumed: "12" gives 12, but "12a" stops before the "a" and
            // is refused. from_chars also takes no leading space or plus sign, so " 12" and "+12"
            // are refused.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
                return std::nullopt;
            return fit32(value);
        }
        default:
            return std::nullopt;
    }
}

// A real is not converted, even a whole one: a stored 3.0 reads as 3 through readInt but is
// unreadable here, so setString over it sets it aside.
std::optional<std::string> readString(sqlite3_stmt* statement, int type) {
    if (type == SQLITE_TEXT) return std::string(columnText(statement));
    if (type == SQLITE_INTEGER) return std::to_string(sqlite3_column_int64(statement, 0));
    return std::nullopt;
}

// Never returns an empty string, not even for a NULL: writeOnce takes an empty description to mean
// that nothing has to be set aside.
std::string describe(sqlite3_stmt* statement, int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(sqlite3_column_int64(statement, 0));
        case SQLITE_FLOAT: {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", sqlite3_column_double(statement, 0));
            return std::string("the real number ") + text;
        }
        case SQLITE_TEXT: {
            constexpr size_t kShown = 40;
            const std::string_view text = columnText(statement);
            return "the text '" + std::string(text.substr(0, kShown)) +
                   (text.size() > kShown ? "...'" : "'");
        }
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(statement, 0)) + " bytes";
        default:
            return "no value";
    }
}

}  // namespace

// One value on its way to the database; is_int tells which of the other two fields counts. The
// text is only a view, so the caller's string must stay alive until the write returns.
struct KeyValueStore::Value {
    bool is_int;
    int32_t integer;
    std::string_view text;

    std::string shown() const {
        return is_int ? std::to_string(integer) : "'" + std::string(text) + "'";
    }
};

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(std::string path, Database db, FileLock lock)
    : path_(std::move(path)), lock_(std::move(lock)), db_(std::move(db)) {}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::finish(const std::string& path, Database db,
                                                     FileLock lock, bool on_disk,
                                                     std::string* error) {
    // Taken before db is moved into the store, which then owns the connection. Any refusal below
    // destroys the store, and with it closes the database and releases the lock.
    sqlite3* raw = db.get();
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, std::move(db), std::move(lock)));
    std::string journal_mode;
    std::string reason;
    auto refuse = [&](std::string message) -> std::unique_ptr<KeyValueStore> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* prepared = nullptr;
        const bool ok = sqlite3_prepare_v2(raw, sql, -1, &prepared, nullptr) == SQLITE_OK;
        into.reset(prepared);
        if (!ok) reason = sqlite3_errmsg(raw);
        return ok;
    };
    if (runSql(raw, "PRAGMA journal_mode=WAL", &journal_mode, &reason) != SQLITE_DONE ||
        runSql(raw, "PRAGMA synchronous=FULL", nullptr, &reason) != SQLITE_DONE)
        return refuse(cannotOpen(path, reason));
    if (on_disk && !probeWriteLock(raw, path, &reason)) return refuse(reason);
    // The tables must exist first, because preparing a statement resolves its table names against
    // the schema.
    if (runSql(raw, kCreateTables, nullptr, &reason) != SQLITE_DONE ||
        !prepare(kSelect, store->select_) || !prepare(kUpsert, store->upsert_) ||
        !prepare(kSetAside, store->set_aside_))
        return refuse(cannotOpen(path, reason));
    if (on_disk && journal_mode != "wal") {
        log::warning("store '" + path + "': write-ahead log unavailable, journal mode is " +
                     journal_mode);
    }
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path, std::string* error,
                                                   const OpenOptions& options) {
    std::string reason;
    if (path.empty()) {
        if (error) *error = cannotOpen(path, "no path given");
        return nullptr;
    }
    // This name is matched before the options are looked at, so they have no effect on a private
    // store. It gets an empty lock and skips the write-lock probe and the WAL warning.
    if (path == ":memory:") {
        Database db(openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &reason));
        if (!db) {
            if (error) *error = cannotOpen(path, reason);
            return nullptr;
        }
        return finish(path, std::move(db), {}, false, error);
    }
    return options.copy_into_memory ? openCopy(path, error) : openFile(path, options, error);
}

// The name is the primary key, so one step finds the only possible row. SQLITE_ROW is turned into
// SQLITE_DONE, and a caller learns that the key exists only by `take` being called.
template <class Take>
int KeyValueStore::lookUp(std::string_view key, Take&& take) const {
    sqlite3_stmt* statement = select_.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        take(statement, sqlite3_column_type(statement, 0));
        rc = SQLITE_DONE;
    }
    // Done on failure too: a SELECT left unreset would hold its read transaction open. It also
    // ends the life of any text view given to `take`.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

// Const because failed reads come through here as well, hence the mutable counters. They are
// updated before the handler runs, so it can already query them.
void KeyValueStore::fail(std::string message) const {
    log::error(message);
    ++failure_count_;
    last_failure_ = std::move(message);
    if (failure_handler_) failure_handler_(last_failure_);
}

bool KeyValueStore::writeOnce(std::string_view key, const Value& value, std::string* set_aside,
                              std::string* error) {
    sqlite3* db = db_.get();
    set_aside->clear();
    auto run = [&](sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc;
    };
    // Takes the write lock before the lookup, so no other process can change the value between
    // judging it and replacing it, and the transaction never has to upgrade from reading to
    // writing halfway.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = lookUp(key, [&](sqlite3_stmt* statement, int type) {
            // Readability is judged by the type being written: over the text "abc", setInt sets
            // the old value aside, while setString simply replaces it. For an absent key this is
            // not called and set_aside stays empty.
            const bool readable = value.is_int ? readInt(statement, type).has_value()
                                               : readString(statement, type).has_value();
            if (!readable) *set_aside = describe(statement, type);
        });
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK && !set_aside->empty()) {
        rc = bindText(set_aside_.get(), 1, key);
        if (rc == SQLITE_OK) rc = run(set_aside_.get()) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    if (rc == SQLITE_OK) {
        sqlite3_stmt* statement = upsert_.get();
        rc = bindText(statement, 1, key);
        if (rc == SQLITE_OK)
            rc = value.is_int ? sqlite3_bind_int(statement, 2, value.integer)
                              : bindText(statement, 2, value.text);
        if (rc == SQLITE_OK)
            rc = run(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        else
            sqlite3_clear_bindings(statement);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    *error = sqlite3_errmsg(db);
    // The message is saved first because ROLLBACK would overwrite it. Autocommit is off only
    // inside a transaction; if BEGIN failed, or SQLite already rolled back by itself, there is
    // nothing to undo.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void KeyValueStore::tell(std::string_view key, const Value& value, SetPhase phase) const {
    if (!set_handler_) return;
    if (value.is_int)
        set_handler_(key, value.integer, phase);
    else
        set_handler_(key, value.text, phase);
}

// The handler hears Writing once per set, not once per try, and hears no Committed if every try
// fails. With two tries and a 1000 ms busy timeout, a lock held elsewhere can stall the caller for
// about two seconds.
void KeyValueStore::write(std::string_view key, const Value& value) {
    std::string set_aside, error;
    tell(key, value, SetPhase::Writing);
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (!writeOnce(key, value, &set_aside, &error)) continue;
        // Reported only after the commit, since a failed try rolls back the set-aside row too.
        // writeOnce clears set_aside at its start, so this describes the try that succeeded.
        if (!set_aside.empty()) {
            log::warning("store '" + path_ + "': key '" + std::string(key) + "' held " + set_aside +
                         ", which could not be read; it is kept in the table " +
                         "unreadable_values and replaced by " + value.shown());
        }
        tell(key, value, SetPhase::Committed);
        return;
    }
    fail("store '" + path_ + "': cannot write key '" + std::string(key) + "': " + error);
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t absent) const {
    int32_t result = absent;
    const int rc = lookUp(key, [&](sqlite3_stmt* statement, int type) {
        if (auto value = readInt(statement, type)) {
            result = *value;
            return;
        }
        // Logged directly rather than through fail: the lookup itself worked, so an unreadable
        // value neither raises the failure count nor calls the failure handler.
        log::error("store '" + path_ + "': key '" + std::string(key) + "' holds " +
                   describe(statement, type) + ", which is not a 32-bit integer; it reads as " +
                   std::to_string(absent));
    });
    // An absent key also ends in SQLITE_DONE, so it returns `absent` silently; only an error from
    // SQLite counts as a failure.
    if (rc != SQLITE_DONE)
        fail("store '" + path_ + "': cannot read key '" + std::string(key) +
             "': " + sqlite3_errmsg(db_.get()));
    return result;
}

void KeyValueStore::setInt(std::string_view key, int32_t value) {
    write(key, Value{true, value, {}});
}

std::string KeyValueStore::getString(std::string_view key, std::string_view absent) const {
    // The result owns its characters from the start, because the text found by the lookup is gone
    // once the statement is reset.
    std::string result(absent);
    const int rc = lookUp(key, [&](sqlite3_stmt* statement, int type) {
        if (auto value = readString(statement, type)) {
            result = std::move(*value);
            return;
        }
        log::error("store '" + path_ + "': key '" + std::string(key) + "' holds " +
                   describe(statement, type) + ", which is not a text; it reads as '" +
                   std::string(absent) + "'");
    });
    if (rc != SQLITE_DONE)
        fail("store '" + path_ + "': cannot read key '" + std::string(key) +
             "': " + sqlite3_errmsg(db_.get()));
    return result;
}

// The value is passed on as a view without a copy, which holds because write finishes, retries
// included, before this returns.
void KeyValueStore::setString(std::string_view key, std::string_view value) {
    write(key, Value{false, 0, value});
}

}  // namespace platform
