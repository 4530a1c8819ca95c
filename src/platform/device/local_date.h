#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// A calendar day on the device's clock face.
struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The date `unix_seconds` after 1970-01-01 00:00 UTC shows in the device's time zone (the
// TZ setting is read again at each call). None when the C library cannot place it.
std::optional<LocalDate> localDate(std::int64_t unix_seconds);

}  // namespace platform
