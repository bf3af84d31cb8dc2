#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// files: the catalogue of the user data folder as JSON.
int FilesCommand(CliContext& ctx);
// show NAME [--year N] [--sim N]: the loaded record of a dataset as JSON.
int ShowCommand(CliContext& ctx);
// open-save NAME [--year N] [--sim N] [--times K]: opens the dataset as a switch to it does and
// saves it back unchanged K times, then lists every stored value that changed (none expected).
int OpenSaveCommand(CliContext& ctx);

}  // namespace dorvo::cli
