#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/file_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// How KeyValueStore::open treats a store file.
struct StoreOpenOptions {
    // Reads the file into memory and works on that copy: no value in the file ever changes,
    // and it need not exist. What the tools do unless told to write the player's store.
    bool copy_into_memory = false;
    // Holds an exclusive lock on the file while the store is open, so that a second
    // process writing the same store is refused instead of losing the first one's
    // updates.
    bool exclusive = false;
    // A file that fails its integrity check is renamed and a fresh store started in its
    // place (see openingNotice) instead of being refused.
    bool keep_damaged_aside = false;
};

// The player's saved state: integers and strings under text keys, in one SQLite database.
// Every set is its own committed transaction with a full sync, so a value that was set
// survives a crash or a power cut right after the call returns. The store never throws: a
// write that still fails after a retry, or a read that fails, is logged and counted as a
// failure (the tools turn that into their exit status, the game tells the player), and the
// read yields the absent value.
class KeyValueStore {
  public:
    using OpenOptions = StoreOpenOptions;

    // ":memory:" gives a private store that vanishes when closed. For a file, missing
    // parent folders are created. Returns nullptr, with a message naming the path in
    // `error` (when given), if the database cannot be opened, created, checked or written,
    // is locked by another program for longer than the store waits, or is damaged (unless
    // `keep_damaged_aside`).
    static std::unique_ptr<KeyValueStore> open(const std::string& path, std::string* error,
                                               const OpenOptions& options = {});

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // An integer kept as decimal text or as a whole real reads as that integer. Any other
    // value (a blob, a fraction, other text, an integer beyond 32 bits) is logged with its
    // key and reads as absent; the first write over it keeps it in the table
    // "unreadable_values" and logs that it did.
    int32_t getInt(std::string_view key, int32_t absent) const;
    void setInt(std::string_view key, int32_t value);
    // An integer reads as its decimal text; other values as for getInt.
    std::string getString(std::string_view key, std::string_view absent) const;
    void setString(std::string_view key, std::string_view value);

    const std::string& path() const { return path_; }

    // What opening had to do that the player must hear of (a damaged store kept aside under
    // another name, and how to recover it); empty when nothing happened.
    const std::string& openingNotice() const { return opening_notice_; }
    // Reads and writes that failed since opening, and the message of the latest.
    int failureCount() const { return failure_count_; }
    const std::string& lastFailure() const { return last_failure_; }
    // Called with the message of every failure, after it is logged.
    void setFailureHandler(std::function<void(const std::string&)> handler) {
        failure_handler_ = std::move(handler);
    }
    // Called as every set begins (Writing) and again once it has reached the database
    // (Committed), with the key and the value: what a record of the store's history (the
    // soak's journal) follows, so that it knows which set a kill may have cut.
    enum class SetPhase { Writing, Committed };
    using SetHandler = std::function<void(
        std::string_view key, const std::variant<int32_t, std::string_view>& value, SetPhase)>;
    void setSetHandler(SetHandler handler) { set_handler_ = std::move(handler); }

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    struct Value;

    KeyValueStore(std::string path, Database db, FileLock lock);
    static std::unique_ptr<KeyValueStore> openFile(const std::string& path,
                                                   const OpenOptions& options, std::string* error);
    static std::unique_ptr<KeyValueStore> openCopy(const std::string& path, std::string* error);
    // Sets the database up for use. A store on disk also waits for the write lock once, so
    // that a store another program keeps locked is refused now rather than failing later.
    static std::unique_ptr<KeyValueStore> finish(const std::string& path, Database db,
                                                 FileLock lock, bool on_disk, std::string* error);
    // Runs the lookup for `key`; on a row, calls `take` with the statement positioned on it.
    // Returns SQLite's result: SQLITE_DONE when the lookup worked, row or not.
    template <class Take>
    int lookUp(std::string_view key, Take&& take) const;
    void write(std::string_view key, const Value& value);
    void tell(std::string_view key, const Value& value, SetPhase phase) const;
    bool writeOnce(std::string_view key, const Value& value, std::string* set_aside,
                   std::string* error);
    void fail(std::string message) const;

    std::string path_;
    // Released after the database is closed: closing would otherwise let a second writer in
    // while this one still finishes.
    FileLock lock_;
    // Declared before the statements so that it is closed after they are finalized.
    Database db_;
    Statement select_;
    Statement upsert_;
    Statement set_aside_;
    std::string opening_notice_;
    mutable int failure_count_ = 0;
    mutable std::string last_failure_;
    std::function<void(const std::string&)> failure_handler_;
    SetHandler set_handler_;
};

}  // namespace platform
