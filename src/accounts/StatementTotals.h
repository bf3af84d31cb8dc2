#pragma once
// The statutory totals of a stored statement. Whenever a statement is recomputed from its lines
// (data entry, the twelve-month statement of the review), its totals must obey these rules.
#include "data/Records.h"

namespace dorvo {

// 売上高計 to 次期繰越利益. 完成工事総利益 is kept as stored: no rule derives it.
void ApplyStatutoryTotals(IncomeStatementRow& row);
// 流動資産合計 to 負債・資本合計. 有形固定資産計 is kept as stored; land is inside tangible fixed
// assets and is never added by itself.
void ApplyStatutoryTotals(BalanceSheetRow& row);

}  // namespace dorvo
