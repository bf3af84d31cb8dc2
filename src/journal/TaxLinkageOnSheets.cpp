/*
 * Writes a simulation's computed tax into its base-period statements. RelinkSimulationTax rebuilds
 * the simulation's tax sheet. It then measures, on the real data, how far the booked tax line and
 * tax payable stand from the real final tax. It passes those differences, with the simulation's
 * final tax, to LinkTaxOnSheets, writes the result with ApplySheetLinkage and recomputes the
 * stored totals.
 */
#include "journal/TaxLinkageOnSheets.h"

#include "accounts/TaxSheet.h"
#include "accounts/BalanceCheck.h"
#include "journal/StatementPosting.h"

namespace dorvo {

RealTaxDifferences RealTaxDifferencesOf(const IncomeStatementRow& realIncome, const BalanceSheetRow& realBalance,
                                        double realFinalTaxTotal) {
    return {realIncome.法人税住民税及び事業税 - realFinalTaxTotal, realBalance.未払法人税等 - realFinalTaxTotal};
}

SheetLinkage LinkTaxOnSheets(const RealTaxDifferences& real, double T, const LinkAmounts& link,
                             double otherCurrentAssets) {
    SheetLinkage out;
    double X = T + real.D + link.journalTax;
    // Example: T = 400, D = 50 and journal tax −600 give X = −150, so the refund is 150 and the
    // tax line is 0.
    if (X < 0) {
        out.refund = -X;
        X = 0;
    }
    out.taxLine = X;
    // The refund is added back, so it does not lower the payable: with the numbers above, Y = 400
    // − 150 + 150 = 400.
    out.payable = T + real.E + out.refund;
    const double Z = out.payable + link.journalUnpaidTax;
    if (Z >= 0) {
        out.unpaidTax = (otherCurrentAssets - link.currentAssetBase) + Z;
        out.otherCurrentAssets = otherCurrentAssets;
    } else {
        out.otherCurrentAssets = link.currentAssetBase - Z;
        out.unpaidTax = 0;
    }
    return out;
}

void ApplySheetLinkage(const SheetLinkage& linkage, IncomeStatementRow& income, BalanceSheetRow& balance) {
    income.法人税住民税及び事業税 = linkage.taxLine;
    balance.未払法人税等 = linkage.unpaidTax;
    balance.その他流動資産 = linkage.otherCurrentAssets;
}

std::string PayableStatusText(const SheetLinkage& linkage) {
    return "税額計算連動(未払法人税)　= " + BalanceAmountText(linkage.payable);
}

double RealFinalTax(const PeriodRecord& real, const DatasetSelection& realSelection) {
    // RebuildTaxSheet takes the record by non-const reference, so working on a copy keeps the
    // caller's real data as it was.
    PeriodRecord copy = real;
    return RebuildTaxSheet(copy, realSelection, TaxSheetVariant::RealData).inForce.plan.main.最終合計税額;
}

std::optional<SheetLinkage> RelinkSimulationTax(PeriodRecord& record, const DatasetSelection& selection,
                                                const PeriodRecord& real, const TaxLinkage& linkage) {
    if (!selection.IsSimulation()) return std::nullopt;
    // The tax sheet is rebuilt before the link check, so it is recomputed even when the link is
    // off.
    const TaxSheetView tax = RebuildTaxSheet(record, selection, VariantInForce(true, linkage));
    if (linkage.simulationLinked == 0) return std::nullopt;
    const auto differences =
        RealTaxDifferencesOf(real.income.at(0), real.balance.at(0), RealFinalTax(real, selection.RealData()));
    const SheetLinkage linked =
        LinkTaxOnSheets(differences, tax.inForce.plan.main.最終合計税額, record.link, record.balance.at(0).その他流動資産);
    ApplySheetLinkage(linked, record.income.at(0), record.balance.at(0));
    StoredStatements statements{record.income.at(0), record.income.at(1), record.balance.at(0), record.link};
    RecomputeStoredStatements(statements);
    return linked;
}

}  // namespace dorvo
