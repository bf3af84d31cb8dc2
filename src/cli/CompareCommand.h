#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// compare NAME [--year N] [--options C,E,S] [--pdf OUT [--paper b4|a4|a3]]: the review of the
// period's real data and of every simulation of it side by side, with the best P of each work
// type; with --pdf the comparison page instead of the JSON.
int CompareCommand(CliContext& ctx);

}  // namespace dorvo::cli
