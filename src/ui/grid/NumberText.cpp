/*
 * Checks a typed number in two passes: first which characters appear and where, then the value
 * with every comma removed, which is returned regrouped.
 */
#include "ui/grid/NumberText.h"

#include <cctype>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"

namespace dorvo::ui {

std::optional<std::string> CheckedNumberText(std::string_view text, double limit) {
    if (text.empty())
        return std::nullopt;
    int dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == ',')
            continue;
        if (c == '.' && ++dots == 1)
            continue;
        if ((c == '+' || c == '-') && i == 0)
            continue;
        return std::nullopt;
    }
    std::string digits;
    for (char c : text) {
        if (c != ',')
            digits += c;
    }
    const auto value = ParsePlainNumber(digits);
    // Only the upper limit is tested; "12,34" passes the first pass, parses as 1234 and comes back
    // as "1,234".
    if (!value || *value > limit)
        return std::nullopt;
    return FormatMask(*value, "###,###,##0");
}

}  // namespace dorvo::ui
