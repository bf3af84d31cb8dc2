#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// review NAME [--year N] [--sim N] [--options C,E,S]: the review result of a dataset as JSON,
// with the review options given or else those of the user's settings.
int ReviewCommand(CliContext& ctx);
// mitigation NAME [--year N] [--sim N]: the eight results of the mitigation list as JSON.
int MitigationCommand(CliContext& ctx);

}  // namespace dorvo::cli
