#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// tax NAME [--year N] [--sim N]: the plan in force computed from the dataset as stored.
// tax set NAME FILE [--year N] [--sim N]: entries taken into the plan in force, rebuilt, saved.
// tax navigate NAME FILE [--year N] [--sim N]: the navigation's comparison with the plan in force.
int TaxCommand(CliContext& ctx);

}  // namespace dorvo::cli
