/*
 * Spreads a journal's completed-works amount over the work types and stores the result as text on
 * a slip line. The main types take proportional, truncated shares, and the largest absorbs what
 * truncation dropped. Each of-which type then takes a share of its parent's change.
 * WorksChangesText and ReadWorksChanges write and parse the "name=amount;…" form.
 */
#include "journal/WorksDistribution.h"

#include <algorithm>
#include <charconv>

#include "base/Rounding.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo {
namespace {

// The parent of each of-which type: プレストレストコンクリート of 土木一式, 法面処理 of とび・土工・
// コンクリート, 鋼橋上部 of 鋼構造物.
int ParentOf(int subType) {
    // Relies on each of-which type coming directly after its parent in work-type order.
    return subType - 1;
}

std::size_t At(int w) {
    return static_cast<std::size_t>(w);
}

// The work type that takes the remainder of the cuts: the largest amount, the first of equals.
int LargestShare(const WorkTypeAmounts& amounts) {
    int largest = -1;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        // The strict comparison keeps the first of equal amounts; of-which types never take the
        // remainder.
        if (!IsSubWorkType(w) && (largest < 0 || amounts[At(w)] > amounts[At(largest)]))
            largest = w;
    }
    return largest;
}

int WorkTypeNamed(std::string_view name) {
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (name == kWorkTypeNames[At(w)])
            return w;
    }
    return -1;
}

}  // namespace

double DistributionTotal(const WorkTypeAmounts& changes) {
    double total = 0;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (!IsSubWorkType(w))
            total += changes[At(w)];
    }
    return total;
}

std::optional<WorkTypeAmounts> DistributeCompletedWorks(const WorkTypeAmounts& amounts,
                                                        double journalAmount) {
    const double T = DistributionTotal(amounts);
    if (T == 0)
        return std::nullopt;
    WorkTypeAmounts changes{};
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (IsSubWorkType(w))
            continue;
        const double x = amounts[At(w)];
        changes[At(w)] = TruncThousand(x / T * (T + journalAmount)) - x;
    }
    // If the truncated changes add up to 999 for J = 1000, the largest type gets 1 more, so the
    // main types total exactly J.
    changes[At(LargestShare(amounts))] += journalAmount - DistributionTotal(changes);
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (!IsSubWorkType(w))
            continue;
        const double s = amounts[At(w)];
        const double x = amounts[At(ParentOf(w))];
        const double c = changes[At(ParentOf(w))];
        // Example: a sub-item of 1000 beside a parent of 3000 gets a quarter of the parent's
        // change, truncated. DistributionTotal does not count of-which changes, so the total stays
        // J.
        changes[At(w)] = s + x == 0 ? 0 : TruncThousand(c * s / (s + x));
    }
    return changes;
}

bool CanApplyDistribution(const WorkTypeAmounts& changes, double journalAmount) {
    return DistributionTotal(changes) == journalAmount;
}

std::string WorksChangesText(const WorkTypeAmounts& changes) {
    std::string text;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (changes[At(w)] == 0)
            continue;
        char amount[32];
        const auto written = std::to_chars(amount, amount + sizeof amount, changes[At(w)]);
        text += (text.empty() ? "" : ";") + std::string(kWorkTypeNames[At(w)]) + "=" +
                std::string(amount, written.ptr);
    }
    return text;
}

std::optional<WorkTypeAmounts> ReadWorksChanges(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    WorkTypeAmounts changes{};
    while (!text.empty()) {
        // With no ';' left, find gives npos and the item runs to the end of the text.
        const auto end = std::min(text.find(';'), text.size());
        const std::string_view item = text.substr(0, end);
        text.remove_prefix(end == text.size() ? end : end + 1);
        const auto equals = item.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const int w = WorkTypeNamed(item.substr(0, equals));
        const std::string_view amount = item.substr(equals + 1);
        double value = 0;
        const auto read = std::from_chars(amount.data(), amount.data() + amount.size(), value);
        // Refuses an unknown name, a non-number or trailing characters. An empty item between two
        // ';' has no '=' and is refused too.
        if (w < 0 || read.ec != std::errc() || read.ptr != amount.data() + amount.size())
            return std::nullopt;
        // A repeated name keeps its last amount.
        changes[At(w)] = value;
    }
    return changes;
}

}  // namespace dorvo
