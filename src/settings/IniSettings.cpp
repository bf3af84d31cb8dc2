/*
 * Chooses the settings file once, in the constructor, and then reads and writes single values
 * through QSettings under "section/key" paths. A non-empty home passed in takes precedence over
 * DORVO_HOME. An unset or empty DORVO_HOME falls back to the per-user file.
 */
#include "settings/IniSettings.h"

#include <cstdlib>

namespace dorvo {
namespace {

std::optional<std::filesystem::path> ChosenHome(const std::optional<std::filesystem::path>& home) {
    if (home && !home->empty())
        return home;
    if (const char* env = std::getenv("DORVO_HOME"); env && *env)
        return std::filesystem::path(env);
    return std::nullopt;
}

QString KeyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

IniSettings::IniSettings(const std::optional<std::filesystem::path>& home) {
    if (const auto folder = ChosenHome(home)) {
        // Making the path absolute and normal lets FileName report a full path without "." or ".."
        // parts.
        const auto file = std::filesystem::absolute(*folder / "settings.ini").lexically_normal();
        settings_ = std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat);
    } else {
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("Dorvo"), QStringLiteral("Dorvo"));
    }
}

std::optional<std::string> IniSettings::Find(std::string_view section, std::string_view key) const {
    // A missing key gives nullopt, and any other value is handed back as its string form.
    const QVariant value = settings_->value(KeyPath(section, key));
    // An unquoted text with commas, written by hand, reads as a list: no value of any setting.
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    return value.toString().toStdString();
}

void IniSettings::Put(std::string_view section, std::string_view key, std::string_view text) {
    // The text is stored as a QString, so it reads back as text.
    settings_->setValue(KeyPath(section, key),
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace dorvo
