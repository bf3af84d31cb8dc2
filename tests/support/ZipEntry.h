#pragma once
// One member of a zip container (a workbook) read back as text, so that tests can look at what
// a spreadsheet file holds.
#include <filesystem>
#include <optional>
#include <string>

namespace dorvo::test {

// The uncompressed bytes of member `name` (e.g. "xl/worksheets/sheet1.xml"); nothing when the
// container has no such member or cannot be read.
std::optional<std::string> ZipEntry(const std::filesystem::path& container, const std::string& name);

}  // namespace dorvo::test
