// The review result: P with its limits, every step of the computation on a small company, the
// mitigation list with its best-P marks and each combination as the review alone, the proposal summary
// and the list marks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ScoringFixtures.h"
#include "scoring/MitigationList.h"
#include "scoring/ResultMarks.h"

namespace dorvo {
namespace {

using test::WorksSlot;

TEST(OverallScore, IsUnroundedBetween324And1822) {
    EXPECT_DOUBLE_EQ(OverallScore(739, 500, 800, 900, 600), 738.65);
    EXPECT_EQ(OverallScore(2565, 954, 1430, 2397, 987), 1822) << "1906.6 is capped";
    EXPECT_EQ(OverallScore(554, 0, 0, 0, 0), 324) << "193.9 is raised";
}

// A company applying for 土木一式 and the sub-type 法面処理 over three twelve-month periods;
// 建築一式 has completed works but is not applied for.
class SmallCompany : public ::testing::Test {
  protected:
    // Starts from the reference tables so that X1 keeps its exact brackets. It then swaps in small
    // tables a reader can check by hand: Z gives 50 from 27 and 20 below, W3 gives one point per
    // year above five, and W gives five points per point of the sum.
    SmallCompany() {
        ScoreTableSet t = test::ReferenceStore().Tables();  // the exact X1 brackets
        t.Z = {{300, 99999999, 15500}, {50, 15500, 27}, {20, 27, 0}};
        t.X21 = {{30, 99999999, 324}, {20, 324, 16}, {10, 16, 15}, {1, 15, 0}};
        t.X22 = {{16, 99999999, 570}, {8, 570, 76}, {2, 76, 0}};
        t.X2.clear();
        // X2 is a key table of sums from 46 down to 2, each worth ten times its sum, written in
        // descending order.
        for (int sum = 46; sum >= 2; --sum)
            t.X2.push_back({10.0 * sum, double(sum)});
        t.W1 = {{{0, -15}, {0, -15}, {-15, 0}, {7.5, 0}, {7.5, 0}, {7.5, 0}, {7.5, 0}}};
        t.W3.clear();
        for (int years = 5; years <= 35; ++years)
            t.W3.push_back({years - 5.0, double(years), double(years)});
        t.W.clear();
        for (int sum = 100; sum >= 0; --sum)
            t.W.push_back({5.0 * sum, double(sum)});
        tables = t;

        // Blocks are {index, completed, applied, permit, grade1, grade2, other}. Index 0 has
        // grades 3, 4, 5, giving a Z value of 5 × 3 + 2 × 4 + 5 = 28. Its second period has 5, 0,
        // 0, worth 25, and the two average to 26.5. Index 6 is the applied sub-type, and index 2
        // has completed works only.
        works = {
            WorksSlot(12, {{0, 150000, 1, 2, 3, 4, 5}, {6, 1000, 1, 1}, {2, 50000}}),
            WorksSlot(12, {{0, 120000, 1, 2, 5, 0, 0}, {6, 1000}, {2, 30000}}),
            WorksSlot(0, {{0, 90000}, {6, 1000}, {2, 10000}}),
        };
        social.雇用保険加入の有無 = "有", social.健康保険及び厚生年金加入の有無 = "有";
        social.建設業退職金共済制度加入の有無 = "有", social.退職一時金制度導入の有無 = "有";
        social.企業年金制度導入の有無 = "無", social.法定労働災害補償制度加入の有無 = "有";
        social.建設業経理事務士1級 = 1, social.建設業経理事務士2級 = 2, social.建設業経理事務士3級 = 1;
        company.key.事業年度 = 48;
        company.key.データラベル = "検討用";
        company.会社名 = "株式会社 小川組";
        company.申請年 = 16;  // the formula table
        company.営業年度 = 5;
        company.法人または個人の区分 = "法人";
        company.建設業に従事する職員の数A = 10;
        company.建設業に従事する職員の数B = 13;
        income = {IncomeStatementRow{}, IncomeStatementRow{}};
        // The equity option averages these two figures to 25000. Without it, the 30000 of balance1
        // is used.
        balance1.資本合計 = 30000;
        balance2.資本合計 = 20000;
    }

