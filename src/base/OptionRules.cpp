/*
 * Decides which linkage controls of the options dialog are enabled, and computes carry-forward
 * rule values from the text of the dialog's lists. CarryRuleValue trims and reads the operator,
 * constant and balance, and applies the operator through Apply. It then formats the result with
 * ThreeDigits inside parentheses, or with the amount mask otherwise.
 */
#include "base/OptionRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/NumberMask.h"

namespace dorvo {
namespace {

// The operator without the leading blank of the list entries.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" 　");
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::optional<double> Number(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Only blanks may follow the number. An unchosen constant such as "---" or "" gives nothing,
    // and Apply then keeps the balance.
    if (end == t.c_str() || Trimmed(end) != "") return std::nullopt;
    return v;
}

// "#000": at least three digits, whole.
std::string ThreeDigits(double v) {
    const double r = RoundHalfAwayFromZero(v, 0);
    char buf[64];
    // Pads to three digits after rounding half away from zero: 7 becomes "007", -4.6 becomes
    // "-005", and 1234 stays "1234".
    std::snprintf(buf, sizeof buf, "%s%03.0f", r < 0 ? "-" : "", std::fabs(r));
    return buf;
}

std::optional<double> Apply(double balance, const std::string& op, const std::optional<double>& constant) {
    if (op == "DEL") return std::nullopt;
    if (!constant) return balance;
    if (op == "＋") return balance + *constant;
    if (op == "－") return balance - *constant;
    if (op == "×") return balance * *constant;
    return balance;  // CP, CPO or no operator
}

}  // namespace

OptionControls OptionControlsFor(bool simulation, const TaxLinkage& linkage) {
    OptionControls c;
    c.realWorksLink = !simulation;
    // Real data enables only the works link and keeps the other defaults, so its shown column
    // stays 手入力.
    if (!simulation) return c;
    c.taxColumnFrame = true;
    c.shownColumn = linkage.postingType == 0 ? kAutomaticTaxColumn : kManualTaxColumn;
    c.simulationTaxLink = c.shownColumn == kManualTaxColumn;
    c.automaticColumn = linkage.simulationLinked != 0;
    return c;
}

std::string CarryRuleValue(const std::string& balance, const std::string& op, const std::string& constant) {
    const std::string o = Trimmed(op);
    // DEL is answered here, so every later Apply call gets an operator that yields a value.
    if (o == "DEL") return {};
    const std::optional<double> k = Number(constant);
    const std::string b = Trimmed(balance);
    if (b.size() >= 2 && b.front() == '(' && b.back() == ')') {
        std::string inner = b.substr(1, b.size() - 2), out = "(";
        std::size_t start = 0;
        bool first = true;
        while (start <= inner.size()) {
            const auto comma = inner.find(',', start);
            const std::string piece = inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto v = Number(piece);
            // An empty or non-numeric piece, as in "()" or "(1,,2)", returns the original balance
            // untouched. "(1,2)" with ＋ and 5 gives "(006,007)".
            if (!v) return balance;
            out += (first ? "" : ",") + ThreeDigits(*Apply(*v, o, k));
            first = false;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return out + ")";
    }
    const auto v = Number(b);
    if (!v) return balance;
    return FormatMask(*Apply(*v, o, k), "###,###,##0");
}

}  // namespace dorvo
