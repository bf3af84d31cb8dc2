#include "base/Rounding.h"

#include <cfenv>
#include <cmath>

namespace dorvo {

std::int64_t CInt(double x) {
    // nearbyint follows the current rounding mode; the domain rule is always half to even.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(saved);
    return static_cast<std::int64_t>(r);
}

std::int64_t RoundHalfUp(double x) { return static_cast<std::int64_t>(std::floor(x + 0.5)); }

std::int64_t Floor(double x) { return static_cast<std::int64_t>(std::floor(x)); }

}  // namespace dorvo
