#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// Where play events go. Sending is fire and forget.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) = 0;
};

// Keeps every event in order, for tests and the headless tools.
class MemoryAnalytics : public Analytics {
  public:
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override {
        events_.push_back({std::string(name), std::move(parameters)});
    }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events_) out.push_back(e.name);
        return out;
    }
    void clear() { events_.clear(); }

  private:
    std::vector<AnalyticsEvent> events_;
};

// Writes one log line per event ("analytics event: start_level_nomal_1") and hands the
// event on, so a session's play can be followed in its log.
class LoggedAnalytics : public Analytics {
  public:
    explicit LoggedAnalytics(Analytics& next) : next_(next) {}
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;

  private:
    Analytics& next_;
};

}  // namespace platform
