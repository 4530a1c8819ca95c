/*
 * Turns float coin counts into display text. Both formatters take plain decimal text from
 * std::to_chars, cut it at the "." and group the whole part; the short form scales the value first
 * and sets its decimals after a ",". Values that are not finite skip the grouping.
 */
#include <array>
#include <charconv>
#include <cmath>

#include "core/common.h"

namespace game {
namespace {

// The shortest plain decimal text that reads back as the same float: never an exponent,
// so large balances keep all their digits.
std::string decimalText(float value) {
    // The largest float has 39 digits before the point, so 64 characters are enough.
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

std::string fixedTwo(float value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 2);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

std::string groupThousands(std::string_view digits) {
    std::string sign;
    // The sign is set aside so that it does not count as a digit: "-123" would otherwise become
    // "-,123".
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.remove_prefix(1);
    }
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // The comma depends on how many digits are left: in "1234567" it goes in at i = 1 and i =
        // 4, with 6 and 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return sign + grouped;
}

}  // namespace

std::string common::FormatMoney(float value) {
    std::string text = decimalText(value);
    if (!std::isfinite(value)) return text;
    // Text without a "." is kept whole, since find then gives npos.
    return groupThousands(std::string_view(text).substr(0, text.find('.')));
}

std::string common::FormatMoneyK(float value) {
    if (!std::isfinite(value) || value < 1000) return decimalText(value);
    float scaled = value / 1e9f;
    const char* suffix = "B";
    if (value < 1e6f) {
        scaled = value / 1e3f;
        suffix = "K";
    } else if (value < 1e9f) {
        scaled = value / 1e6f;
        suffix = "M";
    }
    const std::string text = fixedTwo(scaled);
    const size_t point = text.find('.');
    // B is the last suffix, so the whole part can pass 999 and still needs grouping: 1.5e12 gives
    // "1,500,00B".
    return groupThousands(text.substr(0, point)) + "," + text.substr(point + 1) + suffix;
}

}  // namespace game
