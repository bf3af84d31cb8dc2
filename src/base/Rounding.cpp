#include "base/Rounding.h"

#include "base/NumberMask.h"
#include "base/Tolerance.h"

#include <cmath>

namespace dorvo {

std::int64_t CInt(double x) {
    // Half to even, written out rather than left to the floating-point rounding mode. x − floor(x)
    // is exact for every double, so the tie test is exact too.
    const double down = std::floor(x);
    const double fraction = x - down;
    double r = down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0)) r = down + 1;
    return static_cast<std::int64_t>(r);
}

std::int64_t RoundHalfUp(double x) { return static_cast<std::int64_t>(std::floor(x + 0.5)); }

std::int64_t Floor(double x) { return static_cast<std::int64_t>(std::floor(x)); }

std::int64_t RoundUp(double x) {
    const double up = std::ceil(x);
    return static_cast<std::int64_t>(AtLeast(up - 1, x) ? up - 1 : up);
}

double TruncThousand(double x) {
    // "###,###,##0.00" shows the amount; its last three characters (".dd") are dropped.
    return std::trunc(RoundHalfAwayFromZero(x, 2));
}

}  // namespace dorvo
