#pragma once
// The statutory totals of a stored statement. Whenever a statement is recomputed from its lines
// (data entry, the twelve-month statement of the review), its totals must obey these rules.
#include <vector>

#include "storage/Records.h"

namespace dorvo {

// 売上高計 to 次期繰越利益. 完成工事総利益 is kept as stored: no rule derives it.
void ApplyStatutoryTotals(IncomeStatementRow& row);
// 流動資産合計 to 負債・資本合計. 有形固定資産計 is kept as stored; land is inside tangible fixed
// assets and is never added by itself.
void ApplyStatutoryTotals(BalanceSheetRow& row);

// The cascade between periods: `current` brings forward (前期繰越利益) what the period before
// carried forward (次期繰越利益), then takes its totals.
void CarryProfitForward(const IncomeStatementRow& previous, IncomeStatementRow& current);
// The income statements of a company, slot 1 (the latest period) first: totals from the oldest
// period on, each period bringing forward what the one before carried forward.
void ApplyIncomeCascade(std::vector<IncomeStatementRow>& rows);
// The balance sheet's 当期未処分利益 is the income statement's, then the sheet's totals.
void TakeUnappropriatedProfit(const IncomeStatementRow& income, BalanceSheetRow& balance);
// The statements as the data-entry sheets show them once a dataset is open: the income
// statements' cascade and every balance sheet's totals.
void ApplySheetTotals(std::vector<IncomeStatementRow>& incomes, std::vector<BalanceSheetRow>& balances);

}  // namespace dorvo
