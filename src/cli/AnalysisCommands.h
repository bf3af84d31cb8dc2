#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// analysis NAME [--year N] [--sim N]: the analytic statements of both periods and the cash-flow
// statement of the dataset's column, as the data-entry tabs show them.
int AnalysisCommand(CliContext& ctx);

// breakeven NAME [--year N] [--sim N]: the cost items, the default split, the seventeen figures
// and the chart scale of the break-even analysis of the base period.
int BreakEvenCommand(CliContext& ctx);

}  // namespace dorvo::cli
