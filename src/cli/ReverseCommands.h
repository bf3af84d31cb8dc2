#pragma once
// dorvo-cli reverse and charts: the reverse calculations of the review navigation and the score
// tables as chart series.
#include "cli/CliContext.h"

namespace dorvo::cli {

// reverse NAME works --work-type LABEL --target AMOUNT [--year N] [--sim N]
//   → {"base", "average", "X1"}: the base-period amount that gives the work type the target
//   average (thousands of yen), and the average and X1 with it.
// reverse NAME equity|staff --points P [--year N] [--sim N]
//   → {"found", "required", "baseRequirement", "X2"}: the least equity or staff for target X21 or
//   X22 points.
// The review options are the user's, as for review.
int ReverseCommand(CliContext& ctx);

// charts --table X1|Z|X21|X22|X2 [--version V] → {"rows": [{"lower", "upper", "points"}]}; the
// X1 table in version V (default 2).
int ChartsCommand(CliContext& ctx);

}  // namespace dorvo::cli
