// Y: the twelve-month income statement, the twelve indicators with their clamps and rounding,
// the groups, H and Y; and the business-condition input of the navigation.
#include <gtest/gtest.h>

#include "scoring/AnnualIncomeStatement.h"
#include "scoring/BusinessCondition.h"
#include "scoring/BusinessConditionInput.h"

namespace dorvo {
namespace {

// Only the kind field is set. In these tests the kind alone decides K: 法人 gives 720, and anything
// else gives 420, including 個人 padded with spaces.
CompanyInfoRow Company(const char* kind) {
    CompanyInfoRow c;
    c.法人または個人の区分 = kind;
    return c;
}

// Checks either the best or the worst figure of each of the four groups, as `best` chooses, to
// within 5e-7. That is half a unit of the six decimals the expected values carry.
void ExpectGroups(const std::array<GroupFigures, 4>& groups, const double (&expected)[4], bool best) {
    for (std::size_t g = 0; g < 4; ++g) {
        EXPECT_NEAR(best ? groups[g].best : groups[g].worst, expected[g], 5e-7) << kGroupNames[g];
    }
}

TEST(BusinessCondition, NoSalesAndNoBalanceSheetGiveEveryWorstValueAndY0) {
    const IncomeStatementRow none;
    const BalanceSheetRow empty;
    for (const char* kind : {"法人", " 個人 "}) {
        // Both periods' statements and balance sheets are empty, so every ratio falls to its worst
        // clamp.
        const auto block = ComputeBusinessCondition(none, none, empty, empty, Company(kind));
        const double worst[] = {-9.5, -13.1, -7.5, 3.4, 37.9, 4.3, -23.5, 10.8, 3.1, -76.5, 26.9, 61.5};
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(block.indicators[i].value, worst[i]) << kIndicators[i].label;
        const double groupsAtWorst[] = {-2.418534, 2.305147, -2.676508, -0.916819};
        ExpectGroups(block.groups, groupsAtWorst, false);
        // At the worst clamps, each group's value is its worst figure itself.
        for (std::size_t g = 0; g < 4; ++g)
            EXPECT_DOUBLE_EQ(block.groups[g].value, block.groups[g].worst);
        EXPECT_NEAR(block.H, -4.44203, 5e-6);
        // With H rounded to −4.44, 215.3 × −4.44 + 720 is about −235.9, and lower still for K 420.
        // Either is raised to 0.
        EXPECT_EQ(block.Y, 0) << kind;
        EXPECT_EQ(block.K, std::string(kind) == "法人" ? 720 : 420);
    }
}

// Sales 1000 without costs, equity 1000 without debt, fixed assets of 1: every indicator at or
// beyond its best bound.
TEST(BusinessCondition, EveryIndicatorAtItsBestGives1430Or1130) {
    IncomeStatementRow t;
    t.完成工事高 = 1000;
    t.売上高計 = 1000;
    t.営業利益 = 1000;
    t.経常利益 = 1000;
    t.当期利益 = 1000;
    BalanceSheetRow b1, b2;
    b1.資本合計 = 1000;
    b1.支払手形 = 1000;  // working capital −1000 per month of 83.3 sales: −12, clamped to −1.6
    b1.固定資産合計 = 1;
    b2.資本合計 = 1000;
    b2.固定資産合計 = 1;
    // The same statement serves as both the twelve-month and the base period. b2 differs from b1
    // only in carrying no bills payable.
    const auto corporation = ComputeBusinessCondition(t, t, b1, b2, Company("法人"));
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(corporation.indicators[i].value, kIndicators[i].best) << kIndicators[i].label;
    }
    const double groupsAtBest[] = {1.189172, -1.429566, 1.097166, 2.369652};
    ExpectGroups(corporation.groups, groupsAtBest, true);
    EXPECT_NEAR(corporation.H, 3.29688, 5e-6);
    EXPECT_EQ(corporation.Y, 1430) << "215.3 × 3.30 + 720 = 1430.49";
    EXPECT_EQ(corporation.yBest, 1430) << "215.3 × 3.29688 + 720 = 1429.82";
    // The indicators stay the same and only K drops from 720 to 420, so Y and yBest both fall by
    // 300.
    const auto soleProprietor = ComputeBusinessCondition(t, t, b1, b2, Company("個人"));
    EXPECT_EQ(soleProprietor.Y, 1130);
    EXPECT_EQ(soleProprietor.yBest, 1130);
}

// Y is 215.3 × H + K, with H first rounded to two decimals. ±0.125 and the 1796.5 of H 5 sit
// exactly on a half, so these cases show which way each rounding goes.
TEST(BusinessCondition, HIsRoundedToTwoDecimalsAwayFromZeroAndYToWholePoints) {
    EXPECT_EQ(YOfH(-0.125, 720), 692) << "H −0.13: 720 − 27.989";
    EXPECT_EQ(YOfH(0.125, 720), 748) << "H 0.13: 720 + 27.989";
    EXPECT_EQ(YOfH(5, 720), 1797) << "1796.5 shows as 1797";
    EXPECT_EQ(YOfH(-5, 720), 0) << "−356.5 is raised to 0";
    EXPECT_EQ(YOfH(0, 420), 420);
}

// The sample company's base period 48 (twelve months): the statements as loaded.
struct Period48 {
    IncomeStatementRow p;
    BalanceSheetRow b1, b2;
    // Several fields are set per statement by joining the assignments with commas.
    Period48() {
        p.完成工事高 = 1004000, p.兼業売上高 = 12000, p.売上高計 = 1016000, p.材料費 = 220880,
        p.労務費 = 120480;
        p.うち労務外注費 = 40160, p.外注費 = 381520, p.経費 = 140560, p.兼業売上原価 = 8400;
        p.販売費及び一般管理費 = 86360, p.受取利息配当金 = 800, p.その他の営業外収益 = 1500;
        p.支払利息割引料 = 6200, p.その他の営業外費用 = 900, p.特別利益 = 300, p.特別損失 = 1200;
        p.法人税住民税及び事業税 = 21361, p.配当金 = 3000, p.役員賞与 = 2000, p.兼業商品仕入高 = 5040;
        p.兼業外注加工費 = 840, p.兼業材料費 = 2520, p.当期減価償却 = 9500, p.受取手形割引高 = 4000;
        p.引当金増加額 = 200;
        b1.資本合計 = 182339, b1.負債合計 = 516576, b1.受取手形 = 30120, b1.完成工事未収入金 = 160640;
        b1.売掛金 = 10040, b1.未完工事支出金 = 50200, b1.支払手形 = 40160, b1.工事未払金 = 120480;
        b1.買掛金 = 5020, b1.未完工事受入金 = 45180, b1.短期借入金 = 120000, b1.長期借入金 = 150000;
        b1.固定資産合計 = 218900, b1.固定負債合計 = 164900;
        b2.資本合計 = 177252, b2.負債合計 = 505188, b2.固定資産合計 = 218900;
    }
};

TEST(BusinessCondition, IndicatorsOfARealStatement) {
    const Period48 s;
    IncomeStatementRow t, difference;
    // With twelve months in the base period the previous row adds nothing, so t carries the items
    // of s.p with its subtotals recomputed.
    AnnualiseIncomeStatement({s.p, IncomeStatementRow{}}, {12, 12}, t, difference);
    const auto block = ComputeBusinessCondition(t, s.p, s.b1, s.b2, Company("法人"));
    // Worked by hand: for instance y4 = (200800 + 50200 − 40160 − 120480 − 5020 − 45180) ÷ (1016000 ÷ 12)
    // = 0.47433, y11 = (177339 + 164900) ÷ 218900 × 100 = 156.34491.
    const double expected[] = {5.689,  7.674, 3.488, 0.474,  19.304,  2.372,
                               25.373, 3.236, 0.531, 81.014, 156.345, 166.761};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(block.indicators[i].value, expected[i]) << kIndicators[i].label;
    EXPECT_EQ(block.cashFlow, 35439);  // 30739 + 0 + 9500 + 200 − 3000 − 2000
    EXPECT_EQ(block.valueAdded, 365040);
    EXPECT_NEAR(block.H, 0.325908, 5e-7);
    EXPECT_EQ(block.Y, 791) << "215.3 × 0.33 + 720 = 791.049";
}

TEST(BusinessCondition, ClampsRoundsAndTheRulesWithoutFixedAssets) {
    IncomeStatementRow t;
    t.売上高計 = 1000000;
    t.営業利益 = 50005;  // 5.0005 % → 5.001
    BalanceSheetRow b1;
    b1.資本合計 = 100;
    b1.負債合計 = 900;
    b1.未完工事受入金 = 5000;  // advances beyond the work in progress: y5 negative → 0
    // The second balance sheet is empty and b1 has no fixed assets either, so indicators 9, 10 and
    // 11 follow the rules for that case.
    const auto positive = ComputeBusinessCondition(t, t, b1, BalanceSheetRow{}, Company("法人"));
    EXPECT_EQ(positive.indicators[0].value, 5.001);
    EXPECT_EQ(positive.indicators[4].value, 0);
    EXPECT_EQ(positive.indicators[9].value, 529.3) << "positive equity, no fixed assets";
    EXPECT_EQ(positive.indicators[10].value, 754.5);
    EXPECT_EQ(positive.indicators[11].value, 1430.6) << "value added with no fixed assets in either period";

    // Only the sign of equity changes. Indicators 9 and 10 then take the worst values −76.5 and
    // 26.9 seen in the empty case.
    b1.資本合計 = -100;
    const auto negative = ComputeBusinessCondition(t, t, b1, BalanceSheetRow{}, Company("法人"));
    EXPECT_EQ(negative.indicators[9].value, -76.5) << "negative equity, no fixed assets";
    EXPECT_EQ(negative.indicators[10].value, 26.9);
}

TEST(TwelveMonthStatement, ConvertsEveryItemToTheTwelveMonthsEndingWithTheBasePeriod) {
    IncomeStatementRow base, previous;
    base.key.ﾀｲﾄﾙ = "実データ";
    base.完成工事高 = 100, base.兼業売上高 = 10, base.材料費 = 40, base.売上高計 = 999;
    previous.完成工事高 = 300, previous.兼業売上高 = 30, previous.材料費 = 80;
    IncomeStatementRow t, difference;

    // Six base months plus half of the twelve previous ones gives 100 + 300 × 6 ÷ 12 = 250.
    // Materials are 40 + 40 = 80, so gross profit is 275 − 80 = 195. The difference is t minus the
    // base: 250 − 100 = 150.
    AnnualiseIncomeStatement({base, previous}, {6, 12}, t, difference);
    EXPECT_EQ(t.完成工事高, 250) << "the base period and half of the previous one";
    EXPECT_EQ(t.兼業売上高, 25);
    EXPECT_EQ(t.売上高計, 275) << "the subtotals are recomputed";
    EXPECT_EQ(t.売上総利益合計, 195);
    EXPECT_EQ(difference.完成工事高, 150);
    EXPECT_EQ(t.key.ﾀｲﾄﾙ, "実データ");

    AnnualiseIncomeStatement({base, previous}, {12, 12}, t, difference);
    EXPECT_EQ(t.完成工事高, 100);
    EXPECT_EQ(t.売上高計, 110);
    EXPECT_EQ(difference.完成工事高, 0);

    AnnualiseIncomeStatement({base, previous}, {0, 0}, t, difference);
    EXPECT_EQ(t.完成工事高, 100) << "0 months count as 12";

    AnnualiseIncomeStatement({base, previous}, {18, 12}, t, difference);
    EXPECT_NEAR(t.完成工事高, 66.666667, 1e-6) << "twelve of the eighteen months";

    // 6 + 3 months fall short of twelve, so every item is 0 and the difference is 0 − 100.
    AnnualiseIncomeStatement({base, previous}, {6, 3}, t, difference);
    EXPECT_EQ(t.完成工事高, 0) << "nine months do not cover a year";
    EXPECT_EQ(t.売上高計, 0);
    EXPECT_EQ(difference.完成工事高, -100);
}

// Powers of two and distinct round numbers let each aggregate's sum show which items it takes. For
// example, 売上原価 63 = 1 + 2 + 4 + 8 + 16 + 32, and 利子負債 15000 = 1000 + 2000 + 4000 + 8000.
TEST(BusinessConditionInput, DerivesTheAggregatesOfTheNavigation) {
    Class経営状況 k;
    k.p兼業商品仕入高(1), k.p兼業外注加工費(2), k.p兼業材料費(4), k.p材料費(8), k.p労務費(16), k.p外注費(32);
    k.p受取手形(100), k.p完成工事未収入金(200), k.p売掛金(400);
    k.p支払手形(10), k.p工事未払金(20), k.p買掛金(40);
    k.p短期借入金(1000), k.p長期借入金(2000), k.p社債(4000), k.p受取手形割引高(8000);
    k.p支払利息割引料(70), k.p受取利息配当金(20);
    k.p未成工事支出金(500), k.p未成工事受入金(300);
    k.p資本合計(9000), k.p配当金(100), k.p役員賞与(50), k.p負債合計(6000);
    // The aggregates are read only after CalAction has derived them from the values set above.
    k.CalAction();
    EXPECT_EQ(k.p売上原価(), 63);
    EXPECT_EQ(k.p受取勘定(), 700);
    EXPECT_EQ(k.p支払勘定(), 70);
    EXPECT_EQ(k.p利子負債(), 15000);
    // Interest paid less interest received: 70 − 20.
    EXPECT_EQ(k.p支払利息(), 50);
    // Work in progress less advances received: 500 − 300.
    EXPECT_EQ(k.p立替工事(), 200);
    // Equity less dividend and directors' bonus: 9000 − 100 − 50.
    EXPECT_EQ(k.p自己資本(), 8850);
    EXPECT_EQ(k.p総資本(), 15000);
    EXPECT_EQ(k.p未成工事支出金(), 500);
}

}  // namespace
}  // namespace dorvo
