#pragma once
// The current review scheme in dorvo-cli: --scheme current|old of review, review-all and compare.
#include <string>
#include <vector>

#include "cli/CliContext.h"
#include "scoring/current/CurrentTableLoad.h"

namespace dorvo::cli {

// Takes --scheme current|old out of the command's arguments; `current` tells which was chosen
// (old when the option is not given). False (with a message) for a missing or unknown scheme.
bool TakeSchemeArgument(CliContext& ctx, bool& current);

// The current scheme's tables of the home's reference database and those marked provisional;
// false (with the reasons written) when a table cannot be read or breaks a rule.
bool OpenCurrentTables(CliContext& ctx, current::CurrentScheme& scheme);

// review NAME [--year N] [--sim N] [--options C,E,S] --scheme current.
int CurrentReviewCommand(CliContext& ctx);
// review-all [--options C,E,S] --scheme current: the last period's real data of every data file.
int CurrentReviewAllCommand(CliContext& ctx);
// compare NAME [--year N] [--options C,E,S] --scheme current: the real data and every simulation of
// the period side by side, with the first column of the highest P per work type (その他 left out).
int CurrentCompareCommand(CliContext& ctx);

}  // namespace dorvo::cli
