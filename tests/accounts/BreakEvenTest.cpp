// The break-even analysis: cost items, the coupled lists, the figures and the chart scale.
#include <gtest/gtest.h>

#include "accounts/BreakEven.h"
#include "accounts/StatementTotals.h"

namespace dorvo {
namespace {

// Runs the break-even analysis from start to finish. An income statement, completed by
// ApplyStatutoryTotals, is reduced by CostItemBalances to ten cost-item balances. CostSplit
// spreads those over a fixed and a variable list, where the multipliers of an item's two rows add
// up to 100. ComputeBreakEven turns the two list sums and the statement into seventeen figures
// that PrintedText formats. BreakEvenChartScale picks the chart's step and axis from sales alone.
IncomeStatementRow OwnStatement() {
    IncomeStatementRow is;
    is.完成工事高 = 15000;
    is.材料費 = 1000;
    is.労務費 = 2000;
    is.うち労務外注費 = 500;
    is.外注費 = 3000;
    is.兼業売上原価 = 400;
    is.経費 = 1500;
    is.当期減価償却 = 300;
    is.販売費及び一般管理費 = 2500;
    is.交際費 = 200;
    is.受取利息配当金 = 50;
    is.その他の営業外収益 = 30;
    is.支払利息割引料 = 120;
    is.その他の営業外費用 = 40;
    // ComputeBreakEven reads totals such as 売上高計 and 営業利益 (the next test sets them directly), so
    // they are filled here.
    ApplyStatutoryTotals(is);
    return is;
}

TEST(BreakEven, AnOwnStatementWorkedByHandThroughTheTenItemsAndTheDefaultSplit) {
    const auto is = OwnStatement();
    const auto balances = CostItemBalances(is, IncomeStatementRow{});
    // 材料費, 労務費 less subcontracted labour, subcontracted labour, 外注費, 兼業売上原価, 経費 less
    // depreciation, selling less entertainment, depreciation, 120 + 40 − 30 − 50 (other
    // non-operating income lowers the financing cost), entertainment.
    const std::array<double, kCostItems> expected = {1000, 1500, 500, 3000, 400, 1200, 2300, 300, 80, 200};
    EXPECT_EQ(balances, expected);

    // The default split puts 経費 at 80 % fixed and 20 % variable and each other item wholly on one
    // side.
    const CostSplit split(balances);
    // Fixed: 1,500 + 1,200 × 80 % + 2,300 + 300 + 200 + 80 = 5,340.
    // Variable: 1,000 + 500 + 3,000 + 1,200 × 20 % + 400 = 5,140.
    EXPECT_DOUBLE_EQ(split.Sum(CostList::Fixed), 5340);
    EXPECT_DOUBLE_EQ(split.Sum(CostList::Variable), 5140);

    const auto f = ComputeBreakEven(is, 5340, 5140);
    // Sales 15,000; cost of sales 7,900; operating profit 4,600; ordinary profit 4,520. Financing
    // cost 120 + 40 − 30 = 130; total costs 7,900 + 2,500 + 130 − 50 = 10,480, and 15,000 − 10,480
    // = 4,520 as 4,600 + 50 − 130 is. Break-even 5,340 × 15,000 ÷ 9,860 = 8,123.73 (54.16 %).
    const char* printed[kBreakEvenFigures] = {"15,000", "4,600", "50", "130", "4,520", "30.13 %", "10,480",
                                              "5,340", "35.60 %", "5,140", "34.27 %", "9,860", "65.73 %",
                                              "8,124", "54.16 %", "45.84 %", "2.14"};
    for (int i = 0; i < kBreakEvenFigures; ++i) EXPECT_EQ(PrintedText(f[static_cast<std::size_t>(i)]), printed[i]) << f[i].caption;
    // Sales less total costs equals ordinary profit: 15,000 − 10,480 = 4,520.
    EXPECT_DOUBLE_EQ(*f[0].value - *f[6].value, *f[4].value);
    // Operating profit plus financial income less financing cost gives the same figure: 4,600 + 50
    // − 130.
    EXPECT_DOUBLE_EQ(*f[1].value + *f[2].value - *f[3].value, *f[4].value);
    EXPECT_EQ(std::string(f[16].caption), "DOL倍");
}

TEST(BreakEven, TheTextbookCaseAndWhatCannotBeComputed) {
    IncomeStatementRow is;
    is.売上高計 = 1000;
    is.営業利益 = 100;
    const auto f = ComputeBreakEven(is, 300, 600);
    // Contribution is sales less variable costs, 1,000 − 600 = 400. Break-even sales are fixed
    // costs over the contribution ratio, 300 ÷ 0.4 = 750, leaving a 25 % safety margin. Leverage
    // is contribution over operating profit, 400 ÷ 100 = 4.
    EXPECT_EQ(*f[11].value, 400);
    EXPECT_EQ(PrintedText(f[12]), "40.00 %");
    EXPECT_DOUBLE_EQ(*f[13].value, 750);
    EXPECT_EQ(PrintedText(f[14]), "75.00 %");
    EXPECT_EQ(PrintedText(f[15]), "25.00 %");
    EXPECT_EQ(PrintedText(f[16]), "4.00");

    is.営業利益 = 0;
    const auto g = ComputeBreakEven(is, 300, 1000);  // variable costs take all the sales
    // With a contribution of 0, the break-even sales, their ratio, the safety margin and the
    // leverage have no value.
    for (int i : {13, 14, 15, 16}) {
        EXPECT_FALSE(g[static_cast<std::size_t>(i)].value) << g[i].caption;
        EXPECT_EQ(PrintedText(g[static_cast<std::size_t>(i)]), "―");
    }
    IncomeStatementRow none;
    // An all-zero statement must still give 0 for every percentage that has a value.
    for (const auto& x : ComputeBreakEven(none, 0, 0)) {
        if (x.kind == FigureKind::Percent && x.value) EXPECT_EQ(*x.value, 0) << x.caption;
    }
}

TEST(BreakEven, TheListsAreCoupledByTheirMultipliers) {
    CostSplit split(CostItemBalances(OwnStatement(), IncomeStatementRow{}));
    const auto& fixed = split.List(CostList::Fixed);
    const auto& variable = split.List(CostList::Variable);
    // Setting one side's multiplier sets the partner row on the other side to the rest of 100.
    split.SetMultiplier(CostList::Fixed, 1, 70);  // 経費
    EXPECT_EQ(variable[3].label, "経費");
    EXPECT_EQ(variable[3].multiplier, 30);

    const auto before = fixed;
    // An item with no partner row gets one added on the fixed side, at row 6 with 10 % and the
    // item's balance; the existing rows keep their multipliers.
    split.SetMultiplier(CostList::Variable, 0, 90);  // 材料費, not in the fixed list
    EXPECT_EQ(fixed[6].label, "材料費");
    EXPECT_EQ(fixed[6].multiplier, 10);
    EXPECT_EQ(fixed[6].balance, 1000);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fixed[i].multiplier, before[i].multiplier) << i;

