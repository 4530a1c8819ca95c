/*
 * Turns a Unix time into a local calendar day, refusing values that time_t or the int year cannot
 * hold.
 */
#include "platform/device/local_date.h"

#include <ctime>
#include <limits>

namespace platform {

std::optional<LocalDate> localDate(std::int64_t unix_seconds) {
    if (unix_seconds < std::numeric_limits<std::time_t>::min() ||
        unix_seconds > std::numeric_limits<std::time_t>::max())
        return std::nullopt;
    const std::time_t at = static_cast<std::time_t>(unix_seconds);
    // localtime_r is not required to read TZ itself.
    tzset();
    std::tm local{};
    if (!localtime_r(&at, &local)) return std::nullopt;
    if (local.tm_year > std::numeric_limits<int>::max() - 1900) return std::nullopt;
    // tm counts years from 1900 and months from 0: 126 and 0 become January 2026.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace platform
