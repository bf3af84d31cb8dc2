/*
 * Holds the integer arithmetic of the current scheme. Averages and ratios are rounded once from
 * double into whole numbers or fixed-point integers. The score combinations then scale their
 * weights to integers and apply a single floor division, so negative intermediates round down
 * instead of toward zero.
 */
#include "scoring/current/CurrentRounding.h"

#include <algorithm>

#include "base/NumberMask.h"
#include "base/Rounding.h"

namespace dorvo::current {
namespace {

constexpr std::int64_t kYCeiling = 1595;
constexpr std::int64_t kWMultiplierSince20230814 = 1750;
constexpr std::int64_t kWMultiplierBefore = 1900;
constexpr std::int64_t kWDivisor = 200;

// n ÷ d rounded half away from zero (d > 0).
std::int64_t DivHalfAwayFromZero(std::int64_t n, std::int64_t d) {
    // Doubling the magnitude and adding the divisor before dividing rounds halves up in magnitude:
    // 250 ÷ 100 gives (500 + 100) ÷ 200 = 3, and -250 gives -3.
    const std::int64_t magnitude = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
    return n < 0 ? -magnitude : magnitude;
}

}  // namespace

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    // C++ division truncates toward zero, so an inexact negative quotient is one above the floor:
    // -5 ÷ 3 gives -1 with remainder -2, so -2.
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::int64_t AverageWholeThousand(double sum, int years) {
    return RoundHalfUp(sum / years);
}

std::int64_t FormulaScore(const Formula& f, std::int64_t value) {
    if (f.isConstant)
        return f.constant;
    // Uses (a·value + c·b) ÷ b, which equals a·value ÷ b + c for whole c: a = 3, b = 2, c = 10 and
    // value 5 give 35 ÷ 2, floored to 17.
    return FloorDiv(f.a * value + f.c * f.b, f.b);
}

std::int64_t RatioThousandths(double numerator, double denominator) {
    // Scaling by 100000 turns the five-decimal fraction into thousandths of a percent, and CInt
    // converts the already-rounded double.
    return CInt(RoundHalfAwayFromZero(numerator / denominator, 5) * 100000.0);
}

std::int64_t ValueThousandths(double value) {
    return CInt(RoundHalfAwayFromZero(value, 3) * 1000.0);
}

std::int64_t AHundredths(std::int64_t sumTenMillionths) {
    return DivHalfAwayFromZero(sumTenMillionths, 100000);
}

std::int64_t YOfA(std::int64_t aHundredths) {
    // 167.3 × A + 583 + 0.5 in thousandths: 1673 × A(hundredths) + 583000 + 500.
    const std::int64_t y = FloorDiv(1673 * aHundredths + 583000 + 500, 1000);
    return std::clamp<std::int64_t>(y, 0, kYCeiling);
}

std::int64_t X2Of(std::int64_t x21, std::int64_t x22) {
    return FloorDiv(x21 + x22, 2);
}

std::int64_t ZOf(std::int64_t z1, std::int64_t z2) {
    // Weights 0.8 and 0.2 become 4 and 1 over 5: Z1 = 900 and Z2 = 703 give 4303 ÷ 5, floored to
    // 860.
    return FloorDiv(4 * z1 + z2, 5);
}

std::int64_t WOf(std::int64_t rawSum, bool before20230814) {
    const std::int64_t m = before20230814 ? kWMultiplierBefore : kWMultiplierSince20230814;
    // A negative sum rounds down: -3 × 1750 = -5250, and -5250 ÷ 200 = -26.25, which gives -27.
    return FloorDiv(rawSum * m, kWDivisor);
}

std::int64_t POf(std::int64_t x1, std::int64_t x2, std::int64_t y, std::int64_t z, std::int64_t w) {
    // Adding 50 before dividing by 100 rounds halves up: 25·700 + 15·600 + 20·800 + 25·650 +
    // 15·500 = 66750, then 66800 ÷ 100 = 668.
    return FloorDiv(25 * x1 + 15 * x2 + 20 * y + 25 * z + 15 * w + 50, 100);
}

}  // namespace dorvo::current
