// W: labour welfare, safety record, accounting clerks and the W score of their sum.
#include <gtest/gtest.h>

#include "scoring/SocialScore.h"

namespace dorvo {
namespace {

// A completed-works band from `lower` to `upper`, together with its cells of min and max bounds.
BandRow Band(double lower, double upper, std::vector<BandCell> cells) {
    return {lower, upper, std::move(cells)};
}

// W1 as published for the social-insurance items; W2 in two bands of 10 億円 and more and less;
// W3 one point per year above five; W4 the six accounting-clerk bands (an empty cell is 0);
// W five points per point of the sum.
Class経審Tables_Serach Store() {
    ScoreTableSet t;
    t.W1 = {{{0, -15}, {0, -15}, {-15, 0}, {7.5, 0}, {7.5, 0}, {7.5, 0}, {7.5, 0}}};
    // Each W2 cell bounds the accident metric. As the cases show, the first column scores 30, the
    // second 25, the third 20 and the last 0.
    t.W2 = {
        Band(10, 9999, {{0, 0}, {0, 0.15}, {0.15, 0.5}, {0.5, 1}, {1, 2}, {2, 3}, {3, 9999}}),
        Band(0, 10, {{0, 0}, {0, 0.1}, {0.1, 0.2}, {0.2, 0.3}, {0.3, 0.4}, {0.4, 0.5}, {0.5, 9999}}),
    };
    for (int years = 5; years <= 35; ++years)
        t.W3.push_back({years - 5.0, double(years), double(years)});
    // Each W4 cell bounds the clerk points. From the cases, the first three columns score 10, 8
    // and 6, the fifth scores 2 and the last 0. In band 5, 0.4 passes over the {0, 0} cell and
    // scores 6.
    t.W4 = {
        Band(600, 9999, {{13.6, 9999}, {10.8, 13.6}, {7.2, 10.8}, {5.2, 7.2}, {2.8, 5.2}, {0, 2.8}}),
        Band(150, 600, {{8.8, 9999}, {6.8, 8.8}, {4.8, 6.8}, {2.8, 4.8}, {1.6, 2.8}, {0, 1.6}}),
        Band(40, 150, {{4.4, 9999}, {3.2, 4.4}, {2.4, 3.2}, {1.2, 2.4}, {0.8, 1.2}, {0, 0.8}}),
        Band(10, 40, {{2.4, 9999}, {1.6, 2.4}, {1.2, 1.6}, {0.8, 1.2}, {0.4, 0.8}, {0, 0.4}}),
        Band(1, 10, {{1.2, 9999}, {0.8, 1.2}, {0.4, 0.8}, {0, 0}, {0.2, 0.4}, {0, 0.2}}),
        Band(0, 1, {{0.4, 9999}, {0, 0}, {0.2, 0.4}, {0, 0}, {0, 0}, {0, 0.2}}),
    };
    for (int sum = 100; sum >= 0; --sum)
        t.W.push_back({5.0 * sum, double(sum)});
    return Class経審Tables_Serach(t);
}

TEST(W1, AnswersTheirValuesAndTheRounding) {
    const auto store = Store();
    struct Case {
        const char* what;
        const char* answers[7];
        double w1;
    };
    // Items ④ to ⑦ give 7.5 each for 有, ① costs 15 for 無, and each unpaid-wage case costs 15. The
    // second case is −15 + 7.5 + 7.5 + 7.5 = 7.5, shown as 8, and the last case's −45 is held at
    // 0. Halves round up, so 22.5 becomes 23.
    const Case cases[] = {
        {"every scheme but the pension: 22.5 rounds up", {"有", "有", "0", "有", "有", "無", "有"}, 23},
        {"① 無, ② blank counts as 有, ⑤ blank counts as 無", {"無", "", "", "有", "", "有", "有"}, 8},
        {"answers are trimmed", {" 無 ", "有", "0", " 有", "有 ", "有", "有"}, 15},
        {"one unpaid-wage case written with its unit", {"有", "有", "1件", "有", "有", "有", "有"}, 15},
        {"a count without leading digits is no case", {"有", "有", "数件", "有", "有", "有", "有"}, 30},
        {"three unpaid-wage cases: never below 0", {"有", "有", "3", "無", "無", "無", "無"}, 0},
    };
    for (const auto& c : cases) {
        const auto& a = c.answers;
        EXPECT_EQ(store.Calc_W1(a[0], a[1], a[2], a[3], a[4], a[5], a[6]), c.w1) << c.what;
    }
}

TEST(W2, AccidentMetricInTheBandOfTheCompletedWorks) {
    auto store = Store();
    struct Case {
        const char* what;
        double amount;  // thousands of yen
        const char* deaths[2];
        const char* injuries[2];
        double metric, w2;
    };
    // The metric is the two-year average of deaths plus a tenth of the average injuries: (1 + 2) ÷
    // 2 ÷ 10 = 0.15 and (1 + 0) ÷ 2 = 0.5.
    const Case cases[] = {
        {"no accidents: 30 in any band", 50000, {"0", "0"}, {"0", "0"}, 0, 30},
        {"injuries 1 and 2 (0.15), 20 億円: the upper bound holds",
         2000000,
         {"0", "0"},
         {"1", "2"},
         0.15,
         25},
        {"one death (0.5), 20 億円", 2000000, {"1", "0"}, {"0", "0"}, 0.5, 20},
        {"0.15 below 10 億円", 500000, {"0", "0"}, {"1", "2"}, 0.15, 20},
        {"0.5 below 10 億円 reaches the 0-point column", 500000, {"1", "0"}, {"", ""}, 0.5, 0},
        {"exactly 10 億円 is the upper band", 1000000, {"0", "0"}, {"1", "2"}, 0.15, 25},
        {"counts written with units", 2000000, {"1人", "0"}, {"0", "0"}, 0.5, 20},
    };
    for (const auto& c : cases) {
        // Set完工高 chooses the band for the next Calc_W2, so it has to be set before each call.
        store.Set完工高(c.amount);
        double deaths = -1, injuries = -1, w2 = -1, metric = -1;
        EXPECT_EQ(store.Calc_W2(c.deaths[0], c.deaths[1], c.injuries[0], c.injuries[1], deaths, injuries, w2,
                                metric),
                  0)
            << c.what;
        EXPECT_DOUBLE_EQ(metric, c.metric) << c.what;
        // deaths and injuries come back as the two parts that add up to the metric.
        EXPECT_DOUBLE_EQ(deaths + injuries, c.metric) << c.what;
        EXPECT_EQ(w2, c.w2) << c.what;
    }
}

TEST(W2, AnAmountNoBandHoldsIsAnError) {
    ScoreTableSet t;
    const std::vector<BandCell> cells(7, BandCell{0, 9999});
    t.W2 = {Band(20, 9999, cells), Band(10, 15, cells), Band(0, 5, cells)};
    Class経審Tables_Serach store(t);
    store.Set完工高(1700000);  // 17 億円 lies between the bands
    double deaths = 0, injuries = 0, w2 = 9, metric = 0;
    // No band holds the amount, so the call reports -1 and sets the W2 output to 0 rather than
    // leaving it at 9.
    EXPECT_EQ(store.Calc_W2("0", "0", "1", "0", deaths, injuries, w2, metric), -1);
    EXPECT_EQ(w2, 0);
}

TEST(W4, AnAmountNoBandHoldsTakesTheLastBand) {
    ScoreTableSet t;
    const std::vector<BandCell> none = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 9999}};
    // The last band gives 10 points from 0.4 clerks; the others give nothing.
    t.W4 = {Band(20, 9999, none), Band(10, 15, none),
            Band(0, 5, {{0.4, 9999}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0.4}})};
    Class経審Tables_Serach store(t);
    double clerks = 0;
    // W4, by contrast, falls back to the last band, which scores 10 for one grade-2 clerk (0.4
    // points).
    EXPECT_EQ(store.Calc_W4(1700000, 0, 1, 0, clerks), 10);  // 17 億円 lies between the bands
    EXPECT_EQ(store.Calc_W4(1200000, 0, 1, 0, clerks), 0);   // 12 億円 is in the middle band
}

