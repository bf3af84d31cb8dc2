#pragma once
// The two comparisons with the domain's 0.001 tolerance: a lower bound is reached when the value
// is at least the bound less 0.001; an upper bound holds when the value is at most the bound plus
// 0.001.

namespace dorvo {

inline constexpr double kTolerance = 0.001;

inline bool AtLeast(double value, double bound) { return value >= bound - kTolerance; }
inline bool AtMost(double value, double bound) { return value <= bound + kTolerance; }

}  // namespace dorvo
