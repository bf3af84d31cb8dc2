#include "scoring/ReverseCalculation.h"

#include <algorithm>

#include "base/NumberMask.h"
#include "base/Rounding.h"
#include "scoring/EquityStaffScore.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo {
namespace {

constexpr const char* kAmountMask = "###,###,##0";
constexpr std::int16_t kLowerBound = 0;
constexpr std::int16_t kNotFound = -1;

// Step 6 of both: X2 of the target points and the other column's points as shown.
TargetRequirement WithX2(const Class経審Tables_Serach& tables, TargetRequirement r, double otherPoints) {
    r.X2 = tables.Search_X20(static_cast<double>(r.points) + otherPoints);
    return r;
}

TargetRequirement NotFound(TargetRequirement r) {
    r.leastRatio = 0;
    return r;
}

}  // namespace

double BaseAmountForAverage(std::int16_t averageMode, double targetAverage, std::span<const double> amounts,
                            std::span<const std::int16_t> months) {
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
    TargetRequirement r;
    r.points = CInt(targetPoints);
    r.previous = previousEquity;
    const double t = CompletedWorksOku(completedWorksAverage);
    std::int16_t error = 0;
    r.leastRatio = tables.SearchX21Mins(targetPoints, kLowerBound, error);
    // Without completed works every ratio is 0: no equity reaches another bracket.
    if (error == kNotFound || t == 0)
        return NotFound(r);
    const double R = t * 100000 * r.leastRatio / 1000;
    r.found = true;
    r.required = static_cast<double>(CInt(R));
    r.baseRequirement = equityBasis == 1 ? ReadBack(2 * R - previousEquity, kAmountMask) : r.required;
    return WithX2(tables, r, staffPoints);
}

TargetRequirement StaffForTargetPoints(const Class経審Tables_Serach& tables, double targetPoints,
                                       double completedWorksAverage, std::int16_t staffBasis,
                                       double previousStaff, double equityPoints) {
    TargetRequirement r;
    r.points = CInt(targetPoints);
    r.previous = previousStaff;
    const double t = CompletedWorksOku(completedWorksAverage);
    std::int16_t error = 0;
    r.leastRatio = tables.SearchX22Mins(targetPoints, kLowerBound, error);
    if (error == kNotFound || t == 0)
        return NotFound(r);
    const double R = t * r.leastRatio / 100;
    r.found = true;
    r.required = static_cast<double>(RoundUp(R));
    r.baseRequirement = staffBasis == 1 ? static_cast<double>(RoundUp(2 * R - previousStaff)) : r.required;
    return WithX2(tables, r, equityPoints);
}

}  // namespace dorvo
