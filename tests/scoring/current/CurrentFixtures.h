#pragma once
// The current scheme's tables as the built reference database holds them, read once.
#include "scoring/current/CurrentTableRows.h"

namespace dorvo::current::test {

const CurrentTableSet& BuiltTables();

}  // namespace dorvo::current::test
