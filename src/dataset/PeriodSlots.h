#pragma once
// How many earlier periods the record carries: completed works need enough periods to exceed
// 35 months (else 23), so irregular periods still cover the review's three (or two) years.
#include <vector>

namespace dorvo {

inline constexpr int kMaxWorkSlots = 6;
inline constexpr int kStatementSlots = 2;  // income statement, balance sheet, staff

struct PeriodLength {
    int seqNo = 0;
    int months = 12;  // as stored in 完工高.LockFlag; 0 counts as 12
};

// The stored months of a period: 0 means twelve.
int PeriodMonths(int storedMonths);

// N for the selected period: the real-data periods whose SeqNo is not above `selectedSeqNo`,
// newest first; the first position where the running sum exceeds 35 months, else 23; 0 when
// it never exceeds 23; at most 6.
int WorkSlotCount(std::vector<PeriodLength> periods, int selectedSeqNo);

// The same count from the lengths entered for a new file (base period first).
int WorkSlotCountFromLengths(const std::vector<int>& monthsNewestFirst);

// For a new file: the first position where the sum exceeds 11 months, at least 2.
int IncomeStatementSlotCountFromLengths(const std::vector<int>& monthsNewestFirst);

}  // namespace dorvo
