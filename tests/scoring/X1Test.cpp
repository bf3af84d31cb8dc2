// X1: the table versions, the built-in tables, the twelve-month years, the completed-works
// average and the work-type score.
#include <gtest/gtest.h>

#include "ScoringFixtures.h"
#include "scoring/TwelveMonthYears.h"
#include "scoring/WorkTypeScore.h"

namespace dorvo {
namespace {

// Each switch is tested on both sides: year 14 month 6 still gives 0 and month 7 gives 1, while
// year 15 month 9 still gives 1 and month 10 gives 2.
TEST(X1TableVersion, FollowsTheApplicationDate) {
    struct Case {
        std::int16_t year, month, version;
    };
    const Case cases[] = {{13, 12, 0}, {14, 6, 0}, {14, 7, 1}, {15, 9, 1}, {15, 10, 2}, {16, 1, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(X1TableVersion(c.year, c.month), c.version) << c.year << "/" << c.month;
}

// Every bracket's min (億円) with its version 1 and version 0 points, as the review defines them.
struct Bracket {
    // The bracket's lower bound in 億円. The store takes amounts in units of 1/100,000 億円, so a min
    // of 1.2 becomes 120000.
    double min;
    int v1, v0;
};
// Rows run in chart order with the top bracket first. The last row, min 0, holds the points that
// the cases below give when there are no completed works.
constexpr Bracket kBrackets[] = {
    {2000, 2565, 2499}, {1500, 2444, 2381}, {1200, 2334, 2274}, {1000, 2224, 2167}, {800, 2114, 2060},
    {600, 2017, 1965},  {500, 1932, 1882},  {400, 1846, 1799},  {300, 1761, 1716},  {250, 1688, 1645},
    {200, 1616, 1574},  {150, 1542, 1502},  {120, 1481, 1443},  {100, 1421, 1384},  {80, 1359, 1324},
    {60, 1311, 1277},   {50, 1262, 1230},   {40, 1213, 1182},   {30, 1165, 1135},   {25, 1116, 1087},
    {20, 1079, 1051},   {15, 1043, 1016},   {12, 1007, 981},    {10, 970, 945},     {8, 933, 909},
    {6, 909, 886},      {5, 885, 862},      {4, 860, 838},      {3, 835, 814},      {2.5, 811, 790},
    {2, 787, 767},      {1.5, 763, 743},    {1.2, 739, 720},    {1, 714, 696},      {0.8, 690, 672},
    {0.6, 677, 660},    {0.5, 665, 648},    {0.4, 653, 636},    {0.3, 640, 624},    {0.25, 629, 613},
    {0.2, 617, 601},    {0.15, 605, 589},   {0.12, 592, 577},   {0.1, 580, 565},    {0, 569, 554},
};

TEST(X1Tables, EveryBracketMinScoresItsPointsAndTheFormulaAgreesWithVersion1) {
    auto store = test::ReferenceStore();
    for (const auto& b : kBrackets) {
        const double amount = b.min * 100000;
        EXPECT_EQ(store.CalcX1V2ExSr(amount, 1), b.v1) << b.min;
        // Version 2 scores by formula, so equal points here show that the formula meets the
        // version 1 table at each lower bound. For example, 24 × 1.2 ÷ 0.3 + 643 = 739 at 1.2 億円.
        EXPECT_EQ(store.CalcX1V2ExSr(amount, 2), b.v1) << b.min << ": the formula at the min";
        EXPECT_EQ(store.CalcX1V2ExSr(amount, 0), b.v0) << b.min;
    }
}

TEST(X1Tables, AveragesAndBracketsOfTheReviewResult) {
    auto store = test::ReferenceStore();
    struct Case {
        const char* what;
        // The average mode: 0 takes the mean of y1 and y2, 1 the mean of all three, and 2 averages
        // to nothing. With 300000, 100000 and 50000 this gives 2 億円 and 1.5 億円.
        std::int16_t mode;
        double y1, y2, y3;
        std::int16_t version;
        int x1;
    };
    // The near-bound cases put the edge at 0.001 億円: 1.4999 and 1999.9995 count as reaching a min,
    // while 1.498 and 0.799 fall to the bracket below. In the 1.33 case in version 2, 24 × 1.33 ÷
    // 0.3 + 643 = 749.4, which is floored to 749.
    const Case cases[] = {
        {"three years 150/120/90 million: 1.2 億円", 1, 150000, 120000, 90000, 1, 739},
        {"the same in the formula version: 24 × 1.2 ÷ 0.3 + 643", 1, 150000, 120000, 90000, 2, 739},
        {"1.33 億円: floor(749.4)", 0, 133000, 133000, 0, 2, 749},
        {"on a bracket's min: that bracket", 0, 150000, 150000, 0, 1, 763},
        {"less than 0.001 under it: still that bracket", 0, 149990, 149990, 0, 1, 763},
        {"0.002 under it: the bracket below", 0, 149800, 149800, 0, 1, 739},
        {"0.799 億円 is 0.001 (and a hair) under 0.8: the bracket below", 0, 79900, 79900, 0, 1, 677},
        {"the formula there: floor(24 × 1.498 ÷ 0.3 + 643) = floor(762.84)", 0, 149800, 149800, 0, 2, 762},
        {"two years of 300 and 100 million: 2 億円", 0, 300000, 100000, 50000, 1, 787},
        {"three years of the same: 1.5 億円", 1, 300000, 100000, 50000, 1, 763},
        {"1999 億円 in the formula: floor(2564.758)", 0, 199900000, 199900000, 0, 2, 2564},
        {"2000 億円", 0, 200000000, 200000000, 0, 2, 2565},
        {"2000 億円 in version 1", 0, 200000000, 200000000, 0, 1, 2565},
        {"2000 億円 in version 0", 0, 200000000, 200000000, 0, 0, 2499},
        {"1999.9995 億円 reaches the top", 0, 199999950, 199999950, 0, 0, 2499},
        {"no completed works, version 1", 0, 0, 0, 0, 1, 569},
        {"no completed works, version 0", 0, 0, 0, 0, 0, 554},
        {"no completed works, version 2", 0, 0, 0, 0, 2, 569},
        {"an unknown average mode averages nothing", 2, 300000, 300000, 300000, 1, 569},
        {"−400 億円 typed by mistake: −43,431 does not fit 16 bits, the step gives 0", 0, -40000000, -40000000, 0, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.CalcX1V2Ex(c.mode, c.y1, c.y2, c.y3, c.version), c.x1) << c.what;
        // CalcX1V2Ex records the version it looked up, and X1TableVersion() reports it afterwards,
        // so each case also checks that state.
        EXPECT_EQ(store.X1TableVersion(), c.version) << c.what;
    }
}

// The two lookups part at an exact bound: CalcX1V2 puts 2 億円 in the bracket it ends, and
// CalcX1V2Ex puts it in the bracket it starts.
TEST(X1Tables, NavigationPutsABoundIntoTheLowerBracket) {
    auto store = test::ReferenceStore();
    // 2 億円 is the max of 1.5 to 2 and the min of 2 to 2.5.
    EXPECT_EQ(store.CalcX1V2(0, 200000, 200000, 0, 1), 763);
    EXPECT_EQ(store.CalcX1V2Ex(0, 200000, 200000, 0, 1), 787);
    // 2.0005 億円 is past the bound, so CalcX1V2 also reaches the 2 to 2.5 bracket.
    EXPECT_EQ(store.CalcX1V2(0, 200050, 200050, 0, 1), 787)
        << "above the bound: the upper bracket comes first";
    // In version 2 the lower bracket's formula at its max gives 787, which is the upper bracket's
    // points at its min, so the score has no step at this bound.
    EXPECT_EQ(store.CalcX1V2(0, 200000, 200000, 0, 2), 787) << "24 × 2 ÷ 0.5 + 691 in the lower bracket";
    // CalcX1V2Ex scores 0 as 569 in version 1, but CalcX1V2 finds no bracket for it and returns 0.
    EXPECT_EQ(store.CalcX1V2(0, 0, 0, 0, 1), 0) << "0 lies in no bracket here";
    EXPECT_EQ(store.CalcX1V2(0, 200000000, 200000000, 0, 2), 2565);
}

TEST(TwelveMonthYears, CountsTwelveMonthSpansBackFromTheBasePeriod) {
    struct Case {
        const char* what;
        std::vector<double> amounts;
        std::vector<std::int16_t> months;
        double y1, y2, y3, difference;
    };
    // In the 12, 6, 12 case, year 2 is 50 plus half of 100. The six months left of that slot
    // cannot fill a year, so year 3 is 0.
    const Case cases[] = {
        {"twelve-month periods", {120, 110, 100, 90}, {12, 12, 12, 12}, 120, 110, 100, 0},
        {"0 counts as 12", {1, 2, 3}, {0, 0, 0}, 1, 2, 3, 0},
        {"12, 6, 12: the last slot is split, year 3 runs out", {120, 50, 100}, {12, 6, 12}, 120, 100, 0, 0},
        {"6, 6, 12, 12", {60, 40, 110, 130}, {6, 6, 12, 12}, 100, 110, 130, 40},
        {"an 18-month base period carries a third into the next year",
         {180, 120, 120},
         {18, 12, 12},
         120,
         120,
         120,
         -60},
        {"a single year", {500}, {12}, 500, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The first argument is the average mode, echoed back in averageMode. Amounts are taken
        // newest first with their month counts, 12 months at a time. In the 18-month case, year 1
        // is 180 × 12 ÷ 18 = 120, and the 60 left joins half of the next 120 for year 2.
        // year1Difference is year 1 minus the first amount: 120 − 180 = −60.
        const auto b = TwelveMonthYears(1, c.amounts, c.months);
        EXPECT_EQ(b.averageMode, 1);
        EXPECT_DOUBLE_EQ(b.year1, c.y1) << c.what;
        EXPECT_DOUBLE_EQ(b.year2, c.y2) << c.what;
        EXPECT_DOUBLE_EQ(b.year3, c.y3) << c.what;
        EXPECT_DOUBLE_EQ(b.year1Difference, c.difference) << c.what;
    }
}

TEST(CompletedWorksAverage, RoundsEachYearAndEachAverageToWholeThousands) {
    using test::WorksSlot;
    // 土木一式 and その他 count; the three sub-types are parts of other work types and do not.
    const std::vector<WorkTypeRow> works = {
        WorksSlot(12, {{0, 100}, {31, 0.5}, {1, 1000}, {6, 1000}, {13, 1000}}),
        WorksSlot(12, {{0, 200.4}}),
        WorksSlot(12, {{0, 50.5}}),
    };
    TwelveMonthBlock block;
    // Years 100.5 → 101, 200.4 → 200, 50.5 → 51 (halves away from zero).
    EXPECT_EQ(AverageCompletedWorks(works, 0, block), 151);  // (101 + 200) / 2 = 150.5
    EXPECT_EQ(block.average, 151);
    EXPECT_DOUBLE_EQ(block.year1, 100.5);
    // The three-year average builds on the rounded two-year average; (301 + 51) / 3 would give
    // 117, not 118.
    EXPECT_EQ(AverageCompletedWorks(works, 1, block), 118);  // (151 × 2 + 51) / 3 = 117.67
    EXPECT_EQ(AverageCompletedWorks(works, 3, block), 0);

    const std::vector<WorkTypeRow> halfYear = {WorksSlot(12, {{2, 100}}), WorksSlot(6, {{2, 51}}),
                                               WorksSlot(12, {{2, 101}})};
    // Year 2 = 51 + 101 × 6 / 12 = 101.5 → 102; year 3 has no slots left.
    EXPECT_EQ(AverageCompletedWorks(halfYear, 0, block), 101);
    EXPECT_EQ(AverageCompletedWorks(halfYear, 1, block), 67);  // (101 × 2 + 0) / 3
}

TEST(WorkTypeScore, ScoresAppliedWorkTypesAndAlwaysその他) {
    using test::WorksSlot;
    ScoreTableSet tables = test::ReferenceStore().Tables();
    // Each row is points, upper bound, lower bound, as in the X2 tables. A value from 27 up to
    // 15500 scores 50, and below 27 it scores 20.
    tables.Z = {{300, 99999999, 15500}, {50, 15500, 27}, {20, 27, 0}};
    Class経審Tables_Serach store(tables);
    const std::vector<WorkTypeRow> works = {
        WorksSlot(12, {{0, 150000, 1, 2, 3, 4, 5}, {2, 9000, 0, 1, 1, 1, 1}}),
        WorksSlot(12, {{0, 120000, 1, 2, 5, 0, 0}}),
        WorksSlot(12, {{0, 90000}}),
    };
    const ReviewOptions threeYears{1, 0, 0};
    // Options with average mode 1 give X1 the three-year mean of 150000, 120000 and 90000, which
    // is 1.2 億円 and scores 739. A second argument of 1 moves zValue from 28 to 26.5.
    const auto civil = BuildWorkTypeScore(store, 0, threeYears, 0, works, 1);
    EXPECT_EQ(civil.applied, -1);
    EXPECT_EQ(civil.workType, "土木一式");
    EXPECT_EQ(civil.permit, 2);
    EXPECT_EQ(civil.X1, 739);
    EXPECT_EQ(civil.periodAmounts, (std::vector<double>{150000, 120000, 90000}));
    EXPECT_EQ(civil.year2, 120000);
    EXPECT_EQ(civil.zValue, 28);
    EXPECT_EQ(civil.Z, 50) << "28 reaches the middle row";
    EXPECT_EQ(civil.staff2, (std::array<std::int16_t, 3>{5, 0, 0}));
    const auto averaged = BuildWorkTypeScore(store, 1, threeYears, 0, works, 1);
    EXPECT_EQ(averaged.zValue, 26.5);
    EXPECT_EQ(averaged.Z, 20);

    EXPECT_EQ(BuildWorkTypeScore(store, 0, threeYears, 2, works, 1).applied, 0)
        << "建築一式 is not applied for";
    const auto other = BuildWorkTypeScore(store, 0, threeYears, 31, works, 1);
    EXPECT_EQ(other.applied, -1) << "その他 is always scored";
    EXPECT_EQ(other.workType, "その他");
    // No slot holds work type 31, so その他 gets the version 1 points for no completed works.
    EXPECT_EQ(other.X1, 569);

    std::vector<WorkTypeRow> halfYears;  // more slots than a loaded record ever has
    for (int k = 1; k <= 7; ++k)
        halfYears.push_back(WorksSlot(6, {{0, 10.0 * k, 1}}));
    const auto many = BuildWorkTypeScore(store, 0, threeYears, 0, halfYears, 1);
    EXPECT_EQ(many.periodAmounts.size(), 7u);
    EXPECT_EQ(many.periodAmounts, (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    // Year 1 is 10 + 20, year 2 is 30 + 40 and year 3 is 50 + 60. The seventh amount stays in
    // periodAmounts but enters no year.
    EXPECT_EQ(many.year1, 30);
    EXPECT_EQ(many.year2, 70);
    EXPECT_EQ(many.year3, 110);
}

// Amounts of up to kMaxWorkSlots slots are held in place, more move to the heap; none is lost
// either way, and a copy compares equal to what it was copied from.
TEST(SlotAmounts, KeepsEveryAmountAcrossTheSlotsHeldInPlace) {
    // Covers the empty case, a single amount and several counts up to nine.
    for (std::size_t n : {0u, 1u, 6u, 7u, 9u}) {
        SCOPED_TRACE(n);
        std::vector<double> expected;
        SlotAmounts amounts;
        amounts.reserve(n);
        for (std::size_t j = 0; j < n; ++j) {
            expected.push_back(1.5 * static_cast<double>(j + 1));
            amounts.push_back(expected.back());
        }
        EXPECT_EQ(amounts.size(), n);
        EXPECT_EQ(amounts.empty(), n == 0);
        EXPECT_EQ(amounts, expected);
        EXPECT_EQ(std::vector<double>(amounts.begin(), amounts.end()), expected);
        const SlotAmounts copy = amounts;
        EXPECT_EQ(copy, amounts);
        if (n > 0) {
            EXPECT_EQ(amounts[n - 1], 1.5 * static_cast<double>(n));
            SlotAmounts other = amounts;
            other.push_back(0);
            EXPECT_FALSE(other == amounts) << "one amount more";
        }
    }
    // SlotAmounts also builds from a brace list and compares with a std::vector by content.
    EXPECT_EQ((SlotAmounts{4, 5}), (std::vector<double>{4, 5}));
    EXPECT_FALSE((SlotAmounts{4, 5}) == (SlotAmounts{4, 6}));
}

}  // namespace
}  // namespace dorvo