    ReviewInputs Inputs() { return {works, social, company, income, balance2, balance1}; }

    ScoreTableSet tables;
    std::vector<WorkTypeRow> works;
    SocialRow social;
    CompanyInfoRow company;
    std::vector<IncomeStatementRow> income;
    BalanceSheetRow balance1, balance2;
};

// Completed works excluding the sub-type: 200000, 150000, 100000. Two-year average 175000
// (1.75 億円); three-year 150000. Equity 30000 → 171 per mille → 20; staff 10 → 571 → 16; X2 360.
// No sales, but a total capital of 25000 (y2 = 0) and no debt (y7 best): H −2.53, Y 175.
// W: 23 + 30 + 0 (five years) + 10 = 63 → 315.
TEST_F(SmallCompany, ComputesEveryScoreAndPPerWorkType) {
    Class経審Tables_Serach store(tables);
    const ReviewResult r = ComputeReviewResult(store, {0, 0, 0}, Inputs());
    EXPECT_EQ(r.company, "株式会社 小川組");
    EXPECT_EQ(r.label, "検討用");
    EXPECT_EQ(r.fiscalYear, "48");
    EXPECT_EQ(r.x1TableVersion, 2);
    EXPECT_EQ(r.periodMonths, (std::vector<std::int16_t>{12, 12, 12}));
    EXPECT_EQ(works[2].months, 12) << "a length of 0 becomes 12 in the rows themselves";
    EXPECT_EQ(r.completedWorksAverage, 175000);
    EXPECT_EQ(r.x2.equityPoints, 20);
    EXPECT_EQ(r.x2.staffPoints, 16);
    EXPECT_EQ(r.x2.X2, 360);
    EXPECT_EQ(r.y.Y, 175);
    EXPECT_EQ(r.w.W, 315);

    ASSERT_EQ(r.workTypes.size(), 3u);
    const auto& civil = r.workTypes[0];
    EXPECT_EQ(civil.workType, "土木一式");
    EXPECT_EQ(civil.X1, 751) << "1.35 億円: 24 × 1.35 ÷ 0.3 + 643";
    EXPECT_EQ(civil.Z, 50);
    EXPECT_DOUBLE_EQ(civil.P, 391.1);  // 262.85 + 36 + 35 + 10 + 47.25
    const auto& slope = r.workTypes[1];
    EXPECT_EQ(slope.workType, "法面処理");
    EXPECT_EQ(slope.X1, 570) << "0.01 億円: floor(11 × 0.01 ÷ 0.1 + 569)";
    EXPECT_EQ(slope.P, 324) << "321.75 is raised";
    EXPECT_EQ(r.workTypes[2].workType, "その他");
    EXPECT_EQ(r.workTypes[2].X1, 569);
}

TEST_F(SmallCompany, TheOptionsChangeX1ZAndTheCompletedWorksAverage) {
    Class経審Tables_Serach store(tables);
    // {1, 0, 1} selects the three-year average and the two-period staff and Z basis. Both X2
    // ratios only grow: equity is set against 150000 instead of 175000, and staff is 11.5 instead
    // of 10. So X2 stays 360, and P moves through X1 and Z alone: 258.65 + 36 + 35 + 4 + 47.25 =
    // 380.9.
    const ReviewResult r = ComputeReviewResult(store, {1, 0, 1}, Inputs());
    EXPECT_EQ(r.completedWorksAverage, 150000);
    EXPECT_EQ(r.x2.staff, 11.5);
    EXPECT_EQ(r.workTypes[0].X1, 739) << "three years: 1.2 億円";
    EXPECT_EQ(r.workTypes[0].zValue, 26.5);
    EXPECT_EQ(r.workTypes[0].Z, 20);
    EXPECT_DOUBLE_EQ(r.workTypes[0].P, 380.9);
}

TEST_F(SmallCompany, AStepThatFailsLeavesItsFiguresZeroAndTheOthersGoOn) {
    // Emptying W and W2 makes those two lookups fail. W1, X2, Y and each work type's X1 and Z are
    // still computed.
    tables.W.clear();
    tables.W2.clear();
    Class経審Tables_Serach store(tables);
    const ReviewResult r = ComputeReviewResult(store, {0, 0, 0}, Inputs());
    EXPECT_EQ(r.w.W2, 0);
    EXPECT_EQ(r.w.W, 0);
    EXPECT_EQ(r.w.W1, 23);
    EXPECT_EQ(r.y.Y, 175);
    EXPECT_EQ(r.x2.X2, 360);
    EXPECT_DOUBLE_EQ(r.workTypes[0].P, 343.85);  // 391.1 − 0.15 × 315
}

TEST_F(SmallCompany, MitigationListMarksTheBestPOfEachWorkTypeTiesIncluded) {
    Class経審Tables_Serach store(tables);
    const auto results = MitigationList(store, Inputs());
    // One result per entry of kMitigationCombinations, in the same order.
    ASSERT_EQ(results.size(), 8u);
    // 土木一式 by combination: X1 751 or 739 by the average, Z 50 or 20 by the staff basis.
    const double civilP[] = {391.1, 391.1, 385.1, 385.1, 386.9, 386.9, 380.9, 380.9};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(results[i].options, kMitigationCombinations[i]);
        EXPECT_NEAR(results[i].workTypes[0].P, civilP[i], 1e-9) << i + 1;
        // A mark of -1 flags the highest P of that work type across all eight results, so the two
        // results tied at 391.1 are both flagged.
        EXPECT_EQ(results[i].workTypes[0].mark, i < 2 ? -1 : 0) << "combination " << i + 1;
        EXPECT_EQ(results[i].workTypes[1].mark, -1) << "324 everywhere: every combination marked";
    }
}

// Each Fields helper flattens a figure group into an array, so one EXPECT_EQ compares every member
// and prints them all on a mismatch.
std::array<double, 6> Fields(const TwelveMonthBlock& b) {
    return {double(b.averageMode), b.year1, b.year2, b.year3, b.year1Difference, b.average};
}
std::array<double, 10> Fields(const WFigures& w) {
    return {
        w.W1, w.averageDeaths, w.averageInjuriesTenth, w.W2, w.safetyMetric, w.W3, w.clerkCount, w.W4, w.sum,
        w.W};
}
std::array<double, 8> Fields(const X2Figures& f) {
    return {f.equity, f.equityRatio, f.equityPoints, f.staff, f.staffRatio, f.staffPoints, f.pointsSum, f.X2};
}

// Every figure the options can move, and the work types whole, as the review computed alone.
void ExpectSameResult(const ReviewResult& a, const ReviewResult& b) {
    EXPECT_EQ(a.options, b.options);
    EXPECT_EQ(a.completedWorksAverage, b.completedWorksAverage);
    EXPECT_EQ(Fields(a.completedWorksBlock), Fields(b.completedWorksBlock));
    EXPECT_EQ(Fields(a.w), Fields(b.w));
    EXPECT_EQ(Fields(a.x2), Fields(b.x2));
    EXPECT_EQ(a.y.Y, b.y.Y);
    EXPECT_EQ(a.periodMonths, b.periodMonths);
    ASSERT_EQ(a.workTypes.size(), b.workTypes.size());
    for (std::size_t k = 0; k < a.workTypes.size(); ++k) {
        const WorkTypeScore& s = a.workTypes[k];
        const WorkTypeScore& t = b.workTypes[k];
        SCOPED_TRACE(t.workType);
        EXPECT_EQ(s.applied, t.applied);
        EXPECT_EQ(s.workType, t.workType);
        EXPECT_EQ(s.index, t.index);
        EXPECT_EQ(s.permit, t.permit);
        // P is compared exactly, with no tolerance, so the list has to compute each combination
        // exactly as a single review does.
        EXPECT_EQ(s.P, t.P);
        EXPECT_EQ(s.X1, t.X1);
        EXPECT_EQ(s.Z, t.Z);
        EXPECT_EQ(s.zValue, t.zValue);
        EXPECT_EQ(s.periodAmounts, t.periodAmounts);
        EXPECT_EQ(s.year1, t.year1);
        EXPECT_EQ(s.year2, t.year2);
        EXPECT_EQ(s.year3, t.year3);
        EXPECT_EQ(s.staff1, t.staff1);
        EXPECT_EQ(s.staff2, t.staff2);
        EXPECT_EQ(Fields(s.block), Fields(t.block));
    }
}

// 土木一式 at 1200000, 1000000, 130000: X1 of 11 億円 floor(11 × 37 ÷ 2 + 785) = 988 over two
// years, of 7.77 億円 floor(7.77 × 24 ÷ 2 + 837) = 930 over three. All work types but the sub-type:
// 1250000, 1030000, 140000, averaged 1140000 (11.4 億円) or 806667 (8.07 億円). Two clerk points
// (1 + 0.8 + 0.2) earn W4 8 from 10 億円 up and 10 below, so W is 61 → 305 or 63 → 315. The equity
// 30000 or 25000 and the staff 10 or 11.5 all give X2 20 + 8 → 280; Y stays 175.
TEST_F(SmallCompany, EachCombinationOfTheMitigationListIsTheReviewAloneFieldByField) {
    // Only index 0 is raised. This lifts the two-year average past 10 億円, which moves W4 into
    // another band in the first four combinations.
    works[0].blocks[0].completed = 1200000;
    works[1].blocks[0].completed = 1000000;
    works[2].blocks[0].completed = 130000;
    struct Expected {
        double average, W, X1, Z, equity, staff, P;
    };
    // Each P is 0.35 × X1 + 28 + 35 + 0.2 × Z + 0.15 × W. For the first row: 345.8 + 28 + 35 + 10
    // + 45.75 = 464.55.
    const Expected expected[] = {
        {1140000, 305, 988, 50, 30000, 10, 464.55},   {1140000, 305, 988, 50, 25000, 10, 464.55},
        {1140000, 305, 988, 20, 30000, 11.5, 458.55}, {1140000, 305, 988, 20, 25000, 11.5, 458.55},
        {806667, 315, 930, 50, 30000, 10, 445.75},    {806667, 315, 930, 50, 25000, 10, 445.75},
        {806667, 315, 930, 20, 30000, 11.5, 439.75},  {806667, 315, 930, 20, 25000, 11.5, 439.75},
    };
    Class経審Tables_Serach store(tables);
    const auto list = MitigationList(store, Inputs());
    ASSERT_EQ(list.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("combination " + std::to_string(i + 1));
        const ReviewResult& r = list[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r.completedWorksAverage, e.average);
        EXPECT_EQ(r.w.W, e.W);
        EXPECT_EQ(r.x2.equity, e.equity);
        EXPECT_EQ(r.x2.staff, e.staff);
        EXPECT_EQ(r.x2.X2, 280);
        ASSERT_EQ(r.workTypes.size(), 3u);
        EXPECT_EQ(r.workTypes[0].X1, e.X1);
        EXPECT_EQ(r.workTypes[0].Z, e.Z);
        EXPECT_NEAR(r.workTypes[0].P, e.P, 1e-9);
        // Each list entry is checked against a fresh ComputeReviewResult with the same options, so
        // no state may carry over from one combination to the next.
        ExpectSameResult(r, ComputeReviewResult(store, kMitigationCombinations[i], Inputs()));
    }
}

TEST(MitigationMarks, ComparesInSinglePrecision) {
    std::vector<ReviewResult> results(8);
    // 700.00001 equals 700 once both are taken as float, so combinations 1 and 5 tie for the best.
    // 699.9 stays below them.
    const double p[] = {700, 650, 650, 650, 700.00001, 650, 650, 699.9};
    for (std::size_t i = 0; i < 8; ++i) {
        WorkTypeScore s;
        s.P = p[i];
        results[i].workTypes = {s};
    }
    MarkBestP(results);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(results[i].workTypes[0].mark, (i == 0 || i == 4) ? -1 : 0) << "combination " << i + 1;
    }
}

