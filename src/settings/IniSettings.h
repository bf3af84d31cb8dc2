#pragma once
// The user's settings in an INI file. With a home folder (given, or DORVO_HOME) the file is that
// folder's settings.ini, so a demo or test home carries its own settings; otherwise it is the
// user's Dorvo settings file in the desktop's configuration folder (~/.config/Dorvo/Dorvo.ini).
// The desktop reads and writes it; dorvo-cli reads the same file through a read-only view.
#include <QSettings>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/SettingsStore.h"

namespace dorvo {

class IniSettings : public SettingsStore {
  public:
    explicit IniSettings(const std::optional<std::filesystem::path>& home = std::nullopt);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    void Put(std::string_view section, std::string_view key, std::string_view text) override;

    // The settings file in use.
    QString FileName() const { return settings_->fileName(); }

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace dorvo
