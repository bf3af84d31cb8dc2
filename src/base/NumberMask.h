#pragma once
// Formatting with a number mask ("###,###,##0" for amounts, "#0.00" for rates) and reading the
// shown value back. Both round half away from zero to the mask's decimals, as the masks of the
// sheets and reports always did.
#include <string>
#include <string_view>

namespace dorvo {

// 1234.5 with "###,###,##0" -> "1,235"; -0.125 with "#0.00" -> "-0.13".
std::string FormatMask(double value, std::string_view mask);
// The value as the mask shows it: 2.345 with "#0.00" -> 2.35.
double ReadBack(double value, std::string_view mask);

// Rounds half away from zero to `decimals` places.
double RoundHalfAwayFromZero(double value, int decimals);

}  // namespace dorvo
