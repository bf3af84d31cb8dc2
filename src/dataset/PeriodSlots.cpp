/*
 * Counts how many earlier-period slots a record needs from the lengths of its periods, with a
 * stored month count of 0 read as twelve.
 */
#include "dataset/PeriodSlots.h"

#include <algorithm>

namespace dorvo {

int PeriodMonths(int storedMonths) {
    return storedMonths == 0 ? 12 : storedMonths;
}

// For 12, 12, 12 the sum passes 23 at position 2 and 35 at position 3, giving 3; four 6-month
// periods only pass 23, giving 4.
int WorkSlotCountFromLengths(const std::vector<int>& monthsNewestFirst) {
    int sum = 0;
    int over23 = 0;
    for (std::size_t i = 0; i < monthsNewestFirst.size(); ++i) {
        sum += PeriodMonths(monthsNewestFirst[i]);
        const int position = static_cast<int>(i) + 1;
        if (sum > 35)
            return std::min(position, kMaxWorkSlots);
        if (sum > 23 && over23 == 0)
            over23 = position;
    }
    return std::min(over23, kMaxWorkSlots);
}

int WorkSlotCount(std::vector<PeriodLength> periods, int selectedSeqNo) {
    // stable_sort keeps the input order of periods that share a SeqNo.
    std::erase_if(periods, [&](const PeriodLength& p) { return p.seqNo > selectedSeqNo; });
    std::stable_sort(periods.begin(), periods.end(),
                     [](const PeriodLength& a, const PeriodLength& b) { return a.seqNo > b.seqNo; });
    std::vector<int> months;
    for (const auto& p : periods)
        months.push_back(p.months);
    return WorkSlotCountFromLengths(months);
}

int IncomeStatementSlotCountFromLengths(const std::vector<int>& monthsNewestFirst) {
    int sum = 0;
    for (std::size_t i = 0; i < monthsNewestFirst.size(); ++i) {
        sum += PeriodMonths(monthsNewestFirst[i]);
        // Six-month periods 6, 6 reach 12 at position 2, giving 2; a single 12-month period gives
        // 1, which is raised to 2.
        if (sum > 11)
            return std::max(static_cast<int>(i) + 1, kStatementSlots);
    }
    return kStatementSlots;
}

}  // namespace dorvo
