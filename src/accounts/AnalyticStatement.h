#pragma once
// The analytic statement of one dataset: every income-statement line as a share of revenue or of
// cost, every balance-sheet line as a share of the balance-sheet total.
#include <array>
#include <optional>
#include <string>

#include "storage/Records.h"

namespace dorvo {

// a / b × 100, and 0 when a or b is 0.
double PercentOf(double a, double b);
// The shown text of a percentage: "#0.0" followed by " %".
std::string PercentText(double percent);

inline constexpr int kAnalyticRows = 30;
// The first rows are the income statement's, the rest the balance sheet's.
inline constexpr int kAnalyticIncomeRows = 14;

struct AnalyticRow {
    const char* key;      // the name scripts use: sales, nonOperatingIncome, ...
    const char* caption;  // as the sheet shows it
    double amount = 0;
    std::optional<double> percent;  // none for interest-bearing debt (amount only)
};

using AnalyticStatement = std::array<AnalyticRow, kAnalyticRows>;

// From a dataset's stored income statement and balance sheet. Every part of 資本合計 as the balance
// sheet adds it has its row (その他資本剰余金 and 評価差額金 included), so that the capital rows add up
// to the total capital row. Asset rows show 0 % when 資産合計 is 0, liability rows when 負債合計 is
// 0, capital rows when 負債・資本合計 is 0.
AnalyticStatement BuildAnalyticStatement(const IncomeStatementRow& income, const BalanceSheetRow& balance);

}  // namespace dorvo