TEST(W4, ClerkPointsWithTheRulesOfTheTwoSmallestBands) {
    const auto store = Store();
    struct Case {
        const char* what;
        double amount;
        double grade1, grade2, grade3;
        double w4;
    };
    // Clerk points are grade1 + 0.4 × grade2 + 0.2 × grade3. A band holds amounts from its lower
    // bound up, so 10 億円 falls in band 4 and 999000 in band 5.
    const Case cases[] = {
        {"band 6: one grade-2 clerk counts 0.4", 50000, 0, 1, 0, 10},
        {"band 6: one grade-3 clerk counts 0.2", 50000, 0, 0, 1, 6},
        {"band 6: 0.3 is neither", 50000, 0, 0, 1.5, 0},
        {"band 6: nobody", 50000, 0, 0, 0, 0},
        {"band 5: 0.2", 500000, 0, 0, 1, 2},
        {"band 5: 0.3 by the columns", 500000, 0, 0, 1.5, 2},
        {"band 5: 0.4 by the columns", 500000, 0, 1, 0, 6},
        {"band 5: one grade-1 clerk", 500000, 1, 0, 0, 8},
        {"band 5: nobody", 500000, 0, 0, 0, 0},
        {"exactly 10 億円 is band 4", 1000000, 0, 0, 1, 0},
        {"9.99 億円 is band 5", 999000, 0, 0, 1, 2},
        {"band 1: 13 + 0.4 × 1.5 = 13.6", 70000000, 13, 1.5, 0, 10},
        {"band 1: 1 + 0.8 + 0.2 = 2", 70000000, 1, 2, 1, 0},
    };
    for (const auto& c : cases) {
        double clerks = -1;
        EXPECT_EQ(store.Calc_W4(c.amount, c.grade1, c.grade2, c.grade3, clerks), c.w4) << c.what;
        EXPECT_DOUBLE_EQ(clerks, c.grade1 + 0.4 * c.grade2 + 0.2 * c.grade3) << c.what;
    }
}

