#pragma once
// The user's settings file as the command line reads it: the same INI file the desktop program
// keeps, read only, so that a command works with the user's review options without changing
// anything. Section and key names are read back from the file's escapes (the desktop writes
// 決算月数 as %U6C7A%U7B97%U6708%U6570); a value in double quotes is taken without them.
#include <filesystem>
#include <map>
#include <utility>

#include "base/SettingsStore.h"

namespace dorvo::cli {

class IniFileSettings : public SettingsStore {
  public:
    // A missing or unreadable file holds no settings: every reader takes its default.
    explicit IniFileSettings(const std::filesystem::path& file);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    // The command line never writes the user's settings.
    void Put(std::string_view, std::string_view, std::string_view) override {}

  private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

// A section or key name as the desktop's settings file writes it, decoded: %UXXXX (UTF-16),
// %XX (one character up to U+00FF) and a backslash for "/".
std::string DecodeIniName(const std::string& written);

// The settings file of the desktop program for this home: <home>/settings.ini when a home was
// chosen (--home or DORVO_HOME), else Dorvo/Dorvo.ini in the user's configuration folder.
std::filesystem::path SettingsFileFor(const std::filesystem::path& home);

}  // namespace dorvo::cli
