/*
 * Turns each event into a line of JSON and passes it to a file through a queue. logEvent puts the
 * line at the back of waiting_, opens the file if it is not open yet, and lets writeWaiting drain
 * the queue from the front, so lines keep their order across failures. failing_ is set at the
 * first failure and cleared by the next full drain. No lock guards this state, so calls must not
 * overlap.
 */
#include "platform/cloud/json_lines_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/log/log.h"

namespace platform {
namespace {

std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // strftime has no milliseconds, so they are added here: a count of 1700000000007 leaves 7 and
    // gives ".007Z".
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms.count() % 1000));
    return text;
}

std::string randomSession() {
    std::random_device device;
    // Two 32-bit draws fill the 64 bits, printed as 16 hex digits; the 17th character of the
    // buffer is the terminator.
    std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

}  // namespace

// The sequence starts again with each object, so the random session is what keeps the ids of
// different runs apart. A failed open here is not final, as logEvent tries again.
JsonLinesAnalytics::JsonLinesAnalytics(std::string path, Analytics* next)
    : path_(std::move(path)), next_(next), session_(randomSession()) {
    openFile();
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (fd_ >= 0) close(fd_);
}

bool JsonLinesAnalytics::openFile() {
    if (fd_ >= 0) return true;
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        reportFailure(std::strerror(errno));
        return false;
    }
    // A line cut short by a crash stays a fragment of its own instead of spoiling the next.
    struct stat info {};
    // Starts as a newline so that an empty or unreadable file gets no extra line break.
    char last = '\n';
    if (fstat(fd_, &info) == 0 && info.st_size > 0) {
        // fd_ can only write, so a second descriptor reads the last byte: offset 119 in a file of
        // 120 bytes.
        int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (reader >= 0) {
            if (pread(reader, &last, 1, info.st_size - 1) != 1) last = '\n';
            close(reader);
        }
    }
    // The break goes to the front because logEvent queues its event before it opens the file.
    if (last != '\n') waiting_.push_front("\n");
    return true;
}

void JsonLinesAnalytics::logEvent(std::string_view name,
                                  std::vector<AnalyticsParameter> parameters) {
    // Made an object explicitly, so an event without parameters gets {} and not null. A name given
    // twice keeps its last value.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::json line = {{"id", session_ + "-" + std::to_string(++sequence_)},
                           {"time", utcNow()},
                           {"name", std::string(name)},
                           {"parameters", std::move(params)}};
    // Invalid UTF-8 in a name is replaced rather than stopping the game.
    waiting_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (waiting_.size() > kMaxWaitingLines) {
        waiting_.pop_front();
        log::error("analytics: more than " + std::to_string(kMaxWaitingLines) +
                   " events wait for " + path_ + "; the oldest is dropped");
    }
    // The callback runs once for a full drain, however many lines that wrote, and not at all if a
    // line is refused.
    if (openFile() && writeWaiting() && on_appended_) on_appended_();
    // The next receiver gets the event whether or not the file took it. The move comes last
    // because the parameters are read above.
    if (next_) next_->logEvent(name, std::move(parameters));
}

bool JsonLinesAnalytics::writeWaiting() {
    while (!waiting_.empty()) {
        const std::string& line = waiting_.front();
        struct stat info {};
        // The size before the write is the length to cut back to if only part of the line gets in.
        const off_t before = fstat(fd_, &info) == 0 ? info.st_size : -1;
        ssize_t written = ::write(fd_, line.data(), line.size());
        if (written == static_cast<ssize_t>(line.size())) {
            waiting_.pop_front();
            continue;
        }
        // A short write sets no errno, so it is reported as a full disk.
        const int error = written < 0 ? errno : ENOSPC;
        // Half a line would join the next one: take it back.
        if (written > 0 && before >= 0 && ftruncate(fd_, before) != 0) {
            log::error("analytics: " + path_ + " keeps a cut line: " + std::strerror(errno));
        }
        reportFailure(std::strerror(error));
        return false;
    }
    if (failing_) {
        failing_ = false;
        log::info("analytics: writing to " + path_ + " again");
    }
    return true;
}

void JsonLinesAnalytics::reportFailure(const std::string& why) {
    if (failing_) return;
    failing_ = true;
    log::error("analytics: cannot write to " + path_ + ": " + why +
               "; events wait in memory and the game plays on");
}

}  // namespace platform
