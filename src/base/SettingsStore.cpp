/*
 * Builds the typed getters and setters of SettingsStore on its two virtual calls, Find and Put.
 * Each numeric getter reads the stored text with ParsePlainNumber. It returns the caller's
 * fallback when the key is missing, the text is not a plain number, or the value does not fit the
 * type. The setters write decimal text that the getters read back.
 */
#include "base/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/LenientNumber.h"
#include "base/Rounding.h"

namespace dorvo {
namespace {

// A whole-number setting: the stored number rounded half to even, if it fits the type.
template <typename Int>
std::optional<Int> ToWhole(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    const auto number = ParsePlainNumber(*text);
    if (!number)
        return std::nullopt;
    const double lowest = std::numeric_limits<Int>::min();
    const double highest = std::numeric_limits<Int>::max();
    // Checked before rounding: a number far outside the type's range has no integer form.
    if (!(*number >= lowest - 0.5 && *number <= highest + 0.5))
        return std::nullopt;
    // For int16_t the first check accepts -32768.5 to 32767.5, but rounding half to even can still
    // leave the range. 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to -32768 and
    // is kept.
    const std::int64_t rounded = CInt(*number);
    if (rounded < lowest || rounded > highest)
        return std::nullopt;
    return static_cast<Int>(rounded);
}

template <typename Number>
std::string ShortestText(Number value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars without a format gives the shortest text that reads back as the same value, so 0.1f
    // becomes "0.1". On an error the text is empty.
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

std::string SettingsStore::GetText(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    auto text = Find(section, key);
    return text ? std::move(*text) : std::string(fallback);
}

std::int16_t SettingsStore::GetInteger(std::string_view section, std::string_view key,
                                       std::int16_t fallback) const {
    return ToWhole<std::int16_t>(Find(section, key)).value_or(fallback);
}

std::int32_t SettingsStore::GetLong(std::string_view section, std::string_view key,
                                    std::int32_t fallback) const {
    return ToWhole<std::int32_t>(Find(section, key)).value_or(fallback);
}

float SettingsStore::GetSingle(std::string_view section, std::string_view key, float fallback) const {
    const auto text = Find(section, key);
    const auto number = text ? ParsePlainNumber(*text) : std::nullopt;
    // A double beyond float's range gives the fallback rather than an out-of-range conversion.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max())
        return fallback;
    return static_cast<float>(*number);
}

double SettingsStore::GetDouble(std::string_view section, std::string_view key, double fallback) const {
    const auto text = Find(section, key);
    const auto number = text ? ParsePlainNumber(*text) : std::nullopt;
    return number.value_or(fallback);
}

void SettingsStore::SetInteger(std::string_view section, std::string_view key, std::int16_t value) {
    Put(section, key, std::to_string(value));
}

void SettingsStore::SetLong(std::string_view section, std::string_view key, std::int32_t value) {
    Put(section, key, std::to_string(value));
}

void SettingsStore::SetSingle(std::string_view section, std::string_view key, float value) {
    Put(section, key, ShortestText(value));
}

void SettingsStore::SetDouble(std::string_view section, std::string_view key, double value) {
    Put(section, key, ShortestText(value));
}

}  // namespace dorvo
