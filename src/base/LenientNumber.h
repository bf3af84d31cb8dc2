#pragma once
// Reading a number from text the way the stored data needs it: a plain conversion when the
// whole text is a number, else the leading run of digits, "." and "-" ("+" skipped), else 0.
// "1234" -> 1234, " 12.5 " -> 12.5, "1,234" -> 1234, "12円" -> 12, "abc" -> 0, "" -> 0.
#include <cstdint>
#include <optional>
#include <string_view>

namespace dorvo {

// The plain conversion alone: the whole text (blanks around it allowed, digit grouping with
// "," allowed) is a decimal number; nothing otherwise.
std::optional<double> ParsePlainNumber(std::string_view text);

// Plain conversion, else the leading run of number characters, else 0.
double ParseLenient(std::string_view text);

// The whole-number form: the plain conversion rounded to the nearest whole number (halves to
// even), else the leading run of digits and "-" ("+" skipped; "." ends it); 0 beyond the 16-bit
// range.
std::int16_t ParseLenientWhole(std::string_view text);

}  // namespace dorvo
