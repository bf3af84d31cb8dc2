#include "cli/UserSettings.h"

#include <cstdlib>
#include <optional>

#include "dataset/Home.h"

namespace dorvo::cli {
namespace {

// The home whose settings.ini holds the settings, or none for the user's own settings file: a
// home counts as chosen when it was given (--home) or DORVO_HOME names one.
std::optional<std::filesystem::path> ChosenHome(const std::filesystem::path& home) {
    const char* env = std::getenv("DORVO_HOME");
    if ((env && *env) || home != HomeFolder())
        return home;
    return std::nullopt;
}

}  // namespace

UserSettings::UserSettings(const std::filesystem::path& home) : settings_(ChosenHome(home)) {}

}  // namespace dorvo::cli
