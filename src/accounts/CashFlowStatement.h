#pragma once
// The simple cash-flow statement: the change in cash between two consecutive periods explained
// from their stored statements, with the check against the balance sheet's cash and a short
// written diagnosis.
#include <array>
#include <optional>
#include <string>

#include "storage/Records.h"

namespace dorvo {

inline constexpr const char* kCashFlowTitle = "[簡易キャッシュ・フロー計算書]";
inline constexpr int kCashFlowLines = 35;

// The columns of the statement: the period before the base period, the base period, and the
// simulation result.
enum class CashFlowColumn { Previous = 1, Base = 2, Simulation = 3 };
const char* CashFlowColumnLabel(CashFlowColumn column);

struct CashFlowLine {
    const char* caption;
    const char* definition;
    std::optional<double> amount;  // none for the three heading lines
};

struct CashFlowStatement {
    std::array<CashFlowLine, kCashFlowLines> lines;
    double operating = 0;  // Ⅰ
    double investing = 0;  // Ⅱ
    double free = 0;       // Ⅰ + Ⅱ
    double financing = 0;  // Ⅲ
    double change = 0;     // Ⅰ + Ⅱ + Ⅲ
    double opening = 0;    // the previous period's cash
    double closing = 0;    // change + opening
    double check = 0;      // the current period's cash
    // What the statement leaves unexplained: closing − the current balance sheet's cash.
    double Difference() const { return closing - check; }
};

// One column from the current period's statements and the previous period's. The debt
// forgiveness line is −(current 債務免除益): the year's forgiveness is a gain without cash, and a
// forgiveness of the year before must not unbalance consistent statements.
CashFlowStatement BuildCashFlow(const IncomeStatementRow& currentIncome,
                                const BalanceSheetRow& currentBalance,
                                const IncomeStatementRow& previousIncome,
                                const BalanceSheetRow& previousBalance);

// The written diagnosis of a column: its pieces, each ending with a line break.
std::string CashFlowDiagnosis(const CashFlowStatement& statement);

// The status line of the cash-flow tab: "C/F 差異　= " and the difference.
std::string CashFlowDifferenceText(const CashFlowStatement& statement);

}  // namespace dorvo