WorkTypeScore Scored(int index, const char* name, double P, std::int16_t permit = 0) {
    WorkTypeScore s;
    s.applied = -1;
    s.index = index;
    s.workType = name;
    s.P = P;
    s.permit = permit;
    return s;
}

TEST(Proposal, TheHighestPBeforeその他FirstOfEqualMaxima) {
    ReviewResult r;
    r.x2.X2 = 360;
    r.y.Y = 791;
    r.w.W = 340;
    // その他 has the highest P but is never proposed. 建築一式 and 管 tie at 810, and the earlier one is
    // chosen.
    r.workTypes = {Scored(0, "土木一式", 700), Scored(2, "建築一式", 810), Scored(10, "管", 810),
                   Scored(31, "その他", 900)};
    r.workTypes[1].X1 = 1000;
    r.workTypes[1].Z = 900;
    const auto proposal = Proposal(r);
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->workType, "建築一式");
    EXPECT_EQ(proposal->P, 810);
    // The shares are the weighted parts of P: 0.35 × 1000 = 350, 0.2 × 900 = 180 and 0.2 × 791 =
    // 158.2, which is shown as 158.
    EXPECT_EQ(proposal->x1Share, 350);
    EXPECT_EQ(proposal->zShare, 180);
    EXPECT_DOUBLE_EQ(proposal->yShare, 158.2);
    EXPECT_EQ(WholeText(proposal->yShare), "158");

    r.workTypes = {Scored(31, "その他", 324)};
    EXPECT_FALSE(Proposal(r)) << "その他 alone: nothing to propose";
}

