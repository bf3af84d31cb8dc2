#include "cli/IniFileSettings.h"

#include <cstdlib>
#include <fstream>

#include "data/Home.h"

namespace dorvo::cli {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

IniFileSettings::IniFileSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        values_[{section, Trim(line.substr(0, eq))}] = value;
    }
}

std::optional<std::string> IniFileSettings::Find(std::string_view section, std::string_view key) const {
    const auto it = values_.find({std::string(section), std::string(key)});
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

std::filesystem::path SettingsFileFor(const std::filesystem::path& home) {
    const char* env = std::getenv("DORVO_HOME");
    if ((env && *env) || home != HomeFolder())
        return home / "settings.ini";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* user = std::getenv("HOME");
    const std::filesystem::path base = config && *config
                                           ? std::filesystem::path(config)
                                           : std::filesystem::path(user ? user : ".") / ".config";
    return base / "Dorvo" / "Dorvo.ini";
}

}  // namespace dorvo::cli
