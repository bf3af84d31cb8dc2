#pragma once
// The two comparisons with the domain's 0.001 tolerance: a counts as at least b when a − b > 0 or
// |a − b| < 0.001, and as at most b when b − a > 0 or |b − a| < 0.001. Written exactly so: at a
// difference of (about) 0.001 the floating-point value decides, as it always has.

#include <cmath>

namespace dorvo {

inline constexpr double kTolerance = 0.001;

inline bool AtLeast(double value, double bound) {
    return value - bound > 0 || std::fabs(value - bound) < kTolerance;
}
inline bool AtMost(double value, double bound) {
    return bound - value > 0 || std::fabs(bound - value) < kTolerance;
}

}  // namespace dorvo
