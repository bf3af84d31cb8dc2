#pragma once
// Posting the lines of an approved slip into a simulation's stored statements: the income
// statement of the period (and, for the appropriation paid out in it, that of the period before),
// the balance sheet, and the dataset's link amounts; then the statutory totals and the cascade
// between them.
#include <string_view>

#include "dataset/PeriodRecord.h"
#include "journal/AccountRules.h"

namespace dorvo {

struct StoredStatements {
    IncomeStatementRow& current;   // slot 1
    IncomeStatementRow& previous;  // slot 2: the appropriation paid out in this period
    BalanceSheetRow& balance;      // slot 1
    LinkAmounts& link;
};

// One side of one line: the income-statement posting and the balance-sheet posting, each by the
// sign its statement's rule gives (a label a statement does not know changes nothing there).
// `ofWhich` is the sub-item's part of the amount, posted with the parent's sign. With
// `fromNavigation` a posting to the tax line lowers the journal tax on either side.
void PostSlipLine(StoredStatements& s, std::string_view label, Side side, double amount, double ofWhich = 0,
                  bool fromNavigation = false);

// The statutory totals of the three statements and the cascade: the previous period's 次期繰越利益
// is this period's 前期繰越利益, and 当期未処分利益 of the income statement is the balance sheet's.
void RecomputeStoredStatements(StoredStatements& s);

}  // namespace dorvo
