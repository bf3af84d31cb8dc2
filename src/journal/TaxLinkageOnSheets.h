#pragma once
// The tax linkage of a simulation with the tax link on: the simulation's computed tax replaces
// its tax line and its tax payable (or, for a refund, raises its other current assets), keeping
// the difference between booked and computed tax that the real data of the period shows.
#include "data/PeriodRecord.h"

namespace dorvo {

// From the real data of the period: D = its tax line − its final tax total, E = its tax payable −
// its final tax total.
struct RealTaxDifferences {
    double D = 0;
    double E = 0;
};
RealTaxDifferences RealTaxDifferencesOf(const IncomeStatementRow& realIncome, const BalanceSheetRow& realBalance,
                                        double realFinalTaxTotal);

struct SheetLinkage {
    double taxLine = 0;  // X: 法人税､住民税及び事業税 of the simulation
    double refund = 0;   // R
    double payable = 0;  // Y, as the status line shows it
    double unpaidTax = 0;
    double otherCurrentAssets = 0;
};

// T is the simulation's tax (the final total of its plan in force). X = T + D + journal tax, a
// negative X is a refund R and X becomes 0; Y = T + E + R; Z = Y + journal tax payable: a
// non-negative Z is the tax payable (with what the other current assets hold above their base),
// a negative one raises the other current assets above their base and leaves no tax payable.
SheetLinkage LinkTaxOnSheets(const RealTaxDifferences& real, double T, const LinkAmounts& link,
                             double otherCurrentAssets);

// Writes the linkage into the simulation's base-period statements.
void ApplySheetLinkage(const SheetLinkage& linkage, IncomeStatementRow& income, BalanceSheetRow& balance);

}  // namespace dorvo
