#include "core/content_error.h"

#include <string>

#include "platform/log/log.h"

namespace game {

void reportContentError(std::string_view record, std::string_view field, std::string_view value,
                        std::string_view problem) {
    platform::log::error("level content error: record " + std::string(record) + ", field \"" +
                         std::string(field) + "\", value \"" + std::string(value) +
                         "\": " + std::string(problem));
}

}  // namespace game
