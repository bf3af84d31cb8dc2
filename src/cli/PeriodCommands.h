#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// period delete NAME --year N --yes | period renumber NAME --year N --to M
int PeriodCommand(CliContext& ctx);
// carry-forward NAME [--from-sim M]: the next period from the last one.
int CarryForwardCommand(CliContext& ctx);
// roster NAME --year N: the technical-staff roster of a period as JSON.
int RosterCommand(CliContext& ctx);

}  // namespace dorvo::cli
