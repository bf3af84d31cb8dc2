#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// review-all [--options C,E,S] [--csv OUT]: the review of the last period's real data of every
// data file of the home, read-only, progress on standard error ("n/N name").
int ReviewAllCommand(CliContext& ctx);

}  // namespace dorvo::cli
