#pragma once
// A dataset as the data-entry sheets show it once it is open: what the exchange files, the
// analysis and the command line take, so that they agree with the windows.
#include "dataset/PeriodRecord.h"

namespace dorvo {

// The income statements' cascade and totals and every balance sheet's totals; with the
// completed-works link on (real data), each period's 完成工事高 is the total of its completed
// works first.
void PrepareAsShown(PeriodRecord& record, bool completedWorksLinked);

}  // namespace dorvo
