#pragma once
// The comma-separated files of the section exchange: the cell matrix read from a file's bytes and
// the bytes written from a matrix.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvo {

using CsvMatrix = std::vector<std::vector<std::string>>;  // rows of cells, UTF-8

enum class CsvEncoding { Cp932, Utf8 };

struct ParsedCsv {
    CsvMatrix rows;
    CsvEncoding encoding = CsvEncoding::Cp932;
};

// Reads a file: a double quote flips the quoted flag (reset at every line end) and becomes a
// blank; a comma outside quotes separates fields; lines end at CR LF or a bare LF, and a file
// ending with a line end has an empty last line. The number of fields F is set by line 1: a line
// with fewer gets empty fields, a line with more keeps the rest (commas included) in field F.
// The bytes are CP932, or UTF-8 (a byte-order mark dropped) when they are not valid CP932 or
// start with the mark; nothing when they are neither.
std::optional<ParsedCsv> ParseCsv(std::string_view bytes);

// Writes a matrix: each cell without its commas, CR and LF, cells joined by ",", every line ended
// with CR LF, as CP932 (EncodingError for a character it cannot hold).
std::string WriteCsv(const CsvMatrix& rows);

}  // namespace dorvo
