#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

// The engine log: each line is written exactly as given, one per call, to standard error
// (errors and warnings prefixed with their level so people can scan for them). Safe to call
// from worker threads.
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// At most `limit` bytes from the start of text, cut at a character boundary so it stays
// valid UTF-8.
std::string_view leadingPart(std::string_view text, size_t limit);
// The same with "..." after it when something was cut: a log line quotes what it was given
// without becoming as long as a route pasted into a field.
std::string excerpt(std::string_view text, size_t limit);

// Silences standard-error output (the headless tools keep their stdout clean and quiet).
void setEcho(bool echo);

// Collects every line written while it exists, for tests. Captures nest; the innermost
// one receives the lines.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear();

  private:
    friend void write(Level, std::string_view);
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Capture* outer_;
};

}  // namespace platform::log
