#include "base/NumberMask.h"

#include <charconv>
#include <cmath>
#include <cstdio>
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

}  // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(value) * scale;
    // The decimal value decides the tie: the scaled amount read to 15 significant digits, so
    // 2.345 (stored as 2.34499...) still rounds to 2.35 as the mask shows it, while 1234.4999999996
    // stays below the tie.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::scientific, 14);
    if (ec != std::errc()) return value;
    const std::string text(buf, end);
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits, the point dropped
    const int exponent = std::stoi(text.substr(e + 1));
    const int whole = exponent + 1;  // digits before the point
    double rounded = 0;
    if (whole >= static_cast<int>(digits.size())) {
        rounded = scaled;  // nothing after the point within 15 digits
    } else if (whole >= 0) {
        const std::string integer = digits.substr(0, static_cast<std::size_t>(whole));
        rounded = integer.empty() ? 0 : std::stod(integer);
        if (digits[static_cast<std::size_t>(whole)] >= '5') rounded += 1;
    }
    rounded /= scale;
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
