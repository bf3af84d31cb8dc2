/*
 * Reads numbers in two tiers. ParsePlainNumber accepts only text that, once trimmed of blanks and
 * stripped of well-placed grouping commas, is entirely a decimal number. The two lenient readers
 * fall back on the leading run of number characters when it fails. Neither lenient reader ever
 * fails: text with no readable prefix gives 0.
 */
#include "base/LenientNumber.h"

#include <cmath>

#include <charconv>
#include <string>

namespace dorvo {
namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Removes digit-grouping commas when they stand every three digits of the integer part.
std::optional<std::string> Ungroup(std::string_view s) {
    // Each comma must close a group: the first after 1 to 3 digits, every later one after exactly
    // 3, and 3 digits must follow the last comma. "1,234,567" becomes "1234567", while "12,34" and
    // ",123" give nothing. Text from "." on is kept as it is.
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return std::string(s);
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    const std::size_t end = s.find('.') == std::string_view::npos ? s.size() : s.find('.');
    std::string out(s.substr(0, i));
    std::size_t group = 0;
    bool first = true;
    for (; i < end; ++i) {
        if (s[i] == ',') {
            if ((first && (group == 0 || group > 3)) || (!first && group != 3)) return std::nullopt;
            first = false;
            group = 0;
            continue;
        }
        out += s[i];
        ++group;
    }
    if (!first && group != 3) return std::nullopt;
    out += s.substr(end);
    return out;
}

std::optional<double> ParseWhole(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // from_chars accepts a leading "-" but not "+", so one "+" is dropped here and a second one is
    // refused.
    if (s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: "1e" reads only "1" and so gives nothing.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParsePlainNumber(std::string_view text) {
    const std::string_view t = Trim(text);
    if (t.empty()) return std::nullopt;
    const auto ungrouped = Ungroup(t);
    if (!ungrouped) return std::nullopt;
    // from_chars also takes "inf" and "nan"; a stored amount is never either.
    for (char c : *ungrouped) {
        if (!(IsDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
    }
    return ParseWhole(*ungrouped);
}

double ParseLenient(std::string_view text) {
    if (const auto plain = ParsePlainNumber(text)) return *plain;
    std::string run;
    for (char c : Trim(text)) {
        if (c == '+') continue;
        if (!(IsDigit(c) || c == '.' || c == '-')) break;
        run += c;
    }
    // The run may still be malformed ("1.2.3", "--5"): its longest readable prefix counts.
    double value = 0;
    // An empty or unreadable run leaves value at 0, so "abc" and "--5" give 0 and "1.2.3" gives
    // 1.2.
    std::from_chars(run.data(), run.data() + run.size(), value);
    return value;
}

std::int16_t ParseLenientWhole(std::string_view text) {
    double value = 0;
    if (const auto plain = ParsePlainNumber(text)) {
        value = std::nearbyint(*plain);  // the default rounding: halves to even
    } else {
        std::string run;
        for (char c : Trim(text)) {
            if (c == '+') continue;
            if (!(IsDigit(c) || c == '-')) break;
            run += c;
        }
        // No rounding happens on this path: "12.7円" stops at "." and gives 12.
        std::from_chars(run.data(), run.data() + run.size(), value);
    }
    // Out of range gives 0, not a clamped value: 32767.5 rounds to 32768 (even) and so gives 0.
    if (value > 32767 || value < -32768) return 0;
    return static_cast<std::int16_t>(value);
}

}  // namespace dorvo
