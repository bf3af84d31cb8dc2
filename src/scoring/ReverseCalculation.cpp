/*
 * Works backwards from target figures. BaseAmountForAverage solves the completed-works average for
 * the base-period amount. The equity and staff functions share ForTarget, which finds the least
 * ratio of the target bracket through a member-function pointer into the score tables and leaves
 * the requirement arithmetic to a lambda. Results only fill TargetRequirement values; no table or
 * record is changed.
 */
#include "scoring/ReverseCalculation.h"

#include <algorithm>

#include "base/NumberMask.h"
#include "base/Rounding.h"
#include "scoring/EquityStaffScore.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo {
namespace {

constexpr const char* kAmountMask = "###,###,##0";
// Passed as the search's bracket selector so that it returns the lower bound of the bracket.
constexpr std::int16_t kLowerBound = 0;
// The value the search writes to its error argument when no bracket holds the points.
constexpr std::int16_t kNotFound = -1;

using BoundSearch = double (Class経審Tables_Serach::*)(double, std::int16_t, std::int16_t&) const;

// The steps both columns share: the target as shown, the least ratio (the lower bound of the
// target bracket), the requirement `need` works out from the completed works in 億円, and X2
// of the target and the other column's points.
template <class Need>
TargetRequirement ForTarget(const Class経審Tables_Serach& tables, BoundSearch search, double targetPoints,
                            double completedWorksAverage, double previous, double otherPoints, Need need) {
    TargetRequirement r;
    // points and previous are set before the early return, so the caller has them even when found
    // stays false.
    r.points = CInt(targetPoints);
    r.previous = previous;
    const double t = CompletedWorksOku(completedWorksAverage);
    std::int16_t error = 0;
    const double m = (tables.*search)(targetPoints, kLowerBound, error);
    // Without completed works every ratio is 0: no amount reaches another bracket.
    if (error == kNotFound || t == 0)
        return r;
    r.found = true;
    r.leastRatio = m;
    need(t, r);
    // X2 is looked up on the sum of the shown target points and the other column's points; for
    // example, 40 and 25 look up 65.
    r.X2 = tables.Search_X20(static_cast<double>(r.points) + otherPoints);
    return r;
}

}  // namespace

WorkTypePeriods PeriodsOfWorkType(const std::vector<WorkTypeRow>& works, int index) {
    WorkTypePeriods p;
    for (const auto& row : works) {
        p.amounts.push_back(row.blocks[static_cast<std::size_t>(index)].completed);
        // A length of 0 counts as 12, as the review's own normalisation does.
        p.months.push_back(row.months == 0 ? 12 : row.months);
    }
    return p;
}

double BaseAmountForAverage(std::int16_t averageMode, double targetAverage, std::span<const double> amounts,
                            std::span<const std::int16_t> months) {
    // The target is read back through the amount mask, so the sums below work on the whole
    // thousands that are shown.
    const double v = ReadBack(targetAverage, kAmountMask);
    const TwelveMonthBlock block = TwelveMonthYears(averageMode, amounts, months);
    const double d = block.year1Difference;
    double base = 0;
    if (averageMode == 0)
        base = 2 * v - block.year2 - d;
    else if (averageMode == 1)
        base = ReadBack(3 * v - (block.year2 + block.year3) / 2 * 2, kAmountMask) - d;
    return std::clamp(base, 0.0, kMaxBaseAmount);
}

TargetRequirement EquityForTargetPoints(const Class経審Tables_Serach& tables, double targetPoints,
                                        double completedWorksAverage, std::int16_t equityBasis,
                                        double previousEquity, double staffPoints) {
    return ForTarget(tables, &Class経審Tables_Serach::SearchX21Mins, targetPoints, completedWorksAverage,
                     previousEquity, staffPoints, [&](double t, TargetRequirement& r) {
                         // t × 100000 turns 億円 into thousands of yen; for example, t of 2 and a
                         // ratio of 150 give 2 × 100000 × 150 ÷ 1000 = 30000.
                         const double R = t * 100000 * r.leastRatio / 1000;
                         r.required = static_cast<double>(CInt(R));
                         r.baseRequirement =
                             equityBasis == 1 ? ReadBack(2 * R - previousEquity, kAmountMask) : r.required;
                     });
}

TargetRequirement StaffForTargetPoints(const Class経審Tables_Serach& tables, double targetPoints,
                                       double completedWorksAverage, std::int16_t staffBasis,
                                       double previousStaff, double equityPoints) {
    // Rounded up, not CLng: the staff shown must reach the target.
    return ForTarget(tables, &Class経審Tables_Serach::SearchX22Mins, targetPoints, completedWorksAverage,
                     previousStaff, equityPoints, [&](double t, TargetRequirement& r) {
                         const double R = t * r.leastRatio / 100;
                         // For example, t of 3 and a ratio of 2.5 give R = 0.075, which is rounded
                         // up to 1 staff.
                         r.required = static_cast<double>(RoundUp(R));
                         r.baseRequirement = staffBasis == 1
                                                 ? static_cast<double>(RoundUp(2 * R - previousStaff))
                                                 : r.required;
                     });
}

}  // namespace dorvo
