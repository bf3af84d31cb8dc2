#pragma once
// Sample statements shared by the statement-model tests, and probes that read every amount a
// working statement exposes, so that a test can tell which members a step moved.
#include <map>
#include <string>
#include <vector>

#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "storage/Records.h"

namespace dorvo::testing {

// A base-period income statement. Every amount differs, so a posting or a formula that takes the
// wrong line shows.
IncomeStatementRow SampleIncomeStatement();
// The period before: only its appropriation matters to the analysis build.
IncomeStatementRow SamplePreviousIncomeStatement();
// A balance sheet that balances at 150,700 (other current assets before the tax linkage = the
// line itself, 2,500).
BalanceSheetRow SampleBalanceSheet();
// The working balance sheet of a row, with the row's own link base of other current assets.
貸借対照表 LoadSheet(const BalanceSheetRow& row);

using Amounts = std::map<std::string, double>;
// Every amount the income statement shows, by accessor name (外注費 and 内部原価労務費 through
// their lookups, having no read accessor).
Amounts Snapshot(const 損益計算書& s);
// Every amount the balance sheet shows, by accessor name.
Amounts Snapshot(const 貸借対照表& s);

// An expected move of one amount.
struct Move {
    const char* name;
    double delta;
};
// after − before for every amount, checked against the expected moves (0 for the rest).
void ExpectMoves(const Amounts& before, const Amounts& after, const std::vector<Move>& moves,
                 const std::string& context);

}  // namespace dorvo::testing
