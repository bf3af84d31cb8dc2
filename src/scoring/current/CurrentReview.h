#pragma once
// The review result of one dataset under the current review scheme: X2 from X21 and X22, Y from
// the eight indicators, W from its items and, for every scored work type, X1, Z1, Z2, Z and
// P = 0.25·X1 + 0.15·X2 + 0.20·Y + 0.25·Z + 0.15·W, every intermediate kept.
#include <cstdint>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "dataset/PeriodRecord.h"
#include "scoring/current/CurrentTableRows.h"
#include "scoring/current/CurrentW.h"
#include "scoring/current/CurrentY.h"

namespace dorvo::current {

struct CurrentWorkTypeScore {
    std::string name;
    int index = 0;                   // 0 to 31 in work-type order
    std::int64_t average = 0;        // annual average completed works, thousands of yen
    std::int64_t X1 = 0;
    std::int64_t primeAverage = 0;   // annual average prime-contract completed works
    std::int64_t staffValue = 0;     // 技術職員数値
    std::int64_t Z1 = 0, Z2 = 0, Z = 0;
    std::int64_t P = 0;
};

struct CurrentReviewResult {
    std::string company;     // 会社名
    std::string fiscalYear;  // 事業年度 as text
    ReviewOptions options;   // the completed-works average and the equity basis apply
    std::int64_t equity = 0, ebitda = 0;  // what X21 and X22 are looked up with
    std::int64_t X21 = 0, X22 = 0, X2 = 0;
    YFigures y;
    WFigures w;
    std::vector<CurrentWorkTypeScore> workTypes;  // the scored work types in work-type order
    std::vector<std::string> provisionalTables;   // provisional tables this result used
};

// The statement amounts behind Y of a record: base period, previous period and, for the previous
// period's cash flow, the balances of the period before it from the scheme's own inputs.
YAmounts YAmountsOf(const PeriodRecord& record);

// `provisional` lists the current tables the reference database marks as provisional; the result
// keeps those it used.
CurrentReviewResult ComputeCurrentReview(const CurrentTableSet& tables, const ReviewOptions& options,
                                         const PeriodRecord& record, const std::vector<std::string>& provisional);

}  // namespace dorvo::current
