#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// sim add NAME --year N --title TEXT [--from SIM] | sim rename NAME --year N --sim M --title TEXT |
// sim delete NAME --year N --sim M --yes
int SimulationCommand(CliContext& ctx);

}  // namespace dorvo::cli
