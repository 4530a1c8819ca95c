/*
 * Cuts, joins and parses short texts. split returns copies, so its pieces outlive the viewed text,
 * while the two parsers give a value only when std::from_chars has consumed the whole text.
 */
#include "core/text.h"

#include <charconv>
#include <cmath>

namespace game {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t begin = 0;
    while (true) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            out.emplace_back(text.substr(begin));
            return out;
        }
        out.emplace_back(text.substr(begin, end - begin));
        // For "a," begin becomes 2, the text's length; find then fails and substr(2) still yields
        // the last, empty piece.
        begin = end + 1;
    }
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

std::optional<std::int32_t> parseInt(std::string_view text) {
    // from_chars reads a leading minus but refuses a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" parses as 12 but stops at the x, so the end test refuses it; 2147483648 fails through
    // ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Keeps out words such as "inf" and "nan", which from_chars would accept.
    for (char c : text)
        if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) return std::nullopt;
    float value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace game
