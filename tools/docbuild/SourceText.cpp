#include "SourceText.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "base/NumberMask.h"

namespace dorvo::docbuild {
namespace {

std::string Figure(const nlohmann::json& value, const std::string& mask, const std::string& where) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return FormatMask(value.get<double>(), mask.empty() ? "###,###,##0" : mask);
    if (value.is_array()) {
        std::string joined;
        for (const auto& item : value)
            joined += (joined.empty() ? "" : "、") + Figure(item, mask, where);
        return joined;
    }
    throw std::runtime_error(where + ": not a number, text or list");
}

std::string Directive(const std::string& body, const SourceInputs& in, const std::string& where) {
    const auto colon = body.find(':');
    if (colon == std::string::npos)
        throw std::runtime_error(where + ": directive without a source: {{" + body + "}}");
    const std::string source = body.substr(0, colon);
    std::string rest = body.substr(colon + 1);
    std::string option;
    if (const auto bar = rest.find('|'); bar != std::string::npos) {
        option = rest.substr(bar + 1);
        rest.resize(bar);
    }
    if (source == "table") {
        if (!in.scoreTable)
            throw std::runtime_error(where + ": no score tables given");
        return in.scoreTable(rest, option.empty() ? 1 : std::stoi(option));
    }
    const auto found = in.data.find(source);
    if (found == in.data.end())
        throw std::runtime_error(where + ": unknown data source '" + source + "'");
    const nlohmann::json::json_pointer pointer(rest);
    if (!found->second.contains(pointer))
        throw std::runtime_error(where + ": " + source + " has no " + rest);
    return Figure(found->second.at(pointer), option, where + " {{" + body + "}}");
}

std::string ExpandLine(const std::string& line, const SourceInputs& in, const std::string& where) {
    static const std::regex directive(R"(\{\{([^{}]+)\}\})");
    std::string out;
    auto begin = line.cbegin();
    for (std::sregex_iterator it(line.begin(), line.end(), directive), end; it != end; ++it) {
        out.append(begin, line.cbegin() + it->position());
        out += Directive((*it)[1].str(), in, where);
        begin = line.cbegin() + it->position() + it->length();
    }
    out.append(begin, line.cend());
    return out;
}

bool StartsBlock(const std::string& trimmed) {
    static const std::regex block(R"(^(#|\||```|!\[|[-*] |\d+\. ))");
    return trimmed.empty() || std::regex_search(trimmed, block);
}

std::string TrimLeft(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first);
}

// Bytes of UTF-8 at or above 0x80 belong to non-ASCII characters (kana, kanji, full-width signs).
bool NonAscii(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string JoinSoftBreaks(const std::string& markdown) {
    std::istringstream in(markdown);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string out;
    bool code = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (TrimLeft(line).rfind("```", 0) == 0)
            code = !code;
        out += line;
        const bool prose = !code && !line.empty() && TrimLeft(line)[0] != '|' && TrimLeft(line)[0] != '#';
        if (prose && i + 1 < lines.size()) {
            const std::string next = TrimLeft(lines[i + 1]);
            if (!StartsBlock(next) && NonAscii(line.back()) && NonAscii(next.front())) {
                lines[i + 1] = next;
                continue;
            }
        }
        out += "\n";
    }
    return out;
}

std::filesystem::path FindPicture(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path exact = folder / (name + ".png");
    if (std::filesystem::exists(exact))
        return exact;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        const auto dash = file.find('-');
        if (dash != std::string::npos && dash > 0 && file.find_first_not_of("0123456789") == dash &&
            file.substr(dash + 1) == name + ".png")
            return entry.path();
    }
    return {};
}

std::string PictureName(std::size_t n) {
    return "picture-" + std::to_string(n + 1) + ".png";
}

std::string ExpandSource(const std::string& text, const SourceInputs& in, const std::string& origin,
                         std::vector<std::filesystem::path>& pictures) {
    static const std::regex picture(R"(^!\[([^\]]*)\]\(shot(\??):(.+)\)\s*$)");
    std::istringstream lines(text);
    std::ostringstream out;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = origin + ":" + std::to_string(number);
        std::smatch m;
        if (std::regex_match(line, m, picture)) {
            std::filesystem::path file;
            std::istringstream names(m[3].str());
            for (std::string name; file.empty() && std::getline(names, name, '|');)
                file = FindPicture(in.pictures, name);
            if (file.empty()) {
                if (m[2].str() == "?")
                    continue;
                throw std::runtime_error(where + ": no picture '" + m[3].str() + "' in " +
                                         in.pictures.string());
            }
            // The picture alone in its paragraph, its caption in the next one.
            pictures.push_back(file);
            out << "![図" << pictures.size() << "](" << PictureName(pictures.size() - 1) << ")\n\n"
                << "図" << pictures.size() << "　" << ExpandLine(m[1].str(), in, where) << "\n";
            continue;
        }
        out << ExpandLine(line, in, where) << "\n";
    }
    return out.str();
}

}  // namespace dorvo::docbuild
