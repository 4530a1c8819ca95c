#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Splits on a separator, keeping empty pieces ("a,,b" gives three pieces, "" gives one).
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// Strict decimal parsing of level and saved texts: an optional sign and digits (and, for
// numbers, a "." fraction); anything else, or a value out of range, is no value.
std::optional<std::int32_t> parseInt(std::string_view text);
std::optional<float> parseNumber(std::string_view text);

}  // namespace game
