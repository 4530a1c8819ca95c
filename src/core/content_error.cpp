#include "core/content_error.h"

#include <string>

#include "platform/log/log.h"

namespace game {
namespace {

// Enough to recognise the value, short enough that a route pasted into the wrong field
// still leaves a line one can read.
constexpr size_t kQuotedValueLimit = 160;

}  // namespace

void reportContentError(std::string_view record, std::string_view field, std::string_view value,
                        std::string_view problem) {
    platform::log::error("level content error: record " + std::string(record) + ", field \"" +
                         std::string(field) + "\", value \"" +
                         platform::log::excerpt(value, kQuotedValueLimit) +
                         "\": " + std::string(problem));
}

}  // namespace game
