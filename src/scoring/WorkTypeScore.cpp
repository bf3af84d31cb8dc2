/*
 * Builds one work type's score record. WorkTypeFigures copies what the work rows give for the type
 * at the base period and the one before, and slices its completed works into twelve-month years;
 * BuildWorkTypeScore then adds X1 and Z from the table store, skipping types the base period does
 * not apply for. The X1 call also installs the requested X1 table version in the store.
 */
#include "scoring/WorkTypeScore.h"

#include <span>

#include "dataset/PeriodSlots.h"
#include "scoring/ScoringTexts.h"

namespace dorvo {
namespace {

constexpr int kOtherWorkType = kWorkTypeCount - 1;

std::array<std::int16_t, 3> Staff(const WorkTypeBlock& b) {
    return {b.grade1, b.grade2, b.other};
}

// The completed works of the work type per period slot and its twelve-month years.
void FillAmountsAndYears(const std::vector<WorkTypeRow>& works, WorkTypeScore& s) {
    // The loader gives at most kMaxWorkSlots slots; a longer record takes the heap.
    std::array<std::int16_t, kMaxWorkSlots> fixed{};
    // Months go into the fixed array unless there are more rows than it holds; then the vector
    // takes them all.
    std::vector<std::int16_t> more(works.size() > fixed.size() ? works.size() : 0);
    const std::span<std::int16_t> months =
        more.empty() ? std::span(fixed).first(works.size()) : std::span(more);
    s.periodAmounts.reserve(works.size());
    for (std::size_t j = 0; j < works.size(); ++j) {
        s.periodAmounts.push_back(works[j].blocks[static_cast<std::size_t>(s.index)].completed);
        months[j] = works[j].months == 0 ? 12 : works[j].months;
    }
    // Built with mode 0; BuildWorkTypeScore sets the average mode afterwards.
    s.block = TwelveMonthYears(0, s.periodAmounts, months);
    s.year1 = s.block.year1;
    s.year2 = s.block.year2;
    s.year3 = s.block.year3;
}

}  // namespace

std::int16_t X1TableVersion(std::int16_t applicationYear, std::int16_t applicationMonth) {
    // Example: year 14 month 7 gives 1, year 15 month 10 gives 2, and every year after 15 gives 2.
    if (applicationYear <= 13)
        return 0;
    if (applicationYear == 14)
        return applicationMonth <= 6 ? 0 : 1;
    if (applicationYear == 15)
        return applicationMonth <= 9 ? 1 : 2;
    return 2;
}

WorkTypeScore WorkTypeFigures(int index, const std::vector<WorkTypeRow>& works) {
    WorkTypeScore s;
    if (works.empty() || index < 0 || index >= kWorkTypeCount)
        return s;
    const auto& base = works[0].blocks[static_cast<std::size_t>(index)];
    if (base.applied == 0 && index != kOtherWorkType)
        return s;
    s.applied = -1;
    s.workType = kScoreWorkTypeNames[static_cast<std::size_t>(index)];
    s.index = index;
    s.permit = base.permit;
    s.staff1 = Staff(base);
    // With a single row the previous-period staff stay 0.
    if (works.size() > 1)
        s.staff2 = Staff(works[1].blocks[static_cast<std::size_t>(index)]);
    FillAmountsAndYears(works, s);
    return s;
}

double WorkTypeX1(Class経審Tables_Serach& tables, std::int16_t averageMode, const WorkTypeScore& s,
                  std::int16_t x1Version) {
    // Not const: CalcX1V2Ex records the version and installs that X1 table in the store.
    return tables.CalcX1V2Ex(averageMode, s.year1, s.year2, s.year3, x1Version);
}

double WorkTypeZ(const Class経審Tables_Serach& tables, std::int16_t staffBasis, const WorkTypeScore& s,
                 double& zValue) {
    const auto& a = s.staff1;
    const auto& b = s.staff2;
    return tables.CalcZp(staffBasis, a[0], a[1], a[2], b[0], b[1], b[2], zValue);
}

WorkTypeScore BuildWorkTypeScore(Class経審Tables_Serach& tables, std::int16_t staffBasis,
                                 const ReviewOptions& options, int index,
                                 const std::vector<WorkTypeRow>& works, std::int16_t x1Version) {
    WorkTypeScore s = WorkTypeFigures(index, works);
    if (s.applied == 0)
        return s;
    // The same mode drives the X1 average, so block and X1 agree.
    s.block.averageMode = options.KanAvrg;
    s.X1 = WorkTypeX1(tables, options.KanAvrg, s, x1Version);
    s.Z = WorkTypeZ(tables, staffBasis, s, s.zValue);
    return s;
}

}  // namespace dorvo
