// X2: equity and staff for the review, their ratios to the completed works, the bracket points
// and the X2 points of their sum.
#include <gtest/gtest.h>

#include "scoring/EquityStaffScore.h"

namespace dorvo {
namespace {

// X2-1: 324 up 30, 16 to 324 20, 15 to 16 10, below 15 1. X2-2: 570 up 16, 76 to 570 8, below
// 76 2. X2 gives 10 points per point of the sum.
Class経審Tables_Serach Store() {
    // Each X21 and X22 row is points, upper bound, lower bound. X2 rows pair the points with a
    // sum, one row for each sum from 46 down to 2.
    ScoreTableSet t;
    t.X21 = {{30, 99999999, 324}, {20, 324, 16}, {10, 16, 15}, {1, 15, 0}};
    t.X22 = {{16, 99999999, 570}, {8, 570, 76}, {2, 76, 0}};
    for (int sum = 46; sum >= 2; --sum)
        t.X2.push_back({10.0 * sum, static_cast<double>(sum)});
    return Class経審Tables_Serach(t);
}

// Each ratio is the amount per mille of the completed-works average, with the average capped at
// 1200 億円. Points are looked up on the ratio rounded half away from zero.
TEST(X2, RatiosToTheCompletedWorksAndTheirPoints) {
    const auto store = Store();
    struct Case {
        const char* what;
        double equity, staff, average;
        double equityRatio, equityPoints, staffRatio, staffPoints, x2;
    };
    const Case cases[] = {
        {"1500 億円 counts as 1200: 24,000,000 / 120,000,000 × 1000", 24000000, 0, 150000000, 200, 20, 0, 2,
         220},
        {"30,000 on 1,000,000: 30 per mille; 25 staff on 10 億円: 250", 30000, 25, 1000000, 30, 20, 250, 8,
         280},
        {"25 staff on 5 億円: 500", 0, 25, 500000, 0, 1, 500, 8, 90},
        {"15.5 is looked up as 16", 15500, 0, 1000000, 15.5, 20, 0, 2, 220},
        {"14.5 as 15: halves away from zero", 14500, 0, 1000000, 14.5, 10, 0, 2, 120},
        {"negative equity: the last row", -1000, 600, 100000, -10, 1, 60000, 16, 170},
        {"no completed works: both ratios 0", 30000, 25, 0, 0, 1, 0, 2, 30},
    };
    for (const auto& c : cases) {
        const X2Figures f = ComputeX2(store, c.equity, c.staff, c.average);
        EXPECT_EQ(f.equity, c.equity) << c.what;
        EXPECT_EQ(f.staff, c.staff) << c.what;
        EXPECT_DOUBLE_EQ(f.equityRatio, c.equityRatio) << c.what;
        EXPECT_EQ(f.equityPoints, c.equityPoints) << c.what;
        EXPECT_DOUBLE_EQ(f.staffRatio, c.staffRatio) << c.what;
        EXPECT_EQ(f.staffPoints, c.staffPoints) << c.what;
        EXPECT_EQ(f.pointsSum, c.equityPoints + c.staffPoints) << c.what;
        EXPECT_EQ(f.X2, c.x2) << c.what;
    }
}

TEST(X2, EquityAndStaffOfOneOrTwoPeriods) {
    BalanceSheetRow b1, b2;
    IncomeStatementRow p1, p2;
    b1.資本合計 = 182339;
    p1.配当金 = 3000;
    p1.役員賞与 = 2000;
    b2.資本合計 = 177252;
    p2.配当金 = 2500;
    p2.役員賞与 = 0;
    // Mode 0 takes the latest period: 182339 less 3000 and 2000 from that period's income
    // statement gives 177339.
    EXPECT_EQ(EquityForReview(b2, b1, p2, p1, 0), 177339);
    // (177339 + 174752) / 2: each period with its own appropriation.
    EXPECT_EQ(EquityForReview(b2, b1, p2, p1, 1), 176045.5);

    CompanyInfoRow company;
    company.建設業に従事する職員の数A = 10;
    company.建設業に従事する職員の数B = 13;
    // Mode 0 takes count A, and mode 1 takes the mean of A and B: (10 + 13) / 2 = 11.5.
    EXPECT_EQ(StaffForReview(company, 0), 10);
    EXPECT_EQ(StaffForReview(company, 1), 11.5);
}

}  // namespace
}  // namespace dorvo
