// The X1 chart table of each table version over the reference database's 45 X1 brackets.
#include <gtest/gtest.h>

#include "ScoringFixtures.h"

namespace dorvo {
namespace {

TEST(X1Chart, FortyFiveBracketsGiveFortySixEntries) {
    const auto store = test::ReferenceStore();
    ASSERT_EQ(store.Tables().X1.size(), 45u);
    struct Case {
        std::int16_t version;
        double first, second, row44, row45, extra;
    };
    // Version 2 at each upper bound: row 2 121 × 2000 ÷ 500 + 2081 = 2565, row 44 12 × 0.12 ÷ 0.02
    // + 520 = 592, row 45 11 × 0.1 ÷ 0.1 + 569 = 580; row 1 has no formula (C = 2565), the extra
    // entry takes row 45's C (569). Versions 1 and 0: the brackets' points.
    const Case cases[] = {
        {2, 2565, 2565, 592, 580, 569}, {1, 2565, 2444, 580, 569, 569}, {0, 2499, 2381, 565, 554, 554}};
    for (const auto& c : cases) {
        const ChartTable t = store.X1TableTran(c.version);
        ASSERT_EQ(t.points.size(), 46u);
        ASSERT_EQ(t.upper.size(), 46u);
        ASSERT_EQ(t.lower.size(), 46u);
        EXPECT_EQ(t.points[0], c.first) << c.version;
        EXPECT_EQ(t.points[1], c.second) << c.version;
        EXPECT_EQ(t.points[43], c.row44) << c.version;
        EXPECT_EQ(t.points[44], c.row45) << c.version;
        EXPECT_EQ(t.points[45], c.extra) << c.version;
        // The top bracket has no upper bound: the chart ends at 2500 億円.
        EXPECT_EQ(t.upper[0], 2500) << c.version;
        EXPECT_EQ(t.lower[0], 2000) << c.version;
        EXPECT_EQ(t.upper[1], 2000) << c.version;
        EXPECT_EQ(t.lower[1], 1500) << c.version;
        EXPECT_EQ(t.upper[44], 0.1) << c.version;
        EXPECT_EQ(t.lower[44], 0.05) << c.version;
        EXPECT_EQ(t.upper[45], 0) << c.version;
        EXPECT_EQ(t.lower[45], 0) << c.version;
    }
}

TEST(X1Chart, LeavesTheStoresLookupsAsTheyWere) {
    auto store = test::ReferenceStore();
    // 1.2 億円 in version 1: row 33, 739.
    EXPECT_EQ(store.CalcX1V2ExSr(120000, 1), 739);
    store.X1TableTran(2);
    EXPECT_EQ(store.CalcX1V2ExSr(120000, 1), 739);
    EXPECT_EQ(store.X1TableTran().points[32], 739);  // the version of the last lookup
}

}  // namespace
}  // namespace dorvo
