#include "journal/TaxLinkageOnSheets.h"

namespace dorvo {

RealTaxDifferences RealTaxDifferencesOf(const IncomeStatementRow& realIncome, const BalanceSheetRow& realBalance,
                                        double realFinalTaxTotal) {
    return {realIncome.法人税住民税及び事業税 - realFinalTaxTotal, realBalance.未払法人税等 - realFinalTaxTotal};
}

SheetLinkage LinkTaxOnSheets(const RealTaxDifferences& real, double T, const LinkAmounts& link,
                             double otherCurrentAssets) {
    SheetLinkage out;
    double X = T + real.D + link.journalTax;
    if (X < 0) {
        out.refund = -X;
        X = 0;
    }
    out.taxLine = X;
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

}  // namespace dorvo
