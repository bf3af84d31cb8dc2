// Each score and rounding step of the current scheme against the two published result notices of
// one company (57th and 58th period) and the third-party X1 quick-reference values.
#include <gtest/gtest.h>

#include "CurrentFixtures.h"
#include "scoring/current/CurrentRounding.h"
#include "scoring/current/CurrentScores.h"

namespace dorvo::current {
namespace {

TEST(CurrentScores, X1OfThePublishedAveragesAndTheQuickReferenceValues) {
    const CurrentTableSet& t = test::BuiltTables();
    struct Case {
        std::int64_t average;
        std::int64_t x1;
    };
    const Case notices[] = {{962280, 998}, {44167, 633}, {1375760, 1067}, {13876, 547}, {3000, 436}};
    for (const Case& c : notices)
        EXPECT_EQ(X1Score(t, c.average), c.x1) << c.average;
    const Case quick[] = {{100000000, 2309}, {80000000, 2195}, {60000000, 2094}, {50000000, 2006},
                          {40000000, 1917},  {30000000, 1828}, {25000000, 1753}, {20000000, 1677},
                          {15000000, 1601},  {12000000, 1537}, {10000000, 1475}, {8000000, 1411},
                          {6000000, 1361},   {5000000, 1310},  {4000000, 1259},  {3000000, 1209},
                          {2500000, 1158},   {2000000, 1119},  {1900000, 1111},  {1800000, 1104},
                          {1700000, 1097},   {1600000, 1090},  {1500000, 1083},  {1400000, 1070},
                          {1300000, 1057},   {1200000, 1045},  {1100000, 1025},  {1000000, 1006},
                          {950000, 996},     {900000, 987}};
    for (const Case& c : quick)
        EXPECT_EQ(X1Score(t, c.average), c.x1) << c.average;
}

TEST(CurrentScores, X2OfThePublishedEquityAndEbitda) {
    const CurrentTableSet& t = test::BuiltTables();
    // 57th: equity 282,007 -> 795; EBITDA (23,012 + 4,779 + 10,247 + 4,934) / 2 = 21,486 -> 651; X2 723.
    EXPECT_EQ(AverageWholeThousand(23012 + 4779 + 10247 + 4934, 2), 21486);
    EXPECT_EQ(X21Score(t, 282007), 795);
    EXPECT_EQ(X22Score(t, 21486), 651);
    EXPECT_EQ(X2Of(795, 651), 723);
    // 58th: 336,010 -> 810; 44,332 -> 687; floor(1497 / 2) = 748.
    EXPECT_EQ(X21Score(t, 336010), 810);
    EXPECT_EQ(X22Score(t, 44332), 687);
    EXPECT_EQ(X2Of(810, 687), 748);
    // Other published examples: 1億 equity -> 715, 10億 -> 921, 422,327 -> 832; EBITDA 1億 -> 741.
    EXPECT_EQ(X21Score(t, 100000), 715);
    EXPECT_EQ(X21Score(t, 1000000), 921);
    EXPECT_EQ(X21Score(t, 422327), 832);
    EXPECT_EQ(X22Score(t, 100000), 741);
    EXPECT_EQ(X22Score(t, 88314), 731);
}

TEST(CurrentScores, ZFromTheStaffValueAndThePrimeContractAverageGivesThePublishedZ) {
    const CurrentTableSet& t = test::BuiltTables();
    // 電気: 元請 498,977 -> Z2 floor(40 × 498977 / 100000 + 891) = 1090; a staff value of 58 (ten
    // 一級 and four 二級) -> Z1 floor(62 × 58 / 15 + 742) = 981; Z = floor(784.8 + 218) = 1002.
    EXPECT_EQ(StaffValue({0, 10, 0, 0, 4, 0}), 58);
    EXPECT_EQ(Z1Score(t, 58), 981);
    EXPECT_EQ(Z2Score(t, 498977), 1090);
    EXPECT_EQ(ZOf(981, 1090), 1002);
    // 管: 元請 44,000 -> Z2 728; a staff value of 22 -> Z1 floor(62 × 22 / 10 + 636) = 772; Z 763.
    EXPECT_EQ(StaffValue({1, 1, 1, 1, 1, 5}), 6 + 5 + 4 + 3 + 2 + 5);
    EXPECT_EQ(Z1Score(t, 22), 772);
    EXPECT_EQ(Z2Score(t, 44000), 728);
    EXPECT_EQ(ZOf(772, 728), 763);
}

TEST(CurrentScores, PerWorkTypePOfBothNotices) {
    struct Case {
        const char* what;
        std::int64_t x1, x2, y, z, w, p;
    };
    const Case cases[] = {
        {"57th 電気: 941.35", 998, 723, 772, 1002, 1190, 941},
        {"57th 管: 790.35", 633, 723, 772, 763, 1190, 790},
        {"58th 電気: 987.4", 1067, 748, 852, 1028, 1207, 987},
        // 732.65: rounded half up; the notice's quote of 732 is taken as a misprint.
        {"58th 管: 732.65", 547, 748, 852, 529, 1207, 733},
    };
    for (const Case& c : cases)
        EXPECT_EQ(POf(c.x1, c.x2, c.y, c.z, c.w), c.p) << c.what;
}

TEST(CurrentRounding, EachStepRoundsByItsOwnRule) {
    EXPECT_EQ(FloorDiv(-7, 2), -4);
    EXPECT_EQ(FloorDiv(7, 2), 3);
    EXPECT_EQ(FloorDiv(-8, 2), -4);
    // Averages: half up to a whole thousand yen.
    EXPECT_EQ(AverageWholeThousand(3, 2), 2);
    EXPECT_EQ(AverageWholeThousand(1000, 3), 333);
    EXPECT_EQ(AverageWholeThousand(1001, 3), 334);
    // Ratios at the fifth decimal of the fraction, halves away from zero (in thousandths of %).
    EXPECT_EQ(RatioThousandths(282007, 827780), 34068);
    EXPECT_EQ(RatioThousandths(1, 8), 12500);
    EXPECT_EQ(RatioThousandths(-1, 16), -6250);       // -0.0625 exactly
    EXPECT_EQ(RatioThousandths(-1, 32), -3125);       // -0.03125 -> -0.03125
    EXPECT_EQ(RatioThousandths(-1, 64000), -2);       // -0.000015625 -> -0.00002
    EXPECT_EQ(ValueThousandths(5.8665), 5867);
    EXPECT_EQ(ValueThousandths(-0.0005), -1);
    // A at the second decimal, halves away from zero: 1.125 -> 1.13, -1.125 -> -1.13, 1.12499 -> 1.12.
    EXPECT_EQ(AHundredths(11250000), 113);
    EXPECT_EQ(AHundredths(-11250000), -113);
    EXPECT_EQ(AHundredths(11249999), 112);
    // Y: 167.3 × A + 583 half up, within 0 and 1595.
    EXPECT_EQ(YOfA(113), 772);   // 772.049
    EXPECT_EQ(YOfA(161), 852);   // 852.353
    EXPECT_EQ(YOfA(5), 591);     // 591.365
    EXPECT_EQ(YOfA(-348), 1);    // 0.796
    EXPECT_EQ(YOfA(-349), 0);    // -0.877 -> held at 0
    EXPECT_EQ(YOfA(609), 1595);  // 1601.857 -> held at 1595
    // X2 and Z drop the fraction.
    EXPECT_EQ(X2Of(810, 687), 748);
    EXPECT_EQ(ZOf(981, 1090), 1002);
    // W: raw × 1750 / 200 from 2023-08-14 (× 1900 / 200 before), floored, negative sums too.
    EXPECT_EQ(WOf(136, false), 1190);
    EXPECT_EQ(WOf(138, false), 1207);  // 1207.5
    EXPECT_EQ(WOf(136, true), 1292);
    EXPECT_EQ(WOf(-3, false), -27);    // -26.25
    // P half up: 0.25 × 1 + 0.15 × 1 + … = 1.0; .50 goes up.
    EXPECT_EQ(POf(2, 0, 0, 0, 0), 1);  // 0.5
    EXPECT_EQ(POf(1, 1, 0, 1, 0), 1);  // 0.65
    EXPECT_EQ(POf(1, 0, 0, 0, 0), 0);  // 0.25
}

}  // namespace
}  // namespace dorvo::current
