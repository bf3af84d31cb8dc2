#pragma once
// The approximate effective tax table ([法人課税の概算実効税額表]): the real data's automatic and
// manual tax computations side by side and, for a simulation, its own plan and the difference.
#include <optional>
#include <string>

#include "accounts/TaxDrivers.h"
#include "reports/Page.h"
#include "storage/Records.h"

namespace dorvo::reports {

struct TaxTableInput {
    const CompanyInfoRow& company;
    std::string label;                           // the dataset's label
    const TaxSheetResult& automatic;             // the real data's automatic computation
    const TaxSheetResult& manual;                // the real data's plan
    const TaxSheetResult* simulation = nullptr;  // the simulation's plan in force, for a simulation
    bool printed = false;                        // the printer's slightly larger rate caption
};

Page BuildTaxTable(const TaxTableInput& in);

// A tax amount as the table prints it: "###,###,##0.00" with its last three characters dropped.
std::string TaxAmountText(double amount);

}  // namespace dorvo::reports
