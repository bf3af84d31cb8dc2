#include "journal/WorksDistribution.h"

#include "base/Rounding.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo {
namespace {

// The parent of each of-which type: プレストレストコンクリート of 土木一式, 法面処理 of とび・土工・
// コンクリート, 鋼橋上部 of 鋼構造物.
int ParentOf(int subType) { return subType - 1; }

}  // namespace

double DistributionTotal(const WorkTypeAmounts& changes) {
    double total = 0;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (!IsSubWorkType(w)) total += changes[static_cast<std::size_t>(w)];
    }
    return total;
}

std::optional<WorkTypeAmounts> DistributeCompletedWorks(const WorkTypeAmounts& amounts, double journalAmount) {
    const double T = DistributionTotal(amounts);
    if (T == 0) return std::nullopt;
    WorkTypeAmounts changes{};
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (IsSubWorkType(w)) continue;
        const double x = amounts[static_cast<std::size_t>(w)];
        changes[static_cast<std::size_t>(w)] = TruncThousand(x / T * (T + journalAmount)) - x;
    }
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (!IsSubWorkType(w)) continue;
        const double s = amounts[static_cast<std::size_t>(w)];
        const double x = amounts[static_cast<std::size_t>(ParentOf(w))];
        const double c = changes[static_cast<std::size_t>(ParentOf(w))];
        changes[static_cast<std::size_t>(w)] = s + x == 0 ? 0 : TruncThousand(c * s / (s + x));
    }
    return changes;
}

bool CanApplyDistribution(const WorkTypeAmounts& changes, double journalAmount) {
    return DistributionTotal(changes) == journalAmount;
}

}  // namespace dorvo
