#pragma once

// The steps of opening a store, shared by its ways of being opened.
#include <optional>
#include <string>

struct sqlite3;

namespace platform::store_opening {

// How long a store waits for another program's lock before it gives up.
inline constexpr int kBusyTimeoutMs = 1000;

// Runs `sql` (one or more statements) to completion and returns SQLite's result,
// SQLITE_DONE on success; `last_row` gets the first column of the last row, if any.
int runSql(sqlite3* db, const char* sql, std::string* last_row, std::string* error);
// Null, with `error` set, when SQLite cannot open the file with `flags`.
sqlite3* openDatabase(const std::string& path, int flags, std::string* error);
// Waits for the write lock once and lets it go again.
bool probeWriteLock(sqlite3* db, const std::string& path, std::string* error);

std::string cannotOpen(const std::string& path, const std::string& reason);
std::string lockedByAnotherProgram(const std::string& path);

enum class Health { Sound, NotADatabase, Damaged, Locked, Unreadable };
struct Checkup {
    Health health;
    std::string detail;  // SQLite's first complaint
};
Checkup checkIntegrity(sqlite3* db);

// Why a store in that state is refused.
std::string refusal(const std::string& path, const Checkup& checkup);
// What to tell about a damaged store that was refused, or kept under another name.
std::string damagedAndRefused(const std::string& path, const std::string& detail);
std::string damagedAndKept(const std::string& path, const std::string& kept,
                           const std::string& detail);
// Renames the store and its journal files to a free name beside it, which it returns.
std::optional<std::string> keepAside(const std::string& path, std::string* error);

}  // namespace platform::store_opening
