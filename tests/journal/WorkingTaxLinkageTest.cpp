// The tax linkage on working statements: the journal window's working copy and the navigation.
#include <gtest/gtest.h>

#include "journal/WorkingTaxLinkage.h"

namespace dorvo {
namespace {

TEST(WorkingTaxLinkage, TheWorkingCopyMovesTheTaxByTheChangeOfTheComputedTaxOnly) {
    // Base period: profit 10,000, capital 10,000, no entertainment, 12 months.
    // Corporation tax 8,000 × 0.22 + 2,000 × 0.3 = 2,360; inhabitant 2,360 × 0.173 = 408.28 → 408;
    // enterprise 200 + 292 + 2,000 × 0.096 = 684; B0 = 3,452. A profit of 0 bears no tax: B = 0.
    IncomeStatementRow row;
    row.完成工事高 = 10000;
    BalanceSheetRow sheet;
    sheet.資本金 = 10000;
    WorkingCopyTax tax;
    tax.base.preTaxProfit = 10000;
    tax.base.capital = 10000;
    tax.realTax = 5000;
    tax.realOtherCurrentLiabilities = 6000;
    tax.link.journalTax = 100;
    tax.link.journalOtherCurrentLiabilities = 50;

    auto income = 損益計算書::LoadIncomeStatement(row);
    auto balance = 貸借対照表::LoadBalanceSheet(sheet, 0);
    LinkTaxOnWorkingCopy(income, balance, tax);
    EXPECT_DOUBLE_EQ(income.p法人税住民税及び事業税(), 5100);  // B = B0: the real tax and the journal's
    EXPECT_DOUBLE_EQ(balance.pその他流動負債(), 6050);         // 3,452 + (6,000 − 3,452) + 50

    double shown = 0;
    ASSERT_EQ(income.PLKamokuAdd("完成工事高...", 10000, -1, shown), 0);
    ASSERT_EQ(balance.BsKamokuAdd("その他流動負債", 30, 1, shown), 0);
    LinkTaxOnWorkingCopy(income, balance, tax);
    EXPECT_DOUBLE_EQ(income.p税引前当期利益(), 0);
    EXPECT_DOUBLE_EQ(income.p法人税住民税及び事業税(), 1648);  // 0 + 5,000 + 100 − 3,452
    // 0 + (6,000 − 3,452) + 50, and the working copy's own posting of 30 once.
    EXPECT_DOUBLE_EQ(balance.pその他流動負債(), 2628);
    EXPECT_DOUBLE_EQ(balance.p当期末処分利益(), income.p当期未処分利益());
}

}  // namespace
}  // namespace dorvo
