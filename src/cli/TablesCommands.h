#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// tables export DIR: the ten score tables of the home's reference database as CSV files.
// tables import DIR: replaces them from such files after checking every table rule.
int TablesCommand(CliContext& ctx);

}  // namespace dorvo::cli
