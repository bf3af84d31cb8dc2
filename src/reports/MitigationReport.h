#pragma once
// The mitigation list (激変緩和措置による総合評点一覧表): P, X1 and Z of every work type under the
// eight option combinations, the best P marked, with X2, Y and W behind them.
#include <vector>

#include "reports/Page.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"
#include "storage/Records.h"

namespace dorvo::reports {

struct MitigationInput {
    const std::vector<ReviewResult>& results;  // the eight combinations in list order, marked
    const CompanyInfoRow& company;
    const SocialRow& social;
    const Class経審Tables_Serach& tables;  // the points of the labour-welfare answers
};

Page BuildMitigationList(const MitigationInput& in);

}  // namespace dorvo::reports
