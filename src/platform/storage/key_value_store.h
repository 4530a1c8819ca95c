#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's saved state: integers and strings under text keys, in one SQLite database.
// Every set is its own committed transaction with a full sync, so a value that was set
// survives a crash or a power cut right after the call returns. The store never throws:
// a write that fails is logged and dropped, a read that fails yields the absent value.
class KeyValueStore {
  public:
    // ":memory:" gives a private store that vanishes when closed. For a file, missing
    // parent folders are created. Returns nullptr, with a message naming the path in
    // `error` (when given), if the database cannot be opened, created or written.
    static std::unique_ptr<KeyValueStore> open(const std::string& path, std::string* error);

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // A key stored with the other type reads as absent, as does a stored integer that does
    // not fit 32 bits.
    int32_t getInt(std::string_view key, int32_t absent) const;
    void setInt(std::string_view key, int32_t value);
    std::string getString(std::string_view key, std::string_view absent) const;
    void setString(std::string_view key, std::string_view value);

    const std::string& path() const { return path_; }

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    KeyValueStore(std::string path, sqlite3* db);
    bool prepareStatements(std::string* error);
    // Runs the lookup for `key`; on a row, calls `take` with the statement positioned on it.
    template <class Take>
    void lookUp(std::string_view key, Take&& take) const;
    template <class Bind>
    void write(std::string_view key, Bind&& bind_value);

    std::string path_;
    // Declared first so that it is closed after the statements are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement select_;
    Statement upsert_;
};

}  // namespace platform
