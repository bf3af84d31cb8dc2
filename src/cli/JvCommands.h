#pragma once
// dorvo-cli jv: the joint-venture member list of the home (JvGrp.dat) and the combined result.
#include "cli/CliContext.h"

namespace dorvo::cli {

// jv register NAME [--year N] [--sim N]   a dataset's review (with the company's own mitigation
//                                         choices) into the list, replacing a member of that name
// jv list                                 the members
// jv remove MEMBER --yes                  a member out of the list
// jv compute MEMBER...                    the combined review result of the members, as review prints it
int JvCommand(CliContext& ctx);

}  // namespace dorvo::cli
