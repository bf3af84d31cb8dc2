/*
 * Computes one dataset's review in two halves. The first half holds the option-free parts: period
 * lengths, the annualised statements, the texts and Y. The second half computes the
 * option-dependent pieces: the work-type figures, the average-mode parts, the staff-basis parts
 * and the two X2 brackets, which AssembleReviewResult merges into P per work type. Each piece runs
 * through RunStep, so an exception resets that piece and the later pieces still run. The first
 * half must come first because it rewrites the works rows that the second half reads.
 */
#include "scoring/ReviewResult.h"

#include <exception>

#include "scoring/AnnualIncomeStatement.h"

namespace dorvo {
namespace {

// The bounds OverallScore holds P within.
constexpr double kLowestP = 324;
constexpr double kHighestP = 1822;

const IncomeStatementRow& IncomeSlot(const std::vector<IncomeStatementRow>& slots, std::size_t i) {
    // A slot past the end reads as a default row, so a missing period does not throw.
    static const IncomeStatementRow empty{};
    return i < slots.size() ? slots[i] : empty;
}

// A failing step leaves its figures as they were before it (0) and the computation goes on.
template <class Fields, class Step>
void RunStep(Fields& fields, Step step) noexcept {
    try {
        fields = step();
    } catch (const std::exception&) {
        fields = Fields{};
    }
}

// Step 1: period lengths of 0 become 12, in the rows themselves.
std::vector<std::int16_t> NormalisedMonths(std::vector<WorkTypeRow>& works) {
    std::vector<std::int16_t> months;
    for (auto& row : works) {
        if (row.months == 0)
            row.months = 12;
        months.push_back(row.months);
    }
    return months;
}

struct Statements {
    IncomeStatementRow twelveMonth, difference;
};

}  // namespace

ReviewInputs ReviewInputsOf(PeriodRecord& record) {
    static const BalanceSheetRow empty{};
    const auto& b = record.balance;
    // Slot 1 is the previous period and slot 0 the base period; a record with fewer statements
    // gets the static empty row for the missing ones.
    return {record.works,
            record.social,
            record.company,
            record.income,
            b.size() > 1 ? b[1] : empty,
            b.empty() ? empty : b[0]};
}

double OverallScore(double X1, double X2, double Y, double Z, double W) {
    // For example, X1 800, X2 700, Y 600, Z 900 and W 500 give 280 + 70 + 120 + 180 + 75 = 725.
    const double p = 0.35 * X1 + 0.1 * X2 + 0.2 * Y + 0.2 * Z + 0.15 * W;
    if (p > kHighestP)
        return kHighestP;
    if (p < kLowestP)
        return kLowestP;
    return p;
}

ReviewResult ComputeOptionFreeParts(const ReviewInputs& in) {
    ReviewResult r;
    // This step runs before annualising, which needs the lengths; if it throws, periodMonths stays
    // empty.
    RunStep(r.periodMonths, [&] { return NormalisedMonths(in.works); });
    Statements st;
    // Both statements sit in one struct, so a throw resets them together.
    RunStep(st, [&] {
        Statements s;
        AnnualiseIncomeStatement(in.income, r.periodMonths, s.twelveMonth, s.difference);
        return s;
    });
    r.twelveMonthIncome = std::move(st.twelveMonth);
    r.differenceIncome = std::move(st.difference);
    r.label = in.company.key.データラベル;
    r.fiscalYear = std::to_string(in.company.key.事業年度);
    r.company = in.company.会社名;
    r.x1TableVersion = X1TableVersion(in.company.申請年, in.company.申請月);
    RunStep(r.y, [&] {
        // Y reads the twelve-month statement built above, so it must follow it.
        return ComputeBusinessCondition(r.twelveMonthIncome, IncomeSlot(in.income, 0), in.balance1,
                                        in.balance2, in.company);
    });
    return r;
}

ReviewFigures ComputeReviewFigures(const ReviewInputs& in) {
    ReviewFigures f;
    RunStep(f.workTypes, [&] {
        std::vector<WorkTypeScore> scored;
        scored.reserve(kWorkTypeCount);
        for (int index = 0; index < kWorkTypeCount; ++index) {
            // Every index is evaluated and only applied ones are kept, so the list stays in
            // work-type order.
            WorkTypeScore s = WorkTypeFigures(index, in.works);
            if (s.applied != 0)
                scored.push_back(std::move(s));
        }
        return scored;
    });
    RunStep(f.completedWorks, [&] { return CompletedWorksYearsOf(in.works); });
    return f;
}

AverageModeParts ComputeAverageModeParts(Class経審Tables_Serach& tables, std::int16_t averageMode,
                                         const ReviewInputs& in, const ReviewFigures& figures,
                                         std::int16_t x1TableVersion) {
    AverageModeParts p;
    RunStep(p.completedWorksAverage, [&] {
        // The block is written through the out-parameter, so a failure resets only the average,
        // not the block.
        return CompletedWorksAverageOf(figures.completedWorks, averageMode, p.completedWorksBlock);
    });
    // W takes the average, so a failed average means W is computed from 0.
    RunStep(p.w, [&] { return ComputeW(tables, in.social, in.company, p.completedWorksAverage); });
    RunStep(p.x1, [&] {
        std::vector<double> x1;
        x1.reserve(figures.workTypes.size());
        for (const auto& s : figures.workTypes)
            x1.push_back(WorkTypeX1(tables, averageMode, s, x1TableVersion));
        return x1;
    });
    return p;
}

StaffBasisParts ComputeStaffBasisParts(const Class経審Tables_Serach& tables, std::int16_t staffBasis,
                                       const ReviewFigures& figures) {
    StaffBasisParts p;
    RunStep(p, [&] {
        const auto& workTypes = figures.workTypes;
        StaffBasisParts z;
        z.z.resize(workTypes.size());
        z.zValue.resize(workTypes.size());
        for (std::size_t k = 0; k < workTypes.size(); ++k)
            z.z[k] = WorkTypeZ(tables, staffBasis, workTypes[k], z.zValue[k]);
        return z;
    });
    return p;
}

X2Bracket ReviewEquityBracket(const Class経審Tables_Serach& tables, std::int16_t equityBasis,
                              const ReviewInputs& in, double completedWorksAverage) {
    X2Bracket b;
    RunStep(b, [&] {
        // A given equity takes precedence; otherwise the equity comes from both balance sheets and
        // income slots 1 and 0 by the basis.
        const double equity = in.equity != nullptr
                                  ? *in.equity
                                  : EquityForReview(in.balance2, in.balance1, IncomeSlot(in.income, 1),
                                                    IncomeSlot(in.income, 0), equityBasis);
        return EquityBracket(tables, equity, completedWorksAverage);
    });
    return b;
}

X2Bracket ReviewStaffBracket(const Class経審Tables_Serach& tables, std::int16_t staffBasis,
                             const ReviewInputs& in, double completedWorksAverage) {
    X2Bracket b;
    RunStep(b, [&] {
        return StaffBracket(tables, StaffForReview(in.company, staffBasis), completedWorksAverage);
    });
    return b;
}

X2Figures ReviewX2(const Class経審Tables_Serach& tables, const X2Bracket& equity, const X2Bracket& staff) {
    X2Figures x2;
    RunStep(x2, [&] { return CombineX2(tables, equity, staff); });
    return x2;
}

void AssembleReviewResult(ReviewResult& r, const ReviewOptions& options, std::vector<WorkTypeScore> workTypes,
                          const AverageModeParts& byAverage, const StaffBasisParts& byStaff,
                          const X2Figures& x2) {
    r.options = options;
    r.completedWorksAverage = byAverage.completedWorksAverage;
    r.completedWorksBlock = byAverage.completedWorksBlock;
    r.w = byAverage.w;
    r.x2 = x2;
    // A piece that failed scores no work type.
    const std::size_t n = workTypes.size();
    // A failed piece is reset to empty while work types were still found, so the lengths differ;
    // for example, 3 work types with an empty x1.
    if (byAverage.x1.size() != n || byStaff.z.size() != n || byStaff.zValue.size() != n) {
        r.workTypes.clear();
        return;
    }
    r.workTypes = std::move(workTypes);
    for (std::size_t k = 0; k < n; ++k) {
        WorkTypeScore& s = r.workTypes[k];
        // Each work type records the average mode that its X1 was computed with.
        s.block.averageMode = options.KanAvrg;
        s.X1 = byAverage.x1[k];
        s.Z = byStaff.z[k];
        s.zValue = byStaff.zValue[k];
        // X2, Y and W are the same for every work type; only X1 and Z differ.
        s.P = OverallScore(s.X1, r.x2.X2, r.y.Y, s.Z, r.w.W);
    }
}

ReviewResult CompleteReviewResult(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                  const ReviewInputs& in, ReviewResult r) {
    // The figures' work types are moved into the result only at the end, after both part
    // computations have read them.
    ReviewFigures figures = ComputeReviewFigures(in);
    const AverageModeParts byAverage =
        ComputeAverageModeParts(tables, options.KanAvrg, in, figures, r.x1TableVersion);
    const StaffBasisParts byStaff = ComputeStaffBasisParts(tables, options.shokuin, figures);
    const double average = byAverage.completedWorksAverage;
    // Both brackets use the same average; the equity bracket is chosen by jikoshn and the staff
    // bracket by shokuin.
    const X2Figures x2 = ReviewX2(tables, ReviewEquityBracket(tables, options.jikoshn, in, average),
                                  ReviewStaffBracket(tables, options.shokuin, in, average));
    AssembleReviewResult(r, options, std::move(figures.workTypes), byAverage, byStaff, x2);
    return r;
}

ReviewResult ComputeReviewResult(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                 const ReviewInputs& in) {
    // The option-free half runs first and normalises the period lengths in in.works that the
    // second half reads.
    return CompleteReviewResult(tables, options, in, ComputeOptionFreeParts(in));
}

}  // namespace dorvo
