#include "cli/IniFileSettings.h"

#include <cstdlib>
#include <fstream>

#include "dataset/Home.h"

namespace dorvo::cli {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Hex(const std::string& s, std::size_t at, std::size_t digits, char32_t& value) {
    if (at + digits > s.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = s[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
        if (d < 0)
            return false;
        value = value * 16 + static_cast<char32_t>(d);
    }
    return true;
}

}  // namespace

std::string DecodeIniName(const std::string& written) {
    std::string out;
    for (std::size_t i = 0; i < written.size();) {
        char32_t c = 0;
        if (written[i] == '%' && i + 1 < written.size() && written[i + 1] == 'U' &&
            Hex(written, i + 2, 4, c)) {
            i += 6;
            char32_t low = 0;
            // A character beyond the first plane comes as two halves.
            if (c >= 0xD800 && c < 0xDC00 && i + 6 <= written.size() && written[i] == '%' &&
                written[i + 1] == 'U' && Hex(written, i + 2, 4, low) && low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            }
            AppendUtf8(out, c);
        } else if (written[i] == '%' && Hex(written, i + 1, 2, c)) {
            i += 3;
            AppendUtf8(out, c);
        } else if (written[i] == '\\') {
            out += '/';
            ++i;
        } else {
            out += written[i++];
        }
    }
    return out;
}

IniFileSettings::IniFileSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = DecodeIniName(line.substr(1, line.size() - 2));
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        values_[{section, DecodeIniName(Trim(line.substr(0, eq)))}] = value;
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
