#pragma once
// Every rounding step of the current review scheme, one named function each. Scores are whole
// numbers; A is kept in hundredths and the indicators in thousandths, so that the sums are exact.
#include <cstdint>

#include "scoring/current/CurrentTableRows.h"

namespace dorvo::current {

// The greatest integer not above n ÷ d (d > 0), negative quotients included (-7 ÷ 2 -> -4).
std::int64_t FloorDiv(std::int64_t n, std::int64_t d);

// An annual average of completed works (X1, Z2), equity or EBITDA (X21, X22) in thousands of yen:
// the sum over the years divided by their number, rounded half up to a whole thousand yen.
std::int64_t AverageWholeThousand(double sum, int years);

// A bracket's score: floor(a × value ÷ b + c), or its constant.
std::int64_t FormulaScore(const Formula& f, std::int64_t value);

// An indicator that is a ratio: the fraction rounded at the fifth decimal (halves away from
// zero), as thousandths of a percent (0.340675 -> 34.068 % -> 34068).
std::int64_t RatioThousandths(double numerator, double denominator);

// An indicator in months or 億円: rounded at the third decimal (halves away from zero), as
// thousandths (5.8665 -> 5867).
std::int64_t ValueThousandths(double value);

// A = Σ coefficient × indicator + constant, given in units of 10⁻⁷ (coefficients in 10⁻⁴ times
// indicators in 10⁻³), rounded at the second decimal (halves away from zero), as hundredths.
std::int64_t AHundredths(std::int64_t sumTenMillionths);

// Y = 167.3 × A + 583 rounded half up, then held within 0 and 1595 (A in hundredths).
std::int64_t YOfA(std::int64_t aHundredths);

// X2 = floor((X21 + X22) ÷ 2).
std::int64_t X2Of(std::int64_t x21, std::int64_t x22);

// Z = floor(0.8 × Z1 + 0.2 × Z2).
std::int64_t ZOf(std::int64_t z1, std::int64_t z2);

// W = floor(raw sum × 1750 ÷ 200), or × 1900 ÷ 200 for a review base date before 2023-08-14;
// negative sums stay negative.
std::int64_t WOf(std::int64_t rawSum, bool before20230814);

// P = 0.25 X1 + 0.15 X2 + 0.20 Y + 0.25 Z + 0.15 W rounded half up.
std::int64_t POf(std::int64_t x1, std::int64_t x2, std::int64_t y, std::int64_t z, std::int64_t w);

}  // namespace dorvo::current
