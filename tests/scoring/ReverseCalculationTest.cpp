// Working backwards from a score: the base-period completed works for a target average and the
// least equity and staff for target X21 and X22 points.
#include <gtest/gtest.h>

#include <vector>

#include "ScoringFixtures.h"
#include "base/Rounding.h"
#include "scoring/EquityStaffScore.h"
#include "scoring/ReverseCalculation.h"

namespace dorvo {
namespace {

TEST(ReverseCalculation, BaseAmountForATargetAverage) {
    struct Case {
        const char* what;
        std::int16_t mode;
        double target;
        std::vector<double> amounts;
        std::vector<std::int16_t> months;
        double base;
    };
    const Case cases[] = {
        {"two years: 2 × 1,500,000 − 1,000,000 − 0", 0, 1500000, {700000, 1000000}, {12, 12}, 2000000},
        {"three years: 3,000,000 − (900,000 + 800,000) ÷ 2 × 2",
         1,
         1000000,
         {500000, 900000, 800000},
         {12, 12, 12},
         1300000},
        // Six-month base period: year 1 = 300 + 500 of the next slot, d = 500, year 2 = 500 + 400 = 900;
        // 2 × 1000 − 900 − 500 = 600, and 600 + 500 with 900 average 1000 again.
        {"a short base period: d comes off", 0, 1000, {300, 1000, 800}, {6, 12, 12}, 600},
        {"the target is taken in whole thousands", 0, 1500000.4, {0, 1000000}, {12, 12}, 2000000},
        {"a target the earlier year exceeds needs nothing, never a negative amount",
         0,
         100,
         {5, 1000000},
         {12, 12},
         0},
        {"at most 999,999,999", 0, 900000000, {0, 0}, {12, 12}, 999999999},
        {"another average mode", 2, 1500000, {0, 1000000}, {12, 12}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseAmountForAverage(c.mode, c.target, c.amounts, c.months), c.base) << c.what;
}

Class経審Tables_Serach Store() {
    ScoreTableSet t;
    test::SetX2Tables(t);
    return Class経審Tables_Serach(t);
}

TEST(ReverseCalculation, EquityForTargetPoints) {
    const auto store = Store();
    // 10 億円, target 20: least ratio 16, R = 10 × 100,000 × 16 ÷ 1000 = 16,000; X2 = (20 + 8) × 10.
    auto r = EquityForTargetPoints(store, 20, 1000000, 0, 40000, 8);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.points, 20);
    EXPECT_EQ(r.leastRatio, 16);
    EXPECT_EQ(r.required, 16000);
    EXPECT_EQ(r.baseRequirement, 16000);
    EXPECT_EQ(r.previous, 40000);
    EXPECT_EQ(r.X2, 280);
    // The review reaches the target with exactly that equity.
    EXPECT_EQ(ComputeX2(store, 16000, 0, 1000000).equityPoints, 20);

    // 2期平均: 2 × 16,000 − 40,000 = −8,000, shown as it is.
    r = EquityForTargetPoints(store, 20, 1000000, 1, 40000, 8);
    EXPECT_EQ(r.required, 16000);
    EXPECT_EQ(r.baseRequirement, -8000);

    // 1500 億円 counts as 1200, as in the review: 1200 × 100,000 × 324 ÷ 1000 = 38,880,000.
    r = EquityForTargetPoints(store, 30, 150000000, 0, 0, 2);
    EXPECT_EQ(r.required, 38880000);
    EXPECT_EQ(ComputeX2(store, 38880000, 0, 150000000).equityPoints, 30);
    EXPECT_EQ(r.X2, 320);
}

TEST(ReverseCalculation, StaffForTargetPointsIsRoundedUpToReachThem) {
    const auto store = Store();
    // 15 億円, target 8: least ratio 76, R = 15 × 76 ÷ 100 = 11.4. CLng would show 11 staff: 11 ÷ 15
    // × 100 = 73.3, looked up as 73, which scores 2. Rounded up, 12 staff: 80, which scores 8.
    auto r = StaffForTargetPoints(store, 8, 1500000, 0, 10, 20);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.leastRatio, 76);
    EXPECT_EQ(r.required, 12);
    EXPECT_EQ(r.baseRequirement, 12);
    EXPECT_EQ(r.X2, 280);
    EXPECT_EQ(CInt(11.4), 11);
    EXPECT_EQ(ComputeX2(store, 0, 11, 1500000).staffPoints, 2);
    EXPECT_EQ(ComputeX2(store, 0, 12, 1500000).staffPoints, 8);

    // 2期平均 with 10 staff in the previous count: 2 × 11.4 − 10 = 12.8, so 13; (13 + 10) ÷ 2 = 11.5
    // reaches 8 (ratio 76.7), (12 + 10) ÷ 2 = 11 does not.
    r = StaffForTargetPoints(store, 8, 1500000, 1, 10, 20);
    EXPECT_EQ(r.required, 12);
    EXPECT_EQ(r.baseRequirement, 13);
    EXPECT_EQ(r.previous, 10);

    // A whole requirement is exactly that many: 25 億円 × 76 ÷ 100 = 19.
    EXPECT_EQ(StaffForTargetPoints(store, 8, 2500000, 0, 0, 20).required, 19);
    // 1500 億円 counts as 1200: 1200 × 570 ÷ 100 = 6840, and 6840 staff give ratio 570 in the review.
    EXPECT_EQ(StaffForTargetPoints(store, 16, 150000000, 0, 0, 20).required, 6840);
    EXPECT_EQ(ComputeX2(store, 0, 6840, 150000000).staffPoints, 16);
}

TEST(ReverseCalculation, TargetsThatNoBracketButTheLastHasFindNothing) {
    const auto store = Store();
    struct Case {
        const char* what;
        TargetRequirement r;
    };
    const Case cases[] = {
        {"equity: the lowest bracket's points", EquityForTargetPoints(store, 1, 1000000, 0, 0, 8)},
        {"staff: the lowest bracket's points", StaffForTargetPoints(store, 2, 1000000, 0, 0, 20)},
        {"points no bracket has", StaffForTargetPoints(store, 5, 1000000, 0, 0, 20)},
        {"no completed works: no staff reaches a ratio", StaffForTargetPoints(store, 8, 0, 0, 0, 20)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.r.found) << c.what;
        EXPECT_EQ(c.r.required, 0) << c.what;
        EXPECT_EQ(c.r.leastRatio, 0) << c.what;
    }
}

TEST(ReverseCalculation, RoundUpReachesWithTheDomainTolerance) {
    struct Case {
        double x;
        std::int64_t up;
    };
    for (const Case c : {Case{8.2, 9}, {8.0004, 8}, {8, 8}, {7.998, 8}, {-1.5, -1}, {0, 0}})
        EXPECT_EQ(RoundUp(c.x), c.up) << c.x;
}

}  // namespace
}  // namespace dorvo
