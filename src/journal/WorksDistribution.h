#pragma once
// Spreading a journal's change in completed works over the work types of the base period, in
// proportion to their amounts, the of-which types taking their share of their parent's change.
#include <array>
#include <optional>

#include "storage/WorkTypes.h"

namespace dorvo {

using WorkTypeAmounts = std::array<double, kWorkTypeCount>;

// The change per work type for a journal amount J (negative for a debit to 完成工事高...).
// Nothing when the base period has no completed works (T = 0): the automatic column stays empty.
std::optional<WorkTypeAmounts> DistributeCompletedWorks(const WorkTypeAmounts& amounts, double journalAmount);

// The total of a change column, the of-which types not counted twice.
double DistributionTotal(const WorkTypeAmounts& changes);

// A distribution is applied only when its total equals the journal amount.
bool CanApplyDistribution(const WorkTypeAmounts& changes, double journalAmount);

}  // namespace dorvo
