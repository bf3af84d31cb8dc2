// The statutory totals of stored statements.
#include <gtest/gtest.h>

#include "StatementFixtures.h"
#include "accounts/StatementTotals.h"

namespace dorvo {
namespace {

TEST(StatementTotals, IncomeStatementTotalsFollowTheStatutoryRules) {
    auto row = testing::SampleIncomeStatement();
    row.完成工事総利益 = 12345;
    ApplyStatutoryTotals(row);
    EXPECT_EQ(row.売上高計, 120000);
    EXPECT_EQ(row.売上原価計,
              91000);  // 30,000 + 15,000 + 25,000 + 9,000 + 12,000; subcontracted labour is inside
    EXPECT_EQ(row.売上総利益合計, 29000);
    EXPECT_EQ(row.営業利益, 11000);  // less 18,000 selling and administration
    EXPECT_EQ(row.経常利益, 10300);
    EXPECT_EQ(row.税引前当期利益, 11500);
    EXPECT_EQ(row.当期利益, 8700);
    EXPECT_EQ(row.当期未処分利益, 13160);
    EXPECT_EQ(row.次期繰越利益, 9760);  // 13,160 − 1,000 − 600 − 100 − 2,000 + 300
    EXPECT_EQ(row.完成工事総利益, 12345);
}

TEST(StatementTotals, BalanceSheetTotalsAddTheDeductionRowsAndLeaveLandInside) {
    auto row = testing::SampleBalanceSheet();
    const auto expected = row;  // the sample's totals were worked out by hand
    row.流動資産合計 = row.固定資産合計 = row.資産合計 = 0;
    row.流動負債合計 = row.固定負債合計 = row.負債合計 = row.資本合計 = row.負債資本合計 = 0;
    row.有形固定資産計 = 39999;
    ApplyStatutoryTotals(row);
    EXPECT_EQ(row.流動資産合計, 103200);
    EXPECT_EQ(row.固定資産合計, 46900);
    EXPECT_EQ(row.資産合計, 150700);
    EXPECT_EQ(row.流動負債合計, 51500);
    EXPECT_EQ(row.固定負債合計, 22500);
    EXPECT_EQ(row.負債合計, 74000);
    EXPECT_EQ(row.資本合計, 76700);
    EXPECT_EQ(row.負債資本合計, expected.負債資本合計);
    EXPECT_EQ(row.有形固定資産計, 39999);  // stored, never recomputed
}

TEST(StatementTotals, EachPeriodBringsForwardWhatTheOneBeforeCarriedForwardAndTheSheetTakesIt) {
    // Three periods of the sample, slot 1 first; only the oldest keeps its own 前期繰越利益 (5,000).
    std::vector<IncomeStatementRow> rows(3, testing::SampleIncomeStatement());
    rows[0].前期繰越利益 = rows[1].前期繰越利益 = 0;
    ApplyIncomeCascade(rows);
    EXPECT_EQ(rows[2].次期繰越利益, 9760);
    // 8,700 + 9,760 − 100 − 400 − 40 = 17,920; less the appropriation of 3,400 → 14,520.
    EXPECT_EQ(rows[1].前期繰越利益, 9760);
    EXPECT_EQ(rows[1].当期未処分利益, 17920);
    EXPECT_EQ(rows[1].次期繰越利益, 14520);
    EXPECT_EQ(rows[0].当期未処分利益, 22680);  // 8,700 + 14,520 − 540
    EXPECT_EQ(rows[0].次期繰越利益, 19280);

    auto balance = testing::SampleBalanceSheet();
    const double equity = balance.資本合計 - balance.当期末処分利益;
    TakeUnappropriatedProfit(rows[0], balance);
    EXPECT_EQ(balance.当期末処分利益, 22680);
    EXPECT_EQ(balance.資本合計, equity + 22680);
}

}  // namespace
}  // namespace dorvo
