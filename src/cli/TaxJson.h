#pragma once
// The tax plan in force as dorvo-cli prints it: the main row's columns, the sheet's item lists and
// the figures shown beside them.
#include <string>

#include "accounts/TaxDrivers.h"
#include "cli/JsonAmount.h"

namespace dorvo::cli {

std::string PlanJson(const TaxSheetResult& result);

}  // namespace dorvo::cli
