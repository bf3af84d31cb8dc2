// The tax linkage of a linked simulation, and that it keeps the balance sheet balanced.
#include <gtest/gtest.h>

#include "accounts/StatementTotals.h"
#include "journal/TaxLinkageOnSheets.h"

namespace dorvo {
namespace {

// A period whose books balance: profit before tax 10,000, tax booked 1,000 of which 600 still
// payable (an interim payment of 400 made), final tax computed for the real data 1,000.
struct Books {
    IncomeStatementRow income;
    BalanceSheetRow balance;
    LinkAmounts link;
    Books() {
        income.完成工事高 = 30000;
        income.経費 = 20000;
        income.法人税住民税及び事業税 = 1000;
        balance.現貯金 = 20600;
        balance.その他流動資産 = 500;
        balance.未払法人税等 = 600;
        balance.資本金 = 11500;
        link.currentAssetBase = 500;
        Total();
    }
    void Total() {
        ApplyStatutoryTotals(income);
        balance.当期末処分利益 = income.当期未処分利益;
        ApplyStatutoryTotals(balance);
    }
    void Link(double T) {
        const auto real = RealTaxDifferencesOf(Books().income, Books().balance, 1000);
        ApplySheetLinkage(LinkTaxOnSheets(real, T, link, balance.その他流動資産), income, balance);
        Total();
    }
};

TEST(SheetTaxLinkage, TheBooksStartBalanced) {
    const Books b;
    EXPECT_DOUBLE_EQ(b.income.当期未処分利益, 9000);
    EXPECT_DOUBLE_EQ(b.balance.資産合計, 21100);
    EXPECT_DOUBLE_EQ(b.balance.負債資本合計, 21100);
}

TEST(SheetTaxLinkage, ALowerTaxLowersTheTaxLineAndThePayableAlike) {
    Books b;
    b.income.経費 += 5000;  // a simulation with 5,000 more costs: its tax falls to 400
    b.balance.現貯金 -= 5000;
    b.Link(400);
    // D = 1,000 − 1,000 = 0, E = 600 − 1,000 = −400: X = 400, Y = 0 → nothing payable.
    EXPECT_DOUBLE_EQ(b.income.法人税住民税及び事業税, 400);
    EXPECT_DOUBLE_EQ(b.balance.未払法人税等, 0);
    EXPECT_DOUBLE_EQ(b.balance.その他流動資産, 500);
    EXPECT_DOUBLE_EQ(b.balance.資産合計, b.balance.負債資本合計);
}

TEST(SheetTaxLinkage, ARefundOfTheInterimPaymentRaisesTheOtherCurrentAssets) {
    Books b;
    b.income.経費 += 12000;  // a loss: the computed tax is 0
    b.balance.現貯金 -= 12000;
    b.Link(0);
    // X = 0; Y = 0 − 400 = −400 < 0: the interim payment of 400 comes back as other current
    // assets (500 + 400) and nothing is payable.
    EXPECT_DOUBLE_EQ(b.income.法人税住民税及び事業税, 0);
    EXPECT_DOUBLE_EQ(b.balance.未払法人税等, 0);
    EXPECT_DOUBLE_EQ(b.balance.その他流動資産, 900);
    EXPECT_DOUBLE_EQ(b.balance.資産合計, b.balance.負債資本合計);
}

TEST(SheetTaxLinkage, ATaxBelowTheBookedDifferenceIsARefundKeptOffTheTaxLine) {
    Books b;
    b.link.journalTax = -300;  // a posting that took 300 off the tax
    const auto real = RealTaxDifferencesOf(b.income, b.balance, 1000);
    const auto l = LinkTaxOnSheets(real, 100, b.link, 500);
    // X = 100 + 0 − 300 = −200: the tax line shows 0 and the refund 200 joins Y = 100 − 400 + 200.
    EXPECT_DOUBLE_EQ(l.taxLine, 0);
    EXPECT_DOUBLE_EQ(l.refund, 200);
    EXPECT_DOUBLE_EQ(l.payable, -100);
    EXPECT_DOUBLE_EQ(l.unpaidTax, 0);
    EXPECT_DOUBLE_EQ(l.otherCurrentAssets, 600);
}

}  // namespace
}  // namespace dorvo
