/*
 * Sends each log line to the current Capture, if there is one, and to stderr unless echo is off.
 * Captures nest: a new one takes over the lines and puts the previous one back when destroyed, so
 * they must be destroyed in reverse order of creation.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace platform::log {
namespace {
std::mutex g_mutex;
Capture* g_capture = nullptr;
std::atomic<bool> g_echo{true};

const char* prefix(Level level) {
    switch (level) {
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void write(Level level, std::string_view text) {
    // Held for the whole call, so a Capture's destructor waits for a write in progress.
    std::lock_guard lock(g_mutex);
    if (g_capture) {
        // Always taken after g_mutex; the reading methods take this one alone, so the two cannot
        // deadlock.
        std::lock_guard inner(g_capture->mutex_);
        g_capture->lines_.push_back({level, std::string(text)});
    }
    if (g_echo.load()) {
        // The length is passed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void info(std::string_view text) {
    write(Level::Info, text);
}
void warning(std::string_view text) {
    write(Level::Warning, text);
}
void error(std::string_view text) {
    write(Level::Error, text);
}
void setEcho(bool echo) {
    g_echo = echo;
}

std::string_view leadingPart(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    // Backs up to the start of a character. Cutting the bytes 61 62 E2 82 AC at 3 lands on 82,
    // steps back to E2 and keeps "ab".
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string excerpt(std::string_view text, size_t limit) {
    const std::string_view cut = leadingPart(text, limit);
    return cut.size() < text.size() ? std::string(cut) + "..." : std::string(cut);
}

Capture::Capture() {
    std::lock_guard lock(g_mutex);
    outer_ = g_capture;
    g_capture = this;
}

Capture::~Capture() {
    std::lock_guard lock(g_mutex);
    g_capture = outer_;
}

std::vector<Line> Capture::lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which later writes cannot change.
    return lines_;
}

std::vector<std::string> Capture::texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

bool Capture::contains(std::string_view text) const {
    return count(text) > 0;
}

size_t Capture::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

void Capture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace platform::log
