#pragma once
// The one-page summary of a dataset's review under the current review scheme, marked as a trial
// computation (試算) that is no result notice: P of every scored work type with X1, Z1, Z2 and Z and
// the amounts they were looked up with, X2 from X21 and X22, the eight Y indicators as computed and
// as held within their caps and floors, A and Y, and the points of every W item by group with the
// raw sum and W.
#include <string>

#include "reports/Page.h"
#include "scoring/current/CurrentReview.h"
#include "storage/Records.h"

namespace dorvo::reports {

inline constexpr const char* kCurrentSummaryTitle = "経営規模等評価結果 試算（現行基準）";

struct CurrentSummaryInput {
    const current::CurrentReviewResult& result;
    const CompanyInfoRow& company;  // the heading's company and fiscal period
    const std::string& label;       // the dataset label
};

Page BuildCurrentSchemeSummary(const CurrentSummaryInput& in);

}  // namespace dorvo::reports
