/*
 * Opens a SQLite store in place or as a copy in memory, and words the refusals so that they name
 * the path. An existing file is checked for integrity before its connection or copy goes on to
 * finish. The in-place way first makes the parent folder and, when asked, takes the file lock; it
 * can also rename a damaged file and start again with an empty one. The helpers share no state:
 * connection and error text are handed to them by the caller. The lock has to be taken before the
 * database is opened, and both let go before a damaged file is renamed.
 */
#include "platform/storage/store_opening.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/key_value_store.h"

namespace platform {
namespace store_opening {

namespace fs = std::filesystem;

// Walks the text one statement at a time and stops at the first failure, so the statements after
// it are not run. A null or empty `sql` counts as success, and a NULL first column leaves
// `last_row` as it was.
int runSql(sqlite3* db, const char* sql, std::string* last_row, std::string* error) {
    const char* rest = sql;
    int rc = SQLITE_DONE;
    while (rc == SQLITE_DONE && rest && *rest) {
        sqlite3_stmt* statement = nullptr;
        // SQLite compiles only the first statement and moves `rest` just past it, which is what
        // carries the loop forward.
        rc = sqlite3_prepare_v2(db, rest, -1, &statement, &rest);
        if (rc != SQLITE_OK) break;
        if (!statement) break;  // only blanks were left
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            if (last_row && text) *last_row = reinterpret_cast<const char*>(text);
        }
        // Needed after a failed step too. Finalizing reports that same failure again, so
        // sqlite3_errmsg below still describes it.
        sqlite3_finalize(statement);
    }
    // Trailing blanks leave the loop with the SQLITE_OK of the prepare, which is success here.
    if (rc == SQLITE_OK) rc = SQLITE_DONE;
    if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db);
    return rc;
}

sqlite3* openDatabase(const std::string& path, int flags, std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : "out of memory";
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied first, because closing frees it.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Without this, a lock held elsewhere would give SQLITE_BUSY at once instead of after a wait.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

// BEGIN IMMEDIATE takes the write lock without writing anything, and committing the empty
// transaction gives it back.
bool probeWriteLock(sqlite3* db, const std::string& path, std::string* error) {
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    *error = rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? lockedByAnotherProgram(path)
                                                      : cannotOpen(path, sqlite3_errmsg(db));
    return false;
}

std::string cannotOpen(const std::string& path, const std::string& reason) {
    return "cannot open store '" + path + "': " + reason;
}

std::string lockedByAnotherProgram(const std::string& path) {
    return "store '" + path + "' is locked by another program, still after " +
           std::to_string(kBusyTimeoutMs) + " ms; close that program and try again";
}

// A sound database answers with the single row "ok"; otherwise each row is a finding. Rows are
// collected before judging, because the check can itself break off on a corrupt page after it has
// reported something useful.
Checkup checkIntegrity(sqlite3* db) {
    std::vector<std::string> rows;
    std::string error;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        // Puts back the value the loop condition expects, so the loop ends only with SQLITE_DONE
        // or an error. A failed prepare skips the loop and keeps its own code.
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    switch (rc) {
        case SQLITE_DONE:
            break;
        // Kept apart from Damaged so that a file of some other kind, such as a text file given by
        // mistake, is refused and not renamed.
        case SQLITE_NOTADB:
            return {Health::NotADatabase, error};
        case SQLITE_CORRUPT:
            // The check's own findings say more than SQLite's generic complaint.
            for (const std::string& row : rows)
                if (!row.starts_with("***")) return {Health::Damaged, row};
            return {Health::Damaged, error};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {Health::Locked, error};
        default:
            return {Health::Unreadable, error};
    }
    if (rows.size() == 1 && rows[0] == "ok") return {Health::Sound, {}};
    return {Health::Damaged, rows.empty() ? "the check gave no verdict" : rows[0]};
}

// Meant for a checkup that is not Sound; both callers test that first.
std::string refusal(const std::string& path, const Checkup& checkup) {
    switch (checkup.health) {
        case Health::Damaged:
            return damagedAndRefused(path, checkup.detail);
        case Health::Locked:
            return lockedByAnotherProgram(path);
        default:
            return cannotOpen(path, checkup.detail);
    }
}

std::string damagedAndRefused(const std::string& path, const std::string& detail) {
    return "store '" + path + "' is damaged (" + detail +
           ") and was left as it is. Playing with it (toytrails play --store '" + path +
           "') keeps it aside under a new name and starts a fresh store; the sqlite3 "
           "program's .recover command can read what is left of it.";
}

std::string damagedAndKept(const std::string& path, const std::string& kept,
                           const std::string& detail) {
    return "store '" + path + "' is damaged (" + detail + "): it was kept as '" + kept +
           "' and a fresh store was started in its place. The sqlite3 program's .recover "
           "command can read what is left of the old one.";
}

// Works on names alone, so the caller must have closed its connection. The search for a free name
// matters because the stamp counts whole seconds, and rename would replace an existing file.
std::optional<std::string> keepAside(const std::string& path, std::string* error) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    // SQLite finds a database's journals by appending these to its name; they travel with
    // it, and a journal left behind would be replayed into the fresh store.
    const char* journals[] = {"-wal", "-shm", "-journal"};
    // A name is free only if its journal names are free as well. symlink_status does not follow
    // links, so a dangling link also counts as taken.
    auto taken = [&](const std::string& name) {
        std::error_code ec;
        bool any = fs::exists(fs::symlink_status(name, ec));
        for (const char* journal : journals) any = any || fs::exists(name + journal, ec);
        return any;
    };
    std::string kept = base;
    // The second candidate ends in "-2", the third in "-3".
    for (int n = 2; taken(kept); ++n) kept = base + "-" + std::to_string(n);

    std::error_code ec;
    // The database goes first: if this rename fails, the journals are not touched.
    fs::rename(path, kept, ec);
    for (const char* journal : journals) {
        if (ec) break;
        // Journals are often absent, which is no failure.
        if (fs::exists(path + journal)) fs::rename(path + journal, kept + journal, ec);
    }
    if (ec) {
        *error = "cannot keep it as '" + kept + "': " + ec.message();
        return std::nullopt;
    }
    return kept;
}

}  // namespace store_opening

