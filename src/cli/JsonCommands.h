#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// import-json NAME FILE: NAME.qzd as a copy of the reference database with the rows of FILE
// ("-" = standard input). Nothing is left behind when it fails.
int ImportJsonCommand(CliContext& ctx);
// export-json NAME: all company-data tables of NAME.qzd as JSON on standard output.
int ExportJsonCommand(CliContext& ctx);

}  // namespace dorvo::cli
