#pragma once
// The rounding rules of the domain. Every rounding in Dorvo goes through one of these; never
// printf-round or call std::round where the rule is another.
#include <cstdint>

namespace dorvo {

// Conversion to an integer rounding half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t CInt(double x);

// Int(x + 0.5): rounding half up, towards +infinity on a tie (2.5 -> 3, -2.5 -> -2).
std::int64_t RoundHalfUp(double x);

// Int(x): the greatest integer not above x (-1.5 -> -2).
std::int64_t Floor(double x);

// The least integer at least x, "at least" with the domain's 0.001 tolerance: a whole count that
// reaches a requirement (8.2 -> 9, 8.0004 -> 8, -1.5 -> -1).
std::int64_t RoundUp(double x);

// A tax amount cut to whole thousand yen: formatted with two decimals (halves away from zero)
// and the decimals dropped (123.456 -> 123, 123.996 -> 124, -5.5 -> -5).
double TruncThousand(double x);

}  // namespace dorvo
