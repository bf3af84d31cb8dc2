// A journal's change in completed works spread over the work types.
#include <gtest/gtest.h>

#include "journal/WorksDistribution.h"

namespace dorvo {
namespace {

// Work types by their place in the list.
constexpr std::size_t kDoboku = 0, kPc = 1, kKenchiku = 2, kTobi = 5, kKan = 10, kHosou = 15, kSuidou = 28;

TEST(WorksDistribution, InProportionToTheAmountsCutToWholeThousands) {
    WorkTypeAmounts amounts{};
    amounts[kDoboku] = 6000;
    amounts[kKenchiku] = 4000;
    const auto even = DistributeCompletedWorks(amounts, 1000);
    ASSERT_TRUE(even);
    EXPECT_DOUBLE_EQ((*even)[kDoboku], 600);  // 6000 ÷ 10000 × 11000 = 6600
    EXPECT_DOUBLE_EQ((*even)[kKenchiku], 400);
    EXPECT_TRUE(CanApplyDistribution(*even, 1000));
}

// What the cuts leave of J goes to the largest work type, so that the changes add up to J.
TEST(WorksDistribution, TheRemainderOfTheCutsGoesToTheLargestWorkType) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, double>> amounts;
        double J;
        std::vector<std::pair<std::size_t, double>> changes;
    };
    // The sample company's base period: 土木一式 468,000, 建築一式 342,000, とび 51,500, 管 33,500,
    // ほ装 70,000, 水道施設 39,000, T = 1,004,000. Each new amount is x × (T + J) ÷ T cut to whole
    // thousands; the remainder goes to 土木一式.
    const std::vector<std::pair<std::size_t, double>> sample = {{kDoboku, 468000}, {kKenchiku, 342000},
                                                                {kTobi, 51500},    {kKan, 33500},
                                                                {kHosou, 70000},   {kSuidou, 39000}};
    const Case cases[] = {
        // 3,666.3 → 3,666 and 7,333.7 → 7,333: 333 + 666 = 999, the 1 left to 建築一式.
        {"3,333 and 6,667", {{kDoboku, 3333}, {kKenchiku, 6667}}, 1000, {{kDoboku, 333}, {kKenchiku, 667}}},
        // 472,661.35, 345,406.37, 52,012.95, 33,833.67, 70,697.21, 39,388.45: 9,997 cut, 3 left.
        {"sample +10,000",
         sample,
         10000,
         {{kDoboku, 4664}, {kKenchiku, 3406}, {kTobi, 512}, {kKan, 333}, {kHosou, 697}, {kSuidou, 388}}},
        // とび 52,012.9995 is 52,013.00 at two decimals: 9,998 cut, 3 left.
        {"sample +10,001",
         sample,
         10001,
         {{kDoboku, 4664}, {kKenchiku, 3406}, {kTobi, 513}, {kKan, 333}, {kHosou, 697}, {kSuidou, 388}}},
        // 468,003.26 and 342,002.38, every other type below 1 up: 5 cut, 2 left.
        {"sample +7", sample, 7, {{kDoboku, 5}, {kKenchiku, 2}}},
        // 463,338.65, 338,593.63, 50,987.05, 33,166.33, 69,302.79, 38,611.55: −10,003 cut, +3 back.
        {"sample −10,000",
         sample,
         -10000,
         {{kDoboku, -4659},
          {kKenchiku, -3407},
          {kTobi, -513},
          {kKan, -334},
          {kHosou, -698},
          {kSuidou, -389}}},
        // Equal amounts: 5,000.5 → 5,000 twice, the 1 to the first.
        {"a tie, +1", {{kDoboku, 5000}, {kKenchiku, 5000}}, 1, {{kDoboku, 1}}},
        // 4,999.5 → 4,999 twice, −2 cut, +1 back to the first.
        {"a tie, −1", {{kDoboku, 5000}, {kKenchiku, 5000}}, -1, {{kKenchiku, -1}}},
    };
    for (const auto& c : cases) {
        WorkTypeAmounts amounts{}, expected{};
        for (const auto& [w, x] : c.amounts)
            amounts[w] = x;
        for (const auto& [w, x] : c.changes)
            expected[w] = x;
        const auto changes = DistributeCompletedWorks(amounts, c.J);
        ASSERT_TRUE(changes) << c.what;
        for (std::size_t w = 0; w < expected.size(); ++w)
            EXPECT_DOUBLE_EQ((*changes)[w], expected[w]) << c.what << " " << w;
        EXPECT_TRUE(CanApplyDistribution(*changes, c.J)) << c.what;
    }
}

TEST(WorksDistribution, AnOfWhichTypeTakesItsShareOfItsParentsChange) {
    WorkTypeAmounts amounts{};
    amounts[kDoboku] = 8000;
    amounts[kPc] = 2000;  // its プレストレストコンクリート, part of it
    const auto c = DistributeCompletedWorks(amounts, -1000);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ((*c)[kDoboku], -1000);  // the whole total is 8000: 8000 × 7000 / 8000 − 8000
    EXPECT_DOUBLE_EQ((*c)[kPc], -200);       // −1000 × 2000 ÷ 10000
    EXPECT_DOUBLE_EQ(DistributionTotal(*c), -1000);
    EXPECT_FALSE(DistributeCompletedWorks(WorkTypeAmounts{}, 500)) << "no completed works: nothing to spread by";

    // The share is taken of the parent's change with the remainder: 土木一式 6,000 × 11,001 ÷
    // 10,001 = 6,599.94 and 建築一式 4,001 × 11,001 ÷ 10,001 = 4,401.06 cut to 599 and 400; the 1
    // left makes 土木一式 600, and its PC (6,000 of 12,000) takes 300, not 599 ÷ 2 = 299.
    amounts = WorkTypeAmounts{};
    amounts[kDoboku] = 6000;
    amounts[kPc] = 6000;
    amounts[kKenchiku] = 4001;
    const auto withPc = DistributeCompletedWorks(amounts, 1000);
    ASSERT_TRUE(withPc);
    EXPECT_DOUBLE_EQ((*withPc)[kDoboku], 600);
    EXPECT_DOUBLE_EQ((*withPc)[kPc], 300);
    EXPECT_DOUBLE_EQ((*withPc)[kKenchiku], 400);
    EXPECT_DOUBLE_EQ(DistributionTotal(*withPc), 1000);
}

TEST(WorksDistribution, TheChangesAreKeptAsTextByWorkTypeName) {
    WorkTypeAmounts changes{};
    changes[kDoboku] = 4664;
    changes[kPc] = -12.5;
    changes[kSuidou] = 388;
    const std::string text = WorksChangesText(changes);
    EXPECT_EQ(text, "土木一式=4664;プレストレストコンクリート=-12.5;水道施設=388");
    EXPECT_EQ(ReadWorksChanges(text), changes);
    for (const char* bad :
         {"", "100", "土木一式", "土木一式=", "土木一式=5x", "取引先=5", "土木一式=5;;管=1"})
        EXPECT_FALSE(ReadWorksChanges(bad)) << bad;
}

}  // namespace
}  // namespace dorvo
