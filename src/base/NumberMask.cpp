#include "base/NumberMask.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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
    // The decimal text of the scaled value decides the tie, so 2.345 (stored as 2.34499...)
    // still rounds to 2.35 as the mask shows it.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value) * scale, std::chars_format::fixed, 9);
    double scaled = 0;
    std::from_chars(buf, written.ptr, scaled);
    const double rounded = std::floor(scaled + 0.5) / scale;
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
