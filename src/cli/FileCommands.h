#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// new NAME --company TEXT --year N: a new data file with the company's first period.
int NewCommand(CliContext& ctx);
// import PATH [--overwrite]: brings a data file into the user data folder.
int ImportCommand(CliContext& ctx);
// backup NAME TARGET: copies a data file out.
int BackupCommand(CliContext& ctx);
// delete NAME --yes: deletes a data file.
int DeleteCommand(CliContext& ctx);

}  // namespace dorvo::cli