TEST(ListMarks, SubTypesCarryNoMarkAndNoPermit) {
    EXPECT_EQ(ApplicationMark(Scored(0, "土木一式", 0, 2)), "*");
    EXPECT_EQ(PermitMark(Scored(0, "土木一式", 0, 2)), "特");
    EXPECT_EQ(PermitMark(Scored(2, "建築一式", 0, 1)), "般");
    EXPECT_EQ(PermitMark(Scored(2, "建築一式", 0, 0)), "");
    // Indexes 1, 6 and 13 are sub-types. Even with permit 2 they get neither the application mark
    // nor the permit mark.
    for (int subType : {1, 6, 13}) {
        EXPECT_EQ(ApplicationMark(Scored(subType, "", 0, 2)), "") << subType;
        EXPECT_EQ(PermitMark(Scored(subType, "", 0, 2)), "") << subType;
    }
    // 1234.5 gives 1235, so WholeText does not round half to even the way the Z lookup does.
    EXPECT_EQ(WholeText(1234.5), "1235");
    EXPECT_EQ(AverageYearsText({1, 0, 0}), "3 ");
    EXPECT_EQ(EarlierPeriodsMark({1, 0, 0}), "*1");
    EXPECT_EQ(EarlierPeriodsMark({0, 1, 1}), "");
    EXPECT_EQ(StaffAverageMark({0, 1, 1}), "*2");
    EXPECT_EQ(StaffAverageMark({0, 1, 0}), "") << "no mark for the equity basis";
}

}  // namespace
}  // namespace dorvo
