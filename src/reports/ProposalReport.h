#pragma once
// The review proposal as printed (経審のご提案): the list heading, the proposal's cells as a
// table of four columns with the work type across the last three, and the formula of P.
#include "reports/Page.h"
#include "scoring/ProposalGrid.h"
#include "storage/Records.h"

namespace dorvo::reports {

struct ProposalPageInput {
    const ProposalGrid& grid;
    const CompanyInfoRow& company;
    const std::string& label;  // the dataset's
};

Page BuildProposalPage(const ProposalPageInput& in);

}  // namespace dorvo::reports
