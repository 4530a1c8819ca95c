/*
 * Appends a soak's store sets and event counts to a file, one JSON object per line. The store's
 * handler feeds each set through a single append step, which also keeps the first write failure
 * for the caller to read.
 */
#include "soak_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/json/json_writer.h"
#include "platform/storage/key_value_store.h"

namespace app {

SoakJournal::SoakJournal(const std::string& path) {
    if (path.empty()) return;
    // O_APPEND puts each write at the file's current end, so earlier runs stay intact.
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "cannot open the journal " + path + ": " + std::strerror(errno);
        return;
    }
    // A line cut short by a kill ends here, so that it spoils no line after it.
    append("\n{\"run\":\"started\"}\n");
}

SoakJournal::~SoakJournal() {
    if (fd_ >= 0) ::close(fd_);
}

void SoakJournal::follow(platform::KeyValueStore& store) {
    if (fd_ < 0) return;
    // The handler captures this, so the journal must outlive the store's use of it.
    store.setSetHandler([this](std::string_view key,
                               const std::variant<std::int32_t, std::string_view>& value,
                               platform::KeyValueStore::SetPhase phase) {
        set(key, value, phase == platform::KeyValueStore::SetPhase::Committed);
    });
}

void SoakJournal::set(std::string_view key,
                      const std::variant<std::int32_t, std::string_view>& value, bool committed) {
    platform::JsonWriter w;
    w.beginObject().key("key").value(key);
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        w.key("int").value(static_cast<std::int64_t>(*integer));
    else
        w.key("text").value(std::get<std::string_view>(value));
    // Only the line for a set that has begun carries this mark; its absence means committed.
    if (!committed) w.key("writing").value(true);
    w.endObject();
    append(w.str() + "\n");
}

void SoakJournal::eventsLogged(std::size_t count) {
    // Steps that logged no new event add no line.
    if (count == events_) return;
    events_ = count;
    append("{\"events\":" + std::to_string(count) + "}\n");
}

void SoakJournal::append(const std::string& line) {
    if (fd_ < 0) return;
    // One write per line: a kill leaves at most the last one cut short.
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size()) &&
        error_.empty())
        error_ = std::string("the journal stopped taking lines: ") + std::strerror(errno);
}

}  // namespace app
