#pragma once

#include <string_view>

namespace game {

// A level file that breaks its own grammar is a content error: the builder logs one line
// naming the record, the field and the value, and skips that element so the board still
// builds.
void reportContentError(std::string_view record, std::string_view field, std::string_view value,
                        std::string_view problem);

}  // namespace game
