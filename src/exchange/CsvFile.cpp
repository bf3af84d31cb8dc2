#include "exchange/CsvFile.h"

#include "base/Cp932.h"

namespace dorvo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line as raw fields: the separators outside quotes split it.
using RawLine = std::vector<std::string>;

std::vector<RawLine> Walk(std::string_view bytes) {
    std::vector<RawLine> lines;
    RawLine line(1);
    bool quoted = false;
    const auto endLine = [&] {
        lines.push_back(std::move(line));
        line.assign(1, std::string());
        quoted = false;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            quoted = !quoted;
            line.back() += ' ';
        } else if (c == ',' && !quoted) {
            line.emplace_back();
        } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            endLine();
            ++i;
        } else if (c == '\n') {
            endLine();
        } else {
            line.back() += c;
        }
    }
    // The line end appended after the last line: a file ending with a line end has an empty one.
    endLine();
    return lines;
}

}  // namespace

std::optional<ParsedCsv> ParseCsv(std::string_view bytes) {
    ParsedCsv parsed;
    const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (!marked && DecodeCp932(bytes)) {
        parsed.encoding = CsvEncoding::Cp932;
    } else if (IsValidUtf8(marked ? bytes.substr(kByteOrderMark.size()) : bytes)) {
        parsed.encoding = CsvEncoding::Utf8;
        if (marked) bytes.remove_prefix(kByteOrderMark.size());
    } else {
        return std::nullopt;
    }
    const auto lines = Walk(bytes);
    const std::size_t F = lines.front().size();
    for (const auto& raw : lines) {
        std::vector<std::string> row(F);
        for (std::size_t f = 0; f < raw.size(); ++f) {
            // The separators are never a trail byte of CP932, so each field decodes by itself.
            const std::string text = parsed.encoding == CsvEncoding::Cp932 ? DecodeCp932(raw[f]).value_or(std::string()) : raw[f];
            if (f < F) {
                row[f] = text;
            } else {
                row[F - 1] += "," + text;
            }
        }
        parsed.rows.push_back(std::move(row));
    }
    return parsed;
}

std::string WriteCsv(const CsvMatrix& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ',';
            for (char ch : row[c]) {
                if (ch != ',' && ch != '\r' && ch != '\n') text += ch;
            }
        }
        text += "\r\n";
    }
    return EncodeCp932(text);
}

}  // namespace dorvo
