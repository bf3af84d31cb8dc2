#pragma once
// A number in its shortest decimal form, as table bounds are written in texts and files
// (324, 0.15, 99999999; never an exponent).
#include <charconv>
#include <string>

namespace dorvo {

inline std::string ShortestDecimal(double v) {
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace dorvo
