#pragma once
// The twelve-month income statement: every item converted to the twelve months that end with
// the base period, so that a short or long base period does not distort the ratios of Y.
#include <cstdint>
#include <vector>

#include "storage/Records.h"

namespace dorvo {

// From the income-statement slots (base period first) and the period lengths of the
// work-type slots (0 counts as 12): the twelve-month statement with its subtotals recomputed,
// and the difference statement (twelve-month amount minus the base period's, item by item).
// Items of a statement whose slots cover fewer than twelve months are 0.
void AnnualiseIncomeStatement(const std::vector<IncomeStatementRow>& slots,
                              const std::vector<std::int16_t>& months, IncomeStatementRow& twelveMonth,
                              IncomeStatementRow& difference);

}  // namespace dorvo
