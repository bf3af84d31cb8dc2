#pragma once
// Spreading a journal's change in completed works over the work types of the base period, in
// proportion to their amounts, the of-which types taking their share of their parent's change;
// and the text a slip line keeps the change per work type in.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "storage/WorkTypes.h"

namespace dorvo {

using WorkTypeAmounts = std::array<double, kWorkTypeCount>;

// The change per work type for a journal amount J (negative for a debit to completed works).
// Each work type but the of-which ones gets TruncThousand(x ÷ T × (T + J)) − x; what the cuts
// leave of J goes to the work type with the largest amount (the first of equals), so that the
// changes always add up to J. Nothing when the base period has no completed works (T = 0): the
// automatic column stays empty.
std::optional<WorkTypeAmounts> DistributeCompletedWorks(const WorkTypeAmounts& amounts, double journalAmount);

// The total of a change column, the of-which types not counted twice.
double DistributionTotal(const WorkTypeAmounts& changes);

// A distribution is applied only when its total equals the journal amount.
bool CanApplyDistribution(const WorkTypeAmounts& changes, double journalAmount);

// The change per work type as a slip line keeps it in the of-which column of its completed-works
// side: "name=amount" for every work type that changes, joined by ";" in work-type order
// ("土木一式=4664;建築一式=3406"). Reading gives nothing for a text that is not such a list
// (an empty one included).
std::string WorksChangesText(const WorkTypeAmounts& changes);
std::optional<WorkTypeAmounts> ReadWorksChanges(std::string_view text);

}  // namespace dorvo
