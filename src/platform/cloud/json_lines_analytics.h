#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/cloud/analytics.h"

namespace platform {

// Appends every event at once to a file as one JSON line:
//   {"id":"5f0c...-12","time":"2026-12-23T20:31:07.250Z","name":"start_level_nomal_1",
//    "parameters":{"level":"3"}}
// then hands it on. The id is unique to the event, so a collector can drop an event sent
// twice. A line that cannot be written (a full disk) waits in memory and goes first at the
// next event; the failure is logged once, and again when writing works again.
class JsonLinesAnalytics : public Analytics {
  public:
    // Lines kept in memory while the file cannot take them; the oldest go beyond that.
    static constexpr std::size_t kMaxWaitingLines = 10000;

    explicit JsonLinesAnalytics(std::string path, Analytics* next = nullptr);
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;
    ~JsonLinesAnalytics() override;

    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;
    // Called after each line reached the file (the uploader's wake-up).
    void setOnAppended(std::function<void()> on_appended) { on_appended_ = std::move(on_appended); }

    const std::string& path() const { return path_; }
    std::size_t waitingLines() const { return waiting_.size(); }

  private:
    bool openFile();
    // Writes the waiting lines in order; false at the first one the file refused.
    bool writeWaiting();
    void reportFailure(const std::string& why);

    std::string path_;
    Analytics* next_;
    int fd_ = -1;
    std::string session_;
    std::uint64_t sequence_ = 0;
    std::deque<std::string> waiting_;
    bool failing_ = false;
    std::function<void()> on_appended_;
};

}  // namespace platform
