#pragma once
// The score of one work type: its completed-works score X1 from the twelve-month years and its
// technical-staff score Z, with the figures behind them; P is added by the review result.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "scoring/ScoreTables.h"
#include "scoring/SlotAmounts.h"
#include "scoring/TwelveMonthYears.h"
#include "storage/Records.h"

namespace dorvo {

struct WorkTypeScore {
    std::int16_t applied = 0;  // -1 = scored in this result
    std::string workType;
    std::int32_t index = 0;   // 0 to 31 in work-type order
    std::int16_t permit = 0;  // 許可 of the base period: 0 none, 1 一般, 2 特定
    double P = 0;
    double X1 = 0;
    double Z = 0;
    double zValue = 0;          // the weighted staff count the Z lookup used
    std::int16_t mark = 0;      // -1 = the best P of the mitigation list
    SlotAmounts periodAmounts;  // completed works per period slot, base period first
    double year1 = 0, year2 = 0, year3 = 0;
    std::array<std::int16_t, 3> staff1{};  // base period: grade 1, grade 2, other
    std::array<std::int16_t, 3> staff2{};  // previous period
    TwelveMonthBlock block;
};

// The X1 table version of an application date (申請年 in Heisei years, 申請月).
std::int16_t X1TableVersion(std::int16_t applicationYear, std::int16_t applicationMonth);

// The figures of work type `index` (0 to 31) that no review option changes: its name, permit,
// staff, completed works per period slot and twelve-month years. Scored when the base period
// applies for it, and always for その他; a work type not scored gives a record with applied = 0
// and nothing else.
WorkTypeScore WorkTypeFigures(int index, const std::vector<WorkTypeRow>& works);
// X1 of the figures' twelve-month years, averaged by the average mode.
double WorkTypeX1(Class経審Tables_Serach& tables, std::int16_t averageMode, const WorkTypeScore& s,
                  std::int16_t x1Version);
// Z of the figures' staff by the staff basis; the weighted staff count looked up in zValue.
double WorkTypeZ(const Class経審Tables_Serach& tables, std::int16_t staffBasis, const WorkTypeScore& s,
                 double& zValue);

// The figures of work type `index` with X1 by the completed-works option of `options` and Z by
// the staff basis.
WorkTypeScore BuildWorkTypeScore(Class経審Tables_Serach& tables, std::int16_t staffBasis,
                                 const ReviewOptions& options, int index,
                                 const std::vector<WorkTypeRow>& works, std::int16_t x1Version);

}  // namespace dorvo
