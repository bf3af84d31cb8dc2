#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// journal list NAME [--year N] --sim M; journal add NAME [--year N] --sim M FILE;
// journal approve / reverse NAME [--year N] --sim M --slip K. Slips are for simulations.
int JournalCommand(CliContext& ctx);

}  // namespace dorvo::cli
