#pragma once
// The check of a number typed into a numeric box, apart from the box. Qt-free.
#include <optional>
#include <string>
#include <string_view>

namespace dorvo::ui {

// The text a numeric box keeps when it is left: its value in the format "###,###,##0", or nothing
// when the text is not a number (digits, at most one ".", a sign only in first place, "," anywhere,
// not empty) or the value is above `limit`.
std::optional<std::string> CheckedNumberText(std::string_view text, double limit);

}  // namespace dorvo::ui
