#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// report NAME --code C [--year N] [--sim N] [--options C,E,S] [--paper b4|a4|a3] --pdf OUT
// (or --all instead of --code; --page-json instead of --pdf): a report as the desktop prints it.
int ReportCommand(CliContext& ctx);

}  // namespace dorvo::cli
