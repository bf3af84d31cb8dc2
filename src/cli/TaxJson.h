#pragma once
// The tax plan in force as dorvo-cli prints it: the main row's columns, the sheet's item lists and
// the figures shown beside them.
#include <nlohmann/json.hpp>
#include <string>

#include "accounts/TaxDrivers.h"

namespace dorvo::cli {

std::string PlanJson(const TaxSheetResult& result);

// An amount as JSON: a whole number as an integer (739, not 739.0), else the double.
nlohmann::ordered_json AmountJson(double v);

}  // namespace dorvo::cli
