#pragma once
// The analytic statements page (分析決算書): the balance sheet, the income statement, the profit
// appropriation and the notes of the base period beside those of the period before, each block
// with its period headings, in thousand yen.
#include <string>

#include "dataset/PeriodRecord.h"
#include "reports/Page.h"

namespace dorvo::reports {

inline constexpr int kAnalyticStatementsCode = 9;

// A date of the headings in 平成 years: "平成07年 4月 1日" (the year in two digits, a one-digit
// month or day after a blank).
struct EraDate {
    int year = 0, month = 0, day = 0;
};
std::string EraDateText(const EraDate& date);
// The day before, across month and year ends (a day past the month's end counts as its last).
EraDate DayBefore(const EraDate& date);
// The fiscal period of the column before the base period's: the stored previous period's when its
// company row has the dataset's title and an end date, else the twelve months ending the day
// before the base period starts.
struct PeriodRange {
    EraDate start, end;
};
PeriodRange PreviousPeriodRange(const CompanyInfoRow& base, const CompanyInfoRow& previous);

Page BuildAnalyticStatementsPage(const PeriodRecord& record);

}  // namespace dorvo::reports
