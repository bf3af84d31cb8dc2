#pragma once
// The review result of one dataset: the company-wide scores X2, Y and W with their figures and,
// for every work type scored, X1, Z and the overall score P (総合評点
// P = 0.35X1 + 0.1X2 + 0.2Y + 0.2Z + 0.15W). Every view of the scores starts from it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "dataset/PeriodRecord.h"
#include "scoring/BusinessCondition.h"
#include "scoring/EquityStaffScore.h"
#include "scoring/ScoreTables.h"
#include "scoring/SocialScore.h"
#include "scoring/TwelveMonthYears.h"
#include "scoring/WorkTypeScore.h"

namespace dorvo {

struct ReviewResult {
    std::string label;       // データラベル of the company information
    std::string fiscalYear;  // 事業年度 as text
    std::string company;     // 会社名
    ReviewOptions options;
    std::int16_t x1TableVersion = 0;
    double completedWorksAverage = 0;        // thousands of yen
    std::vector<std::int16_t> periodMonths;  // every work-type slot, 0 replaced by 12
    TwelveMonthBlock completedWorksBlock;
    std::vector<WorkTypeScore> workTypes;  // the scored work types in work-type order
    WFigures w;
    X2Figures x2;
    BusinessConditionBlock y;
    IncomeStatementRow twelveMonthIncome;
    IncomeStatementRow secondIncome;  // empty after the computation
    IncomeStatementRow differenceIncome;
    IncomeStatementRow thirdIncome;  // empty after the computation
};

// The sections of a dataset the review reads. The period lengths of `works` are normalised in
// place (0 becomes 12).
struct ReviewInputs {
    std::vector<WorkTypeRow>& works;
    const SocialRow& social;
    const CompanyInfoRow& company;
    const std::vector<IncomeStatementRow>& income;  // base period first
    const BalanceSheetRow& balance2;                // previous period
    const BalanceSheetRow& balance1;                // base period
    // The equity the X2 lookup uses, when it is not the statements' (the review navigation's
    // working figure, the averaging basis already applied).
    const double* equity = nullptr;
};

// The inputs of a loaded record; a missing balance-sheet slot reads as an empty statement.
ReviewInputs ReviewInputsOf(PeriodRecord& record);

// P of the five scores, unrounded, raised to 324 and capped at 1822.
double OverallScore(double X1, double X2, double Y, double Z, double W);

// Every step runs even when an earlier one failed; a failed step leaves its figures 0. The X1
// table version is that of the company's application date.
ReviewResult ComputeReviewResult(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                 const ReviewInputs& in);

// The two halves of ComputeReviewResult: the parts no review option changes (period lengths,
// the twelve-month and difference statements, the texts, the X1 table version, Y), then the rest
// with the options, assembled from the pieces below.
ReviewResult ComputeOptionFreeParts(const ReviewInputs& in);
ReviewResult CompleteReviewResult(Class経審Tables_Serach& tables, const ReviewOptions& options,
                                  const ReviewInputs& in, ReviewResult optionFreeParts);

// The pieces of the option parts, each computed with the only options it depends on, so that
// the mitigation list computes each once per value of those options. Each piece runs as a step:
// a failure leaves its figures 0 (a list empty).

// What no option changes besides the option-free parts: the scored work types in work-type
// order with their figures (X1, Z and P still 0), and the completed-works years.
struct ReviewFigures {
    std::vector<WorkTypeScore> workTypes;
    CompletedWorksYears completedWorks;
};
ReviewFigures ComputeReviewFigures(const ReviewInputs& in);

// What the completed-works average mode alone decides: the completed-works average with its
// block, W (whose W2 and W4 bands the average chooses) and X1 of every scored work type.
struct AverageModeParts {
    double completedWorksAverage = 0;
    TwelveMonthBlock completedWorksBlock;
    WFigures w;
    std::vector<double> x1;  // per scored work type
};
AverageModeParts ComputeAverageModeParts(Class経審Tables_Serach& tables, std::int16_t averageMode,
                                         const ReviewInputs& in, const ReviewFigures& figures,
                                         std::int16_t x1TableVersion);

// What the staff basis alone decides: Z of every scored work type with the weighted staff count
// it was looked up with.
struct StaffBasisParts {
    std::vector<double> z;
    std::vector<double> zValue;
};
StaffBasisParts ComputeStaffBasisParts(const Class経審Tables_Serach& tables, std::int16_t staffBasis,
                                       const ReviewFigures& figures);

// The two halves of X2 against the completed-works average of the average mode: the X2-1
// bracket of the equity by the equity basis (unless the inputs give the equity), the X2-2
// bracket of the staff by the staff basis; X2 of the two.
X2Bracket ReviewEquityBracket(const Class経審Tables_Serach& tables, std::int16_t equityBasis,
                              const ReviewInputs& in, double completedWorksAverage);
X2Bracket ReviewStaffBracket(const Class経審Tables_Serach& tables, std::int16_t staffBasis,
                             const ReviewInputs& in, double completedWorksAverage);
X2Figures ReviewX2(const Class経審Tables_Serach& tables, const X2Bracket& equity, const X2Bracket& staff);

// Completes a result holding the option-free parts with the pieces of `options`: P per work
// type. `workTypes` are the figures' work types.
void AssembleReviewResult(ReviewResult& optionFreeParts, const ReviewOptions& options,
                          std::vector<WorkTypeScore> workTypes, const AverageModeParts& byAverage,
                          const StaffBasisParts& byStaff, const X2Figures& x2);

}  // namespace dorvo
