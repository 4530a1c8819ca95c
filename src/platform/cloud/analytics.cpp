/*
 * Logs only the event's name, then moves its parameters on to the next sink.
 */
#include "platform/cloud/analytics.h"

#include "platform/log/log.h"

namespace platform {

void LoggedAnalytics::logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    log::info("analytics event: " + std::string(name));
    next_.logEvent(name, std::move(parameters));
}

}  // namespace platform