TEST(W, SumOfTheFourItemsInTheBandsOfTheCompletedWorksAverage) {
    auto store = Store();
    SocialRow s;
    s.雇用保険加入の有無 = "有", s.健康保険及び厚生年金加入の有無 = "有", s.賃金不払の件数 = "0";
    s.建設業退職金共済制度加入の有無 = "有", s.退職一時金制度導入の有無 = "有",
    s.企業年金制度導入の有無 = "無";
    s.法定労働災害補償制度加入の有無 = "有";
    // The death counts are left unset, so the 0.15 metric comes from the injuries alone.
    s.前年業務災害による負傷者の数 = "1", s.前々年業務災害による負傷者の数 = "2";
    s.建設業経理事務士1級 = 1, s.建設業経理事務士2級 = 2, s.建設業経理事務士3級 = 1;
    CompanyInfoRow company;
    company.営業年度 = 10;
    // 500000 is 5 億円, which is band 5 of W4 and the lower band of W2. W3 is 10 − 5 = 5. The sum is
    // 23 + 20 + 5 + 10 = 58, and 58 × 5 = 290.
    const WFigures w = ComputeW(store, s, company, 500000);
    EXPECT_EQ(w.W1, 23);
    EXPECT_EQ(w.W2, 20) << "0.15 in the band below 10 億円";
    EXPECT_DOUBLE_EQ(w.averageInjuriesTenth, 0.15);
    EXPECT_EQ(w.W3, 5);
    EXPECT_EQ(w.clerkCount, 2);
    EXPECT_EQ(w.W4, 10);
    EXPECT_EQ(w.sum, 58);
    EXPECT_EQ(w.W, 290);
}

}  // namespace
}  // namespace dorvo
