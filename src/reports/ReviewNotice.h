#pragma once
// The review-result notice (経営事項審査結果通知書): one page laid out like the official notice,
// every figure taken from the review result of the dataset. The joint-venture notice is the same
// page for the combined result of the members: the names of the joint venture (one per line of the
// company name) stand where the addressee stands, P carries its bonus factor, a work type's combined
// amount is printed as its average only, and the capital, the business-condition indicators and
// the completed-works totals are left empty.
#include "reports/LicenceLine.h"
#include "reports/Page.h"
#include "scoring/ReviewResult.h"
#include "storage/Records.h"

namespace dorvo::reports {

struct NoticeInput {
    const ReviewResult& result;  // computed with the review options in force
    const CompanyInfoRow& company;
    const SocialRow& social;
    const IncomeStatementRow& income;  // base period
    const BalanceSheetRow& balance;    // base period
    const AuthorityNames& authorities;
    bool jointVenture = false;
};

Page BuildReviewNotice(const NoticeInput& in);

}  // namespace dorvo::reports
