#pragma once
// The per-user settings store: values kept by section and key, every value as text. Reading
// converts the text to the type the caller asks for; a missing key, or a text that does not
// convert to that type, yields the caller's default, so a damaged or hand-edited store never
// stops the program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvo {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The stored text, or nothing when the section or the key is missing.
    virtual std::optional<std::string> Find(std::string_view section, std::string_view key) const = 0;
    // Stores the text; a failed write is not reported (the settings are a convenience, never data).
    virtual void Put(std::string_view section, std::string_view key, std::string_view text) = 0;

    // Text is taken as stored, an empty text included.
    std::string GetText(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The numeric readers take a text that is wholly a number (blanks around it and digit grouping
    // allowed, as the period-month lists show " 9"). The integer kinds round it half to even and
    // must fit their width: 16 bits for an integer, 32 bits for a long.
    std::int16_t GetInteger(std::string_view section, std::string_view key, std::int16_t fallback) const;
    std::int32_t GetLong(std::string_view section, std::string_view key, std::int32_t fallback) const;
    float GetSingle(std::string_view section, std::string_view key, float fallback) const;
    double GetDouble(std::string_view section, std::string_view key, double fallback) const;

    // Each write stores the value's text form; numbers in the shortest text that reads back exactly.
    void SetText(std::string_view section, std::string_view key, std::string_view value) {
        Put(section, key, value);
    }
    void SetInteger(std::string_view section, std::string_view key, std::int16_t value);
    void SetLong(std::string_view section, std::string_view key, std::int32_t value);
    void SetSingle(std::string_view section, std::string_view key, float value);
    void SetDouble(std::string_view section, std::string_view key, double value);
};

}  // namespace dorvo
