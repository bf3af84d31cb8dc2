#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// navigate NAME --steps FILE [--year N] [--sim N] [--reflect]: runs the review navigation on a
// dataset through a list of steps and prints, after each step, the scores per work type and the
// slips built so far; with --reflect the changes are written into the dataset (slips as drafts).
int NavigateCommand(CliContext& ctx);

}  // namespace dorvo::cli
