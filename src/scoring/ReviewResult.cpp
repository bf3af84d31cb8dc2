#include "scoring/ReviewResult.h"

#include <exception>

#include "scoring/AnnualIncomeStatement.h"

namespace dorvo {
namespace {

constexpr double kLowestP = 324;
constexpr double kHighestP = 1822;

const IncomeStatementRow& IncomeSlot(const std::vector<IncomeStatementRow>& slots, std::size_t i) {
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

// Step 8: the scored work types, each with its P.
std::vector<WorkTypeScore> ScoreWorkTypes(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                          const ReviewInputs& in, const ReviewResult& r) {
    std::vector<WorkTypeScore> scored;
    scored.reserve(kWorkTypeCount);
    for (int index = 0; index < kWorkTypeCount; ++index) {
        WorkTypeScore s =
            BuildWorkTypeScore(tables, options.shokuin, options, index, in.works, r.x1TableVersion);
        if (s.applied == 0)
            continue;
        s.P = OverallScore(s.X1, r.x2.X2, r.y.Y, s.Z, r.w.W);
        scored.push_back(std::move(s));
    }
    return scored;
}

}  // namespace

ReviewInputs ReviewInputsOf(PeriodRecord& record) {
    static const BalanceSheetRow empty{};
    const auto& b = record.balance;
    return {record.works,
            record.social,
            record.company,
            record.income,
            b.size() > 1 ? b[1] : empty,
            b.empty() ? empty : b[0]};
}

double OverallScore(double X1, double X2, double Y, double Z, double W) {
    const double p = 0.35 * X1 + 0.1 * X2 + 0.2 * Y + 0.2 * Z + 0.15 * W;
    if (p > kHighestP)
        return kHighestP;
    if (p < kLowestP)
        return kLowestP;
    return p;
}

ReviewResult ComputeOptionFreeParts(const ReviewInputs& in) {
    ReviewResult r;
    RunStep(r.periodMonths, [&] { return NormalisedMonths(in.works); });
    Statements st;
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
        return ComputeBusinessCondition(r.twelveMonthIncome, IncomeSlot(in.income, 0), in.balance1,
                                        in.balance2, in.company);
    });
    return r;
}

namespace {

// X2 with the result's options and completed-works average.
void ScoreX2(const Class経審Tables_Serach& tables, const ReviewInputs& in, ReviewResult& r) {
    RunStep(r.x2, [&] {
        const double equity = in.equity != nullptr
                                  ? *in.equity
                                  : EquityForReview(in.balance2, in.balance1, IncomeSlot(in.income, 1),
                                                    IncomeSlot(in.income, 0), r.options.jikoshn);
        return ComputeX2(tables, equity, StaffForReview(in.company, r.options.shokuin),
                         r.completedWorksAverage);
    });
}

}  // namespace

ReviewResult CompleteReviewResult(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                  const ReviewInputs& in, ReviewResult r) {
    r.options = options;
    RunStep(r.completedWorksAverage,
            [&] { return AverageCompletedWorks(in.works, options.KanAvrg, r.completedWorksBlock); });
    RunStep(r.w, [&] { return ComputeW(tables, in.social, in.company, r.completedWorksAverage); });
    ScoreX2(tables, in, r);
    RunStep(r.workTypes, [&] { return ScoreWorkTypes(tables, options, in, r); });
    return r;
}

ReviewResult WithEquityBasis(const Class経審Tables_Serach& tables, const ReviewInputs& in, ReviewResult r,
                             std::int16_t equityBasis) {
    r.options.jikoshn = equityBasis;
    ScoreX2(tables, in, r);
    for (auto& s : r.workTypes) s.P = OverallScore(s.X1, r.x2.X2, r.y.Y, s.Z, r.w.W);
    return r;
}

ReviewResult ComputeReviewResult(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                 const ReviewInputs& in) {
    return CompleteReviewResult(tables, options, in, ComputeOptionFreeParts(in));
}

}  // namespace dorvo