    // Clearing a label hands its whole share back to the partner row, so 経費 becomes 100 % fixed.
    EXPECT_TRUE(split.Choose(CostList::Variable, 3, ""));  // clearing 経費 from the variable list
    EXPECT_TRUE(variable[3].label.empty());
    EXPECT_EQ(fixed[1].multiplier, 100);
    EXPECT_EQ(fixed[6].multiplier, 10);  // 材料費 still has its partner

    // A label already on another row of the same list is refused, and the target row stays empty.
    EXPECT_FALSE(split.Choose(CostList::Variable, 7, "外注費"));  // already on row 2
    EXPECT_TRUE(variable[7].label.empty());
    EXPECT_TRUE(split.Choose(CostList::Variable, 7, "交際費"));
    EXPECT_EQ(variable[7].balance, 200);
}

TEST(BreakEven, TheChartStepIsRoundedHalfUpToOneDigitInDecimal) {
    struct Case {
        double sales, step, axisMax;
    };
    // In each case the axis runs to eight steps and exceeds sales counted in units of 100,000:
    // 1,200,000 is 12 units, with step 2 and axis 16.
    for (const Case c : {Case{1200000, 2, 16}, Case{10000000, 20, 160}, Case{2400, 0.005, 0.04},
                         Case{5333333.333333333, 10, 80}}) {
        const auto scale = BreakEvenChartScale(c.sales);
        ASSERT_TRUE(scale) << c.sales;
        EXPECT_DOUBLE_EQ(scale->step, c.step) << c.sales;
        EXPECT_DOUBLE_EQ(scale->axisMax, c.axisMax) << c.sales;
        EXPECT_GT(scale->axisMax, c.sales / 100000) << c.sales;
    }
    // Zero or negative sales give no scale.
    EXPECT_FALSE(BreakEvenChartScale(0));
    EXPECT_FALSE(BreakEvenChartScale(-5));
}

}  // namespace
}  // namespace dorvo
