// The rows of a comparison: which way a difference is for the worse, the difference as shown, and
// the best mark on the first of equal maxima.
#include <gtest/gtest.h>

#include "scoring/ComparisonRows.h"

namespace dorvo {
namespace {

ComparisonColumn Column(int simulation, double P, double y8) {
    ComparisonColumn c;
    c.simulation = simulation;
    WorkTypeScore s;
    s.applied = -1;
    s.workType = "土木一式";
    s.index = 0;
    s.P = P;
    c.review.workTypes.push_back(s);
    c.review.y.indicators[7].value = y8;  // (X８)有利子負債月商倍率: lower is better
    return c;
}

const ComparisonRow& RowOf(const std::vector<ComparisonRow>& rows, ComparisonFigure figure, int indicator = -1) {
    for (const ComparisonRow& r : rows) {
        if (r.figure == figure && r.indicator == indicator)
            return r;
    }
    throw std::runtime_error("no row");
}

TEST(ComparisonRowsTest, DifferencesAreAsShownAndWorseFollowsEachFiguresBetterEnd) {
    ReviewComparison c;
    // P 877.45 shows 877; 881.5 shows 882 (half away from zero): the difference shown is 5.
    c.columns = {Column(0, 877.45, 3.2364), Column(1, 881.5, 3.2366), Column(2, 881.5, 3.1)};
    c.best = BestScores(c.columns);
    const auto rows = ComparisonRows(c);
    const ComparisonRow& p = RowOf(rows, ComparisonFigure::P);
    const ComparisonRow& x8 = RowOf(rows, ComparisonFigure::Indicator, 7);
    EXPECT_EQ(*ComparisonValue(p, c.columns[0].review), 877);
    EXPECT_EQ(*DifferenceFromReal(p, c, 1), 5);
    EXPECT_FALSE(DifferenceFromReal(p, c, 0).has_value());
    // 3.2364 shows 3.236, 3.2366 shows 3.237: up by 0.001 on a lower-is-better indicator.
    EXPECT_DOUBLE_EQ(*DifferenceFromReal(x8, c, 1), 0.001);
    EXPECT_TRUE(IsWorse(x8, *DifferenceFromReal(x8, c, 1)));
    EXPECT_FALSE(IsWorse(x8, *DifferenceFromReal(x8, c, 2)));
    EXPECT_TRUE(IsWorse(p, -1));
    EXPECT_FALSE(IsWorse(p, 1));
    // (X１)売上高営業利益率 is higher-is-better.
    EXPECT_TRUE(IsWorse(RowOf(rows, ComparisonFigure::Indicator, 0), -0.001));
    // Equal best P in columns 1 and 2: the first is marked.
    EXPECT_FALSE(IsBestCell(p, c, 0));
    EXPECT_TRUE(IsBestCell(p, c, 1));
    EXPECT_FALSE(IsBestCell(p, c, 2));
}

}  // namespace
}  // namespace dorvo
