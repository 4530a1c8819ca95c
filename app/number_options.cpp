/*
 * Builds CLI11 validators that check numeric text and rewrite it in place. A character filter
 * first settles which spellings are allowed, then from_chars converts and catches overflow, and
 * the range is tested last. A validator returns an empty string for success and a message for
 * refusal, and the text is changed only on success, so the message quotes what the user typed.
 */
#include "number_options.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace app {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without a leading "+", when it is plain decimal: digits with an optional
// leading sign ("-" only where `minus` allows it) and, with `fraction`, one ".".
std::optional<std::string_view> plainDecimal(std::string_view text, bool minus, bool fraction) {
    // A plus is removed because from_chars does not accept one; a minus stays in the text and is
    // only skipped by the scan. "+5" becomes "5", "-5" stays, and "+-5" is refused. The result is
    // a view into the caller's string, so it must be used before that string is rewritten.
    size_t digits_from = 0;
    if (text.starts_with('+'))
        text.remove_prefix(1);
    else if (minus && text.starts_with('-'))
        digits_from = 1;
    bool any_digit = false, dot = false;
    for (char c : text.substr(digits_from)) {
        if (isDigit(c))
            any_digit = true;
        else if (c == '.' && fraction && !dot)
            dot = true;
        else
            return std::nullopt;
    }
    // Refuses empty text, a lone sign and a lone "."; with a fraction allowed, ".5" and "5." pass.
    if (!any_digit) return std::nullopt;
    return text;
}

// Gives nothing when the value does not fit Int: "9223372036854775808" fits std::uint64_t but is
// one too large for std::int64_t.
template <class Int>
std::optional<Int> wholeNumber(std::string_view text) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string quotedText(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

CLI::Validator decimalInteger(std::int64_t min, std::int64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    // Limits and range text are captured by value because the validator outlives this call.
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            auto plain = plainDecimal(text, true, false);
            auto value = plain ? wholeNumber<std::int64_t>(*plain) : std::nullopt;
            if (!value || *value < min || *value > max)
                return quotedText(text) + " is not a decimal whole number from " + range;
            // "+007" becomes "7" and "-0" becomes "0".
            text = std::to_string(*value);
            return {};
        },
        "decimal, " + range, "decimal integer");
}

CLI::Validator decimalUnsigned() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The minus is refused here, so "-0" fails too. No range test follows, since the
            // type's own limits are the range.
            auto plain = plainDecimal(text, false, false);
            auto value = plain ? wholeNumber<std::uint64_t>(*plain) : std::nullopt;
            if (!value)
                return quotedText(text) + " is not a decimal whole number from 0 to " +
                       std::to_string(UINT64_MAX);
            text = std::to_string(*value);
            return {};
        },
        "decimal", "decimal unsigned");
}

CLI::Validator decimalNumber(double min, double max) {
    // The shortest form of a double needs at most 24 characters. to_chars adds no terminating
    // zero, so the strings are built from pointer pairs.
    char low[32], high[32];
    auto low_end = std::to_chars(low, low + sizeof low, min).ptr;
    auto high_end = std::to_chars(high, high + sizeof high, max).ptr;
    const std::string range = std::string(low, low_end) + " to " + std::string(high, high_end);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            auto plain = plainDecimal(text, true, true);
            double value = 0;
            bool ok = false;
            if (plain) {
                auto [end, ec] = std::from_chars(plain->data(), plain->data() + plain->size(),
                                                 value, std::chars_format::fixed);
                // Both limits are inclusive. A value too large for a double fails through ec.
                ok = ec == std::errc() && end == plain->data() + plain->size() &&
                     std::isfinite(value) && value >= min && value <= max;
            }
            if (!ok) return quotedText(text) + " is not a decimal number from " + range;
            // Shortest round-trip form, which CLI11 reads back to the same double.
            char buffer[32];
            text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
            return {};
        },
        "decimal, " + range, "decimal number");
}

}  // namespace app
