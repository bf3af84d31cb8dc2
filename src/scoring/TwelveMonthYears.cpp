/*
 * Turns amounts per fiscal period into twelve-month years and averages them. FillYears walks the
 * slots newest first, adding whole periods into a year and splitting a period that crosses a year
 * boundary in proportion to its months. CompletedWorksYearsOf sums every non-sub work type per
 * slot, builds the years and rounds them; CompletedWorksAverageOf then averages the rounded years
 * by mode. YearsAverage and EarlierYearsAmount work on unrounded years.
 */
#include "scoring/TwelveMonthYears.h"

#include <algorithm>

#include "base/NumberMask.h"

namespace dorvo {
namespace {

constexpr const char* kAmountMask = "###,###,##0";
constexpr int kPrestressed = 1;
constexpr int kSlopeWork = 6;
constexpr int kSteelBridge = 13;

// The value as the amount mask displays it, with no decimal places.
double Whole(double amount) {
    return ReadBack(amount, kAmountMask);
}

}  // namespace

bool IsSubWorkType(int index) {
    return index == kPrestressed || index == kSlopeWork || index == kSteelBridge;
}

namespace {

// Fills years 1 to 3 from the slots, newest first; stops when the slots end.
void FillYears(TwelveMonthBlock& block, std::span<const double> amounts,
               std::span<const std::int16_t> months) {
    const std::size_t slots = std::min(amounts.size(), months.size());
    double* years[] = {&block.year1, &block.year2, &block.year3};
    int a = 0;     // months counted so far
    double b = 0;  // amount of the year being filled
    std::size_t j = 0;
    double length = 12;
    for (int i = 1; i <= 3; ++i) {
        const int c = 12 * i;
        while (a < c) {
            // A year the slots do not fill completely stays 0, including any part carried into it.
            if (j == slots)
                return;
            // Kept across iterations because the split below needs the length of the last slot
            // read.
            length = months[j] == 0 ? 12 : months[j];
            a += static_cast<int>(length);
            b += amounts[j];
            ++j;
        }
        if (a == c) {
            *years[i - 1] = b;
            b = 0;
        } else {
            // The part of the last slot beyond this year belongs to the next one.
            const double d = (a - c) / length * amounts[j - 1];
            *years[i - 1] = b - d;
            b = d;
        }
    }
}

}  // namespace

TwelveMonthBlock TwelveMonthYears(std::int16_t averageMode, std::span<const double> amounts,
                                  std::span<const std::int16_t> months) {
    TwelveMonthBlock block;
    block.averageMode = averageMode;
    FillYears(block, amounts, months);
    // With no slots the base amount counts as 0.
    block.year1Difference = block.year1 - (amounts.empty() ? 0 : amounts.front());
    return block;
}

CompletedWorksYears CompletedWorksYearsOf(const std::vector<WorkTypeRow>& works) {
    std::vector<double> totals;
    std::vector<std::int16_t> months;
    for (const auto& row : works) {
        double total = 0;
        for (int w = 0; w < kWorkTypeCount; ++w) {
            if (!IsSubWorkType(w))
                total += row.blocks[static_cast<std::size_t>(w)].completed;
        }
        totals.push_back(total);
        // Raw length; TwelveMonthYears reads 0 as 12.
        months.push_back(row.months);
    }
    CompletedWorksYears years;
    years.block = TwelveMonthYears(0, totals, months);
    years.whole1 = Whole(years.block.year1);
    years.whole2 = Whole(years.block.year2);
    years.whole3 = Whole(years.block.year3);
    return years;
}

double CompletedWorksAverageOf(const CompletedWorksYears& years, std::int16_t averageMode,
                               TwelveMonthBlock& block) {
    block = years.block;
    block.averageMode = averageMode;
    const double y1 = years.whole1, y2 = years.whole2, y3 = years.whole3;
    double average = 0;
    if (averageMode == 1) {
        // Example: years 100, 200, 60 give pair 150, then (300 + 60) / 3 = 120; any mode but 0 or
        // 1 gives 0.
        const double pair = Whole((y1 + y2) / 2);
        average = Whole((pair * 2 + y3) / 3);
    } else if (averageMode == 0) {
        average = Whole((y1 + y2) / 2);
    }
    block.average = average;
    return average;
}

double AverageCompletedWorks(const std::vector<WorkTypeRow>& works, std::int16_t averageMode,
                             TwelveMonthBlock& block) {
    return CompletedWorksAverageOf(CompletedWorksYearsOf(works), averageMode, block);
}

double YearsAverage(std::int16_t averageMode, double year1, double year2, double year3) {
    if (averageMode == 1) return ((year3 + year2) / 2 * 2 + year1) / 3;
    if (averageMode == 0) return (year2 + year1) / 2;
    return 0;
}

double EarlierYearsAmount(std::int16_t averageMode, double year2, double year3) {
    return averageMode == 1 ? (year2 + year3) / 2 : year2;
}

}  // namespace dorvo
