#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>

namespace app {

// Checks for numeric options. Each accepts plain decimal text only (digits, a leading sign,
// for numbers one "." fraction) within its range, and rewrites it to canonical form before
// CLI11 converts it, which would otherwise read "010" as octal 8, "0x10" as 16, "nan" as a
// number that passes every range check, and wrap "-1" into an unsigned value. Blanks,
// empty text, exponents and infinities are refused.
CLI::Validator decimalInteger(std::int64_t min, std::int64_t max);
CLI::Validator decimalUnsigned();  // the whole range of std::uint64_t
CLI::Validator decimalNumber(double min, double max);

}  // namespace app
