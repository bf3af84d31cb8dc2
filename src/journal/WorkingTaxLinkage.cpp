/*
 * Recomputes tax from the working copy's own figures and books only its change from the base
 * period's tax. It then reruns the income statement before the balance sheet, so the sheet takes
 * the updated unappropriated profit.
 */
#include "journal/WorkingTaxLinkage.h"

#include <algorithm>

namespace dorvo {

void LinkTaxOnWorkingCopy(損益計算書& income, 貸借対照表& balance, const WorkingCopyTax& tax) {
    const double B0 = SimulationTaxTotal(tax.base, tax.plan);
    income.PLAcctionEx();  // the profit as the postings left it
    TaxInputs working = tax.base;
    working.preTaxProfit = income.p税引前当期利益();
    working.capital = balance.p資本金();
    working.capitalReserve = balance.p資本準備金() + balance.p自己株式();
    working.entertainment = income.p交際費();
    const double B = SimulationTaxTotal(working, tax.plan);

    // Example: B0 800, B 900, real tax 850 and journal tax 0 give a tax line of 950.
    income.p法人税住民税及び事業税(B + tax.realTax + tax.link.journalTax - B0);
    income.PLAcction();
    balance.p当期末処分利益(income.p当期未処分利益());
    balance.pその他流動負債(B + (tax.realOtherCurrentLiabilities - B0) + tax.link.journalOtherCurrentLiabilities);
    balance.BsAcction();
}

}  // namespace dorvo
