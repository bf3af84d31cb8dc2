#pragma once
// The text of an input FILE argument: the file, or standard input for "-".
#include <istream>
#include <optional>
#include <string>

namespace dorvo::cli {

// Nothing when the file cannot be read.
std::optional<std::string> ReadInputText(std::istream& standardInput, const std::string& file);

}  // namespace dorvo::cli
