// Y of the current scheme: the published indicators give A and Y; statements built to show the
// 57th period's indicators give them back; each indicator is held within its cap and floor.
#include <gtest/gtest.h>

#include "CurrentFixtures.h"
#include "scoring/current/CurrentY.h"

namespace dorvo::current {
namespace {

using Indicators = std::array<std::int64_t, kIndicatorCount>;

// The 57th-period notice: 0.312, 5.867, 30.155, 1.867, 136.014, 34.068, 0.462, 2.436.
const Indicators kNotice57 = {312, 5867, 30155, 1867, 136014, 34068, 462, 2436};

TEST(CurrentY, ThePublishedIndicatorsGiveA113AndY772) {
    // A = −0.4650 × 0.312 − 0.0508 × 5.867 + 0.0264 × 30.155 + 0.0277 × 1.867 + 0.0011 × 136.014
    //     + 0.0089 × 34.068 + 0.0818 × 0.462 + 0.0172 × 2.436 + 0.1906 = 1.1278… -> 1.13.
    const YFigures y = YOfIndicators(test::BuiltTables(), kNotice57);
    EXPECT_EQ(y.clamped, kNotice57) << "every indicator lies within its bounds";
    EXPECT_EQ(y.aHundredths, 113);
    EXPECT_EQ(y.Y, 772);
}

// Amounts chosen so that each indicator comes out as the notice's (thousands of yen).
YAmounts Statements57() {
    YAmounts a;
    a.売上高 = 1116300;
    a.支払利息 = 4000;
    a.受取利息配当金 = 517;       // 3,483 / 1,116,300 = 0.0031201 -> 0.312 %
    a.流動負債 = 400000;
    a.固定負債 = 145773;          // 545,773 × 12 / 1,116,300 = 5.86695 months
    a.売上総利益 = 245429;
    a.総資本平均 = (827780 + 800000) / 2.0;  // 245,429 / 813,890 = 0.3015506
    a.経常利益 = 20841;           // 0.0186697
    a.自己資本 = 282007;
    a.総資本 = 827780;            // 0.3406787
    a.固定資産 = 207337;          // 1.3601383
    a.営業キャッシュフロー = 81466;
    a.前期営業キャッシュフロー = 10934;  // (81,466 + 10,934) / 2 = 46,200 -> 0.462 億円
    a.利益剰余金 = 243600;
    return a;
}

TEST(CurrentY, StatementsOfThe57thPeriodGiveItsIndicators) {
    EXPECT_EQ(ComputeIndicators(Statements57()), kNotice57);
}

TEST(CurrentY, TheOperatingCashFlowAddsTheChangesOfTheBalances) {
    CashFlowItems now, before;
    now.経常利益 = 20841;
    now.減価償却実施額 = 4779;
    now.法人税住民税及び事業税 = 5000;
    now.貸倒引当金 = 300, before.貸倒引当金 = 100;          // +200
    now.売掛債権 = 1000, before.売掛債権 = 4000;            // −(−3000)
    now.仕入債務 = 2000, before.仕入債務 = 2500;            // −500
    now.棚卸資産 = 700, before.棚卸資産 = 200;              // −500
    now.未成工事受入金 = 60846, before.未成工事受入金 = 0;  // +60846
    EXPECT_EQ(OperatingCashFlow(now, before), 20841 + 4779 - 5000 + 200 + 3000 - 500 - 500 + 60846);
}

TEST(CurrentY, EachIndicatorIsHeldWithinItsCapAndFloor) {
    // Beyond every bound: the better side of each is its cap (X1, X2 the floor).
    const Indicators high = {6000, 20000, 70000, 6000, 400000, 70000, 16000, 120000};
    const Indicators low = {-1000, 500, 5000, -9000, -80000, -70000, -11000, -4000};
    const YFigures h = YOfIndicators(test::BuiltTables(), high);
    const YFigures l = YOfIndicators(test::BuiltTables(), low);
    EXPECT_EQ(h.clamped, (Indicators{5100, 18000, 63600, 5100, 350000, 68500, 15000, 100000}));
    EXPECT_EQ(l.clamped, (Indicators{-300, 900, 6500, -8500, -76500, -68600, -10000, -3000}));
    EXPECT_EQ(h.computed, high) << "the indicators as computed are kept";
    // The best case: −0.465 × −0.3 − 0.0508 × 0.9 + 0.0264 × 63.6 + 0.0277 × 5.1 + 0.0011 × 350
    // + 0.0089 × 68.5 + 0.0818 × 15 + 0.0172 × 100 + 0.1906 = 6.04634 -> 6.05 -> 1595.165 -> 1595.
    const Indicators best = {-300, 900, 63600, 5100, 350000, 68500, 15000, 100000};
    const YFigures b = YOfIndicators(test::BuiltTables(), best);
    EXPECT_EQ(b.aHundredths, 605);
    EXPECT_EQ(b.Y, 1595);
    // The worst: −0.465 × 5.1 − 0.0508 × 18 + 0.0264 × 6.5 − 0.0277 × 8.5 − 0.0011 × 76.5
    // − 0.0089 × 68.6 − 0.0818 × 10 − 0.0172 × 3 + 0.1906 = −4.72… -> Y 0.
    const YFigures w = YOfIndicators(test::BuiltTables(), {5100, 18000, 6500, -8500, -76500, -68600, -10000, -3000});
    EXPECT_LT(w.aHundredths, -348);
    EXPECT_EQ(w.Y, 0);
}

}  // namespace
}  // namespace dorvo::current
