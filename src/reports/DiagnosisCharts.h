#pragma once
// The two diagnosis charts (楓式診断表): the base period's balance sheet (code 10) or income statement
// (code 11) set against a standard analytic statement drawn to fixed proportions, each analytic box
// with the base amount and the previous period's in parentheses, in million yen, and a comment box
// of ratios.
#include <string>

#include "dataset/PeriodRecord.h"
#include "reports/Page.h"

namespace dorvo::reports {

inline constexpr int kDiagnosisBalanceCode = 10;
inline constexpr int kDiagnosisIncomeCode = 11;

// An amount in thousand yen shown in million yen: × 0.001 rounded to two decimals, the decimals
// then dropped ("###,###,##0.00" without its last three characters).
std::string MillionYen(double thousands);
// A ratio as "#0.0" followed by its unit ("%", "回", "ヶ月").
std::string RatioText(double value, const char* unit);

Page BuildBalanceDiagnosisPage(const PeriodRecord& record);
Page BuildIncomeDiagnosisPage(const PeriodRecord& record);

}  // namespace dorvo::reports
