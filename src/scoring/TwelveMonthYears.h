#pragma once
// Twelve-month years: the completed works of the review's years counted back from the base
// period in spans of twelve months, whatever the lengths of the fiscal periods; and the
// completed-works average over all work types that the W2 and W4 bands and X2 use.
#include <cstdint>
#include <span>
#include <vector>

#include "storage/Records.h"

namespace dorvo {

struct TwelveMonthBlock {
    std::int16_t averageMode = 0;  // 0 two-year, 1 three-year average
    double year1 = 0;              // the twelve months that end with the base period
    double year2 = 0;
    double year3 = 0;
    double year1Difference = 0;  // year 1 minus the base period's own amount
    double average = 0;          // the completed-works average, when the block is built for it
};

// Amounts and lengths per period slot, base period first; a length of 0 counts as 12. Years
// the slots do not reach stay 0.
TwelveMonthBlock TwelveMonthYears(std::int16_t averageMode, std::span<const double> amounts,
                                  std::span<const std::int16_t> months);

// The average of a work type's twelve-month years by the average mode (0 two-year, 1
// three-year), unrounded: what its X1 is looked up with, in thousands of yen.
double YearsAverage(std::int16_t averageMode, double year1, double year2, double year3);

// What the notification shows before the base period: the previous year, or with the
// three-year average the sum of the two earlier years divided by 2.
double EarlierYearsAmount(std::int16_t averageMode, double year2, double year3);

// The twelve-month years of the completed works over every work type but the three sub-types,
// and the same years rounded to whole thousands of yen as the amount mask shows them.
struct CompletedWorksYears {
    TwelveMonthBlock block;  // average mode 0, no average
    double whole1 = 0, whole2 = 0, whole3 = 0;
};
CompletedWorksYears CompletedWorksYearsOf(const std::vector<WorkTypeRow>& works);

// The completed-works average (thousands of yen) of those years by the average mode, each
// average rounded to whole thousands of yen; `block` gets the years with the mode and average.
double CompletedWorksAverageOf(const CompletedWorksYears& years, std::int16_t averageMode,
                               TwelveMonthBlock& block);

// Both steps: the completed-works average over every work type but the three sub-types.
double AverageCompletedWorks(const std::vector<WorkTypeRow>& works, std::int16_t averageMode,
                             TwelveMonthBlock& block);

// The work types whose amounts are parts of another work type's: プレストレストコンクリート of
// 土木一式, 法面処理 of とび・土工・コンクリート, 鋼橋上部 of 鋼構造物.
bool IsSubWorkType(int index);

}  // namespace dorvo
