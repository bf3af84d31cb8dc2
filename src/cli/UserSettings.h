#pragma once
// The desktop's settings as the command line reads them: the same file through the same store
// (the home's settings.ini when a home was chosen with --home or DORVO_HOME, else the user's
// Dorvo.ini), read only, so that a command works with the user's review options without changing
// anything.
#include <filesystem>

#include "base/SettingsStore.h"
#include "settings/IniSettings.h"

namespace dorvo::cli {

class UserSettings : public SettingsStore {
  public:
    // `home` as the command line resolved it.
    explicit UserSettings(const std::filesystem::path& home);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override {
        return settings_.Find(section, key);
    }
    // The command line never writes the user's settings.
    void Put(std::string_view, std::string_view, std::string_view) override {}

  private:
    IniSettings settings_;
};

}  // namespace dorvo::cli
