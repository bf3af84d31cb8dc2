#include "base/NumberMask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>

namespace dorvo {
namespace {

int MaskDecimals(std::string_view mask) {
    const auto dot = mask.find('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

bool MaskGroups(std::string_view mask) {
    const auto dot = mask.find('.');
    return mask.substr(0, dot).find(',') != std::string_view::npos;
}

// 10^0 to 10^15, each exact as written.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double PowerOfTen(int n) {
    return n >= 0 && n < static_cast<int>(std::size(kPowersOfTen)) ? kPowersOfTen[n] : std::pow(10.0, n);
}

// The tie is decided on the decimal value: the scaled amount read to 15 significant digits, so
// 2.345 (stored as 2.34499...) still rounds to 2.35 as the mask shows it, while 1234.4999999996
// stays below the tie. An amount of 15 whole digits or more keeps what it is.
double RoundDecimalReading(double scaled) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::scientific, 14);
    if (ec != std::errc())
        return scaled;
    // d.ddddddddddddddde±x: 15 digits, the point after the first.
    const char* const e = std::find(buf, end, 'e');
    if (e == end || e - buf != 16)
        throw std::invalid_argument("no finite amount to round");
    char digits[15];
    digits[0] = buf[0];
    std::copy(static_cast<const char*>(buf) + 2, e, digits + 1);
    int exponent = 0;
    const char* from = e + 1;
    if (from != end && *from == '+')
        ++from;
    std::from_chars(from, end, exponent);
    const int whole = exponent + 1;  // digits before the point
    if (whole >= static_cast<int>(std::size(digits)))
        return scaled;
    if (whole < 0)
        return 0;
    std::int64_t integer = 0;
    for (int i = 0; i < whole; ++i)
        integer = integer * 10 + (digits[i] - '0');
    return static_cast<double>(integer) + (digits[whole] >= '5' ? 1 : 0);
}

// Below this the whole part and the fraction of a scaled amount are exact doubles.
constexpr double kPlainTieLimit = 1e12;
// How far the 15-digit reading may move an amount, relative to it, with room to spare: at most
// half a unit of the 15th digit, 0.5e-14 of the amount.
constexpr double kReadingReach = 1e-13;

// The same rounding without reading the digits when the fraction is clearly off the tie: the
// 15-digit reading cannot carry the amount across a half, so the plain fraction decides.
double RoundScaled(double scaled) {
    if (scaled < kPlainTieLimit) {
        const double down = std::floor(scaled);
        const double fraction = scaled - down;
        if (std::fabs(fraction - 0.5) > scaled * kReadingReach)
            return fraction > 0.5 ? down + 1 : down;
    }
    return RoundDecimalReading(scaled);
}

}  // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    const double scale = PowerOfTen(decimals);
    const double scaled = std::fabs(value) * scale;
    const double rounded = RoundScaled(scaled) / scale;
    return value < 0 ? -rounded : rounded;
}

double ReadBack(double value, std::string_view mask) { return RoundHalfAwayFromZero(value, MaskDecimals(mask)); }

std::string FormatMask(double value, std::string_view mask) {
    const int decimals = MaskDecimals(mask);
    const double rounded = RoundHalfAwayFromZero(value, decimals);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(rounded));
    std::string digits(buf);
    const auto dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : digits.substr(dot);
    if (MaskGroups(mask)) {
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), ",");
    }
    return (rounded < 0 ? "-" : "") + whole + fraction;
}

}  // namespace dorvo
