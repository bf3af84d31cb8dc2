#pragma once
// An amount as dorvo-cli prints it: a whole number as an integer (739, not 739.0), else the double.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace dorvo::cli {

inline nlohmann::ordered_json AmountJson(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
        return static_cast<std::int64_t>(v);
    return v;
}

}  // namespace dorvo::cli
