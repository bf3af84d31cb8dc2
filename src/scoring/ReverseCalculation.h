#pragma once
// Working backwards from a score: the base-period completed works that give a work type a
// target average, and the least equity or staff that earns target X21 or X22 points, with X2
// as it then becomes. Nothing is written anywhere; the caller shows the figures and recomputes.
#include <cstdint>
#include <span>
#include <vector>

#include "scoring/ScoreTables.h"
#include "storage/Records.h"

namespace dorvo {

// The highest base-period amount a work type can take (thousands of yen).
inline constexpr double kMaxBaseAmount = 999999999;

// The base-period amount (thousands of yen) that gives the work type the target average
// (thousands of yen, taken as the amount mask shows it, in whole thousands), by the average
// mode: 2 × target − year 2 − d (two years), or 3 × target − (year 2 + year 3) ÷ 2 × 2 in whole
// thousands, − d (three years), where d is year 1 less the base period's own amount. Another
// mode gives 0. The amount is held within 0 to kMaxBaseAmount: a target below what the earlier
// years already give needs no completed works, never negative ones.
double BaseAmountForAverage(std::int16_t averageMode, double targetAverage, std::span<const double> amounts,
                            std::span<const std::int16_t> months);

// The completed works of work type `index` (0 to 31) and the period lengths, one per period slot
// of the works rows, base period first: what BaseAmountForAverage and the twelve-month years take.
struct WorkTypePeriods {
    std::vector<double> amounts;
    std::vector<std::int16_t> months;  // a length of 0 counts as 12
};
WorkTypePeriods PeriodsOfWorkType(const std::vector<WorkTypeRow>& works, int index);

// What target points require. `found` false: no bracket but the last has these points (or, with
// no completed works, no amount can reach them); then only `points` and `previous` are filled,
// and nothing changes.
struct TargetRequirement {
    bool found = false;
    std::int64_t points = 0;  // the target points as shown (CLng)
    double leastRatio = 0;    // the lower bound of the target bracket
    double required = 0;      // the equity (whole thousands of yen) or staff the ratio needs
    double baseRequirement = 0;  // what the base period needs; with the 2期平均 basis 2 × required − previous
    double previous = 0;         // the previous period's equity, or 建設業に従事する職員の数B
    double X2 = 0;               // X2 with the target points and the other column's points
};

// Equity for target X21 points against the completed-works average (thousands of yen; above
// 1200 億円 it counts as 1200, as in the review): R = least ratio × completed works ÷ 1000,
// required = CLng(R); with equity basis 1 the base period needs 2 × R − the previous equity,
// in whole thousands. X2 with `staffPoints` as the X22 points.
TargetRequirement EquityForTargetPoints(const Class経審Tables_Serach& tables, double targetPoints,
                                        double completedWorksAverage, std::int16_t equityBasis,
                                        double previousEquity, double staffPoints);

// Staff for target X22 points: R = completed works (億円, capped as above) × least ratio ÷ 100;
// required = R rounded up to whole staff, so that the staff shown reaches the target; with staff
// basis 1 the base period needs 2 × R − 建設業に従事する職員の数B, rounded up likewise. X2 with
// `equityPoints` as the X21 points.
TargetRequirement StaffForTargetPoints(const Class経審Tables_Serach& tables, double targetPoints,
                                       double completedWorksAverage, std::int16_t staffBasis,
                                       double previousStaff, double equityPoints);

}  // namespace dorvo
