#pragma once
// The tax linkage of a simulation with the tax link on: the simulation's computed tax replaces
// its tax line and its tax payable (or, for a refund, raises its other current assets), keeping
// the difference between booked and computed tax that the real data of the period shows.
#include <optional>
#include <string>

#include "base/AppSettings.h"
#include "dataset/PeriodRecord.h"
#include "dataset/Selection.h"

namespace dorvo {

// From the real data of the period: D = its tax line − its final tax total, E = its tax payable −
// its final tax total.
struct RealTaxDifferences {
    double D = 0;
    double E = 0;
};
RealTaxDifferences RealTaxDifferencesOf(const IncomeStatementRow& realIncome,
                                        const BalanceSheetRow& realBalance, double realFinalTaxTotal);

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

// The status line of a linked simulation, and the tax payable the linkage gives.
inline constexpr const char* kLinkedStatusText = "税->PL->BS連動しています。";
std::string PayableStatusText(const SheetLinkage& linkage);

// The final tax total of the real data of a period, computed by the sheet driver from its
// statements and its stored entries (a real data without a stored plan still has a tax).
double RealFinalTax(const PeriodRecord& real, const DatasetSelection& realSelection);

// After a simulation's statements changed: its tax sheet (the plan in force) is recomputed and,
// with the link of simulations on, the linkage is written into its base-period statements and
// their totals. Nothing for real data or with the link off (the tax line and the tax payable
// keep what was typed).
std::optional<SheetLinkage> RelinkSimulationTax(PeriodRecord& record, const DatasetSelection& selection,
                                                const PeriodRecord& real, const TaxLinkage& linkage);

}  // namespace dorvo