using namespace store_opening;

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::string& path,
                                                       const OpenOptions& options,
                                                       std::string* error) {
    // The helpers write through their error pointer without testing it, while `error` may be null,
    // so they are given this string instead.
    std::string reason;
    auto refuse = [&](std::string message) -> std::unique_ptr<KeyValueStore> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    // A folder that already exists is not an error, and a bare file name has no parent to create.
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec)
        return refuse(
            cannotOpen(path, "cannot create folder '" + parent.string() + "': " + ec.message()));

    // Declared before `db`, so an early return closes the database first and drops the lock after
    // it.
    FileLock lock;
    Database db;
    // Runs once at the start and again after a damaged file was moved away. SQLITE_OPEN_CREATE
    // then makes the empty file that becomes the fresh store.
    auto connect = [&]() {
        if (options.exclusive) {
            bool elsewhere = false;
            lock = FileLock::acquire(path, &reason, &elsewhere);
            if (!lock.held()) {
                reason = elsewhere ? "store '" + path +
                                         "' is already in use by another toytrails process; "
                                         "close that one first"
                                   : cannotOpen(path, reason);
                return false;
            }
        }
        db.reset(openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &reason));
        if (!db) reason = cannotOpen(path, reason);
        return db != nullptr;
    };
    if (!connect()) return refuse(reason);
    // SQLite quietly falls back to reading only when the file is write-protected; the
    // player's progress would then be lost without a word.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        return refuse(cannotOpen(path, "the database is read-only"));

    std::string notice;
    const Checkup checkup = checkIntegrity(db.get());
    if (checkup.health == Health::Damaged && options.keep_damaged_aside) {
        // An open connection would follow the file to its new name. connect() takes the lock again
        // if `exclusive` asks for it.
        db.reset();
        lock.release();
        auto kept = keepAside(path, &reason);
        if (!kept)
            return refuse(cannotOpen(path, "it is damaged (" + checkup.detail + ") and " + reason));
        if (!connect()) return refuse(reason);
        notice = damagedAndKept(path, *kept, checkup.detail);
        log::warning(notice);
    } else if (checkup.health != Health::Sound) {
        return refuse(refusal(path, checkup));
    }
    auto store = finish(path, std::move(db), std::move(lock), true, error);
    // The notice can be attached only now, since finish makes the store object.
    if (store) store->opening_notice_ = std::move(notice);
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openCopy(const std::string& path,
                                                       std::string* error) {
    std::string reason;
    auto refuse = [&](std::string message) -> std::unique_ptr<KeyValueStore> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    Database copy(openDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &reason));
    if (!copy) return refuse(cannotOpen(path, reason));
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file is reported through `ec` too, but it is handled below as a fresh store.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return refuse(cannotOpen(path, ec.message()));
    // A store not made yet reads as a fresh one, and is not made by reading it.
    if (!fs::exists(status)) return finish(path, std::move(copy), {}, false, error);
    if (fs::is_directory(status)) return refuse(cannotOpen(path, "it is a folder"));

    // Read-write but never creating, and refusing every change: a read-only connection
    // could not remove the journal files it makes beside the store when it closes.
    Database source(openDatabase(path, SQLITE_OPEN_READWRITE, &reason));
    if (!source || runSql(source.get(), "PRAGMA query_only=1", nullptr, &reason) != SQLITE_DONE)
        return refuse(cannotOpen(path, reason));
    // Checked before copying, because the backup copies pages without judging their content.
    const Checkup checkup = checkIntegrity(source.get());
    if (checkup.health != Health::Sound) return refuse(refusal(path, checkup));
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (!backup) return refuse(cannotOpen(path, sqlite3_errmsg(copy.get())));
    // -1 copies all pages in one step, so the copy shows a single state of the source.
    const int rc = sqlite3_backup_step(backup, -1);
    // Due whatever the step returned: it frees the backup and ends its hold on both databases.
    // `rc` keeps the result of the step.
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return refuse(lockedByAnotherProgram(path));
    // SQLite records backup errors on the destination connection, hence `copy` and not `source`.
    if (rc != SQLITE_DONE) return refuse(cannotOpen(path, sqlite3_errmsg(copy.get())));
    return finish(path, std::move(copy), {}, false, error);
}

}  // namespace platform
