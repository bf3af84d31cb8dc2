// A journal's change in completed works spread over the work types.
#include <gtest/gtest.h>

#include "journal/WorksDistribution.h"

namespace dorvo {
namespace {

TEST(WorksDistribution, InProportionToTheAmountsCutToWholeThousands) {
    WorkTypeAmounts amounts{};
    amounts[0] = 6000;  // 土木一式
    amounts[2] = 4000;  // 建築一式
    const auto even = DistributeCompletedWorks(amounts, 1000);
    ASSERT_TRUE(even);
    EXPECT_DOUBLE_EQ((*even)[0], 600);  // 6000 ÷ 10000 × 11000 = 6600
    EXPECT_DOUBLE_EQ((*even)[2], 400);
    EXPECT_TRUE(CanApplyDistribution(*even, 1000));

    amounts[0] = 3333;
    amounts[2] = 6667;
    const auto uneven = DistributeCompletedWorks(amounts, 1000);
    ASSERT_TRUE(uneven);
    EXPECT_DOUBLE_EQ((*uneven)[0], 333);  // 3666.3 → 3666
    EXPECT_DOUBLE_EQ((*uneven)[2], 666);  // 7333.7 → 7333
    EXPECT_FALSE(CanApplyDistribution(*uneven, 1000)) << "999 differs from the journal amount";
}

TEST(WorksDistribution, AnOfWhichTypeTakesItsShareOfItsParentsChange) {
    WorkTypeAmounts amounts{};
    amounts[0] = 8000;  // 土木一式
    amounts[1] = 2000;  // its プレストレストコンクリート, part of it
    const auto c = DistributeCompletedWorks(amounts, -1000);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ((*c)[0], -1000);  // the whole total is 8000: 8000 × 7000 / 8000 − 8000
    EXPECT_DOUBLE_EQ((*c)[1], -200);   // −1000 × 2000 ÷ 10000
    EXPECT_DOUBLE_EQ(DistributionTotal(*c), -1000);
    EXPECT_FALSE(DistributeCompletedWorks(WorkTypeAmounts{}, 500)) << "no completed works: nothing to spread by";
}

}  // namespace
}  // namespace dorvo
