/*
 * Checks the integer rounding rules against hand-worked values: CInt rounds half to even,
 * RoundHalfUp rounds half toward plus infinity, and Floor rounds toward minus infinity.
 * TruncThousand drops the fraction only after rounding to two decimals. AtLeast and AtMost allow a
 * bound to be missed by less than one thousandth.
 */
#include "base/Rounding.h"

#include <gtest/gtest.h>

#include "base/Tolerance.h"

namespace dorvo {
namespace {

struct RoundCase {
    double x;
    std::int64_t cint, halfUp, floor;
};

// Worked by hand: half to even, Int(x + 0.5), Int(x).
constexpr RoundCase kCases[] = {
    {2.5, 2, 3, 2},     {3.5, 4, 4, 3},     {-2.5, -2, -2, -3}, {-3.5, -4, -3, -4},
    {2.4999, 2, 2, 2},  {-0.5, 0, 0, -1},   {0.5, 0, 1, 0},     {1234.5, 1234, 1235, 1234},
    {-1.5, -2, -1, -2}, {7.0, 7, 7, 7},     {-7.2, -7, -7, -8}, {1e9 + 0.5, 1000000000, 1000000001, 1000000000},
};

TEST(Rounding, EachRuleOnTiesAndNegatives) {
    for (const auto& c : kCases) {
        EXPECT_EQ(CInt(c.x), c.cint) << "CInt(" << c.x << ")";
        EXPECT_EQ(RoundHalfUp(c.x), c.halfUp) << "RoundHalfUp(" << c.x << ")";
        EXPECT_EQ(Floor(c.x), c.floor) << "Floor(" << c.x << ")";
    }
}

TEST(Rounding, TruncThousandCutsATaxAmountAfterItsTwoDecimals) {
    struct Case {
        double x, cut;
    };
    // 123.996 shows as 124.00 before the decimals are dropped; 123.994 as 123.99.
    const Case cases[] = {{123.456, 123}, {123.996, 124}, {123.994, 123}, {-5.5, -5}, {-123.996, -124},
                          {2734.2, 2734}, {0.004, 0}, {1557.0, 1557}, {999.995, 1000}};
    // The cut is toward zero once rounded to two decimals: −5.5 gives −5 where Floor gives −6, and
    // 999.995 first becomes 1000.00.
    for (const auto& c : cases) EXPECT_EQ(TruncThousand(c.x), c.cut) << c.x;
}

// AtLeast(x, b) holds when b − x is under 0.001: 10 − 9.9995 = 0.0005 passes, while 10 − 9.998 =
// 0.002 fails.
TEST(Tolerance, BoundsAreReachedWithinLessThanOneThousandth) {
    EXPECT_TRUE(AtLeast(9.9995, 10));
    EXPECT_TRUE(AtLeast(10.5, 10));
    EXPECT_FALSE(AtLeast(9.998, 10));
    // 0.8 − 0.799 is 0.0010000000000000009 in binary: not less than 0.001, so not reached.
    EXPECT_FALSE(AtLeast(79900 * 0.00001, 0.8));
    EXPECT_TRUE(AtMost(10.0005, 10));
    EXPECT_TRUE(AtMost(-3, 10));
    EXPECT_FALSE(AtMost(10.002, 10));
}

}  // namespace
}  // namespace dorvo
