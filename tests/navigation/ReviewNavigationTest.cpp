// The review navigation on the sample company: it opens on exactly the review result, moves the
// scores as the review would compute them, and turns balanced groups of statement changes into
// slips that the journal approves.
#include <gtest/gtest.h>

#include <cmath>

#include "accounts/TaxSheet.h"
#include "dataset/DatasetLoader.h"
#include "journal/Distribution.h"
#include "journal/Slip.h"
#include "navigation/ReviewNavigation.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each test gets its own sample company in a temporary folder and a reference-table store. The
// members below are initialised in declaration order, so `tmp_` exists before `file_` is made
// inside it.
class ReviewNavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_.DataBaseName(test::BuiltReferenceDb());
        // The store must initialise with 0 before the dataset is loaded. A fatal failure here ends
        // SetUp, and gtest then skips the test body.
        ASSERT_EQ(store_.ClsInitalize(), 0);
        sim_ = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    }
    // Every test builds its navigation through Open, from whatever `sim_.record` holds at that
    // moment. The staff test edits `sim_.record` before calling Open for that reason.
    ReviewNavigation Open(const ReviewOptions& options = {}) {
        PeriodRecord copy = sim_.record;
        // PlanInForce receives a local copy of the record, so whatever it does to its argument
        // stays in that copy and never reaches `sim_.record`.
        return ReviewNavigation(
            {store_, sim_.record, options,
             PlanInForce(copy, sim_.selection.Title(), VariantInForce(true, TaxLinkage{}))});
    }
    // Must stay declared before `file_`, whose initialiser calls `tmp_.Path()`.
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
    Class経審Tables_Serach store_;
    LoadedDataset sim_;
};

TEST_F(ReviewNavigationTest, OpensOnExactlyTheReviewResult) {
    // The two option sets are all zeros and all ones. Each opening must match a review computed
    // directly with the same options.
    for (const ReviewOptions options : {ReviewOptions{0, 0, 0}, ReviewOptions{1, 1, 1}}) {
        PeriodRecord record = sim_.record;
        // The expected result comes from ComputeReviewResult on a copy of the record,
        // independently of the navigation. Every score is then compared exactly.
        const ReviewResult review = ComputeReviewResult(store_, options, ReviewInputsOf(record));
        const ReviewNavigation navi = Open(options);
        const ReviewResult& r = navi.Result();
        EXPECT_DOUBLE_EQ(r.y.Y, review.y.Y);
        // Y has twelve indicators; the bound is written out rather than taken from the array.
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(r.y.indicators[i].value, review.y.indicators[i].value) << "indicator " << i + 1;
        EXPECT_DOUBLE_EQ(r.x2.X2, review.x2.X2);
        EXPECT_DOUBLE_EQ(r.w.W, review.w.W);
        ASSERT_EQ(r.workTypes.size(), review.workTypes.size());
        for (std::size_t i = 0; i < r.workTypes.size(); ++i) {
            EXPECT_DOUBLE_EQ(r.workTypes[i].X1, review.workTypes[i].X1);
            EXPECT_DOUBLE_EQ(r.workTypes[i].Z, review.workTypes[i].Z);
            EXPECT_DOUBLE_EQ(r.workTypes[i].P, review.workTypes[i].P);
        }
        // A navigation that has not been stepped has nothing unmatched, so it reports balanced.
        EXPECT_TRUE(navi.Balanced());
    }
}

// The sample's 48期 simulation: 受取手形 30,120, 完成工事未収入金 160,640, 売掛金 10,040 (受取勘定
// 200,800), 完成工事高 1,004,000, 土木一式 468,000 in the base period, balance sheet 648,915.
TEST_F(ReviewNavigationTest, AGroupOfChangesBecomesASlipOnlyOnceTheSheetBalancesAgain) {
    ReviewNavigation navi = Open();
    ASSERT_EQ(navi.Selected(), 0);  // 土木一式
    // StepWorks returns the change it applied, here the full 1,000. It moves the selected type's
    // base from 468,000 to 469,000 and 完成工事高 from 1,004,000 to 1,005,000.
    EXPECT_EQ(navi.StepWorks(1000), 1000);
    EXPECT_DOUBLE_EQ(navi.WorksBase(0), 469000);
    EXPECT_DOUBLE_EQ(navi.LineValue(NaviLine::完成工事高), 1005000);
    // The profit rises by 1,000 less the tax it brings; the tax payable rises by that tax, so the
    // liabilities and capital rise by exactly 1,000 and the assets not at all.
    EXPECT_FALSE(navi.Balanced());
    // Assets stay at 648,915 while the other side reaches 649,915. The gap of 1,000 is why the
    // sheet is unbalanced and no slip exists yet.
    EXPECT_DOUBLE_EQ(navi.Statements().AssetsTotal(), 648915);
    EXPECT_DOUBLE_EQ(navi.Statements().LiabilitiesAndCapitalTotal(), 649915);
    EXPECT_TRUE(navi.Postings().Slips().empty());

    // Raising 受取勘定 by 1,000 lifts assets to 649,915. The sheet balances, and the pending works
    // change and this step close into one slip: debit 受取勘定, credit 完成工事高.
    ASSERT_TRUE(navi.StepStatement(NaviLine::受取勘定, 1000));
    EXPECT_TRUE(navi.Balanced());
    ASSERT_EQ(navi.Postings().Slips().size(), 1u);
    const NaviSlip& slip = navi.Postings().Slips()[0];
    // The expected title is compared byte for byte, including its trailing space.
    EXPECT_EQ(slip.title, "経審ナビ仕訳 受取勘定の増加 ");
    ASSERT_EQ(slip.debit.size(), 1u);
    ASSERT_EQ(slip.credit.size(), 1u);
    EXPECT_EQ(slip.debit[0].account, "受取勘定");
    EXPECT_DOUBLE_EQ(slip.debit[0].amount, 1000);
    EXPECT_DOUBLE_EQ(slip.debit[0].before, 200800);
    EXPECT_DOUBLE_EQ(slip.debit[0].after, 201800);
    EXPECT_EQ(slip.credit[0].account, "完成工事高");
    EXPECT_DOUBLE_EQ(slip.credit[0].before, 1004000);

    // 受取勘定 spread by balance: 1,000 × 30,120 / 200,800 = 150, × 160,640 / 200,800 = 800, 50.
    const auto journal = NaviSlipToJournal(slip, navi.Statements());
    ASSERT_EQ(journal.size(), 1u);
    const auto& lines = journal[0].lines;
    // The one 受取勘定 debit becomes three lines. The credit of 1,000 rides on the first line only;
    // the second line leaves its credit side empty.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].debitAccount, "受取手形...");
    EXPECT_DOUBLE_EQ(lines[0].debitAmount, 150);
    EXPECT_EQ(lines[0].creditAccount, "完成工事高");
    EXPECT_DOUBLE_EQ(lines[0].creditAmount, 1000);
    EXPECT_EQ(lines[1].debitAccount, "完成工事未収入金");
    EXPECT_DOUBLE_EQ(lines[1].debitAmount, 800);
    EXPECT_TRUE(lines[1].creditAccount.empty());
    EXPECT_EQ(lines[2].debitAccount, "売掛金");
    EXPECT_DOUBLE_EQ(lines[2].debitAmount, 50);
}

TEST_F(ReviewNavigationTest, RepeatedChangesAddUpAndAChangeBackUsesBothRules) {
    {
        ReviewNavigation navi = Open();
        // The two works steps add into one pending change of 1,500. A single balancing step of
        // 1,500 then closes both, giving one credit running from 1,004,000 to 1,005,500.
        navi.StepWorks(1000);
        navi.StepWorks(500);
        ASSERT_TRUE(navi.StepStatement(NaviLine::受取勘定, 1500));
        ASSERT_EQ(navi.Postings().Slips().size(), 1u);
        const NaviSlip& slip = navi.Postings().Slips()[0];
        ASSERT_EQ(slip.credit.size(), 1u);
        EXPECT_DOUBLE_EQ(slip.credit[0].amount, 1500);
        EXPECT_DOUBLE_EQ(slip.credit[0].before, 1004000);
        EXPECT_DOUBLE_EQ(slip.credit[0].after, 1005500);
    }
    {
        ReviewNavigation navi = Open();
        ASSERT_TRUE(navi.StepStatement(NaviLine::現預金, 1000));
        // After +1,000 to cash, assets alone have risen, so the sheet no longer balances.
        EXPECT_FALSE(navi.Balanced());
        ASSERT_TRUE(navi.StepStatement(NaviLine::現預金, -1000));
        // Stepping cash back by 1,000 balances the sheet again. The slip pairs the increase with
        // the decrease: 現金預金 on both sides for 1,000. Its title names the decrease, not the
        // increase that came first.
        ASSERT_EQ(navi.Postings().Slips().size(), 1u);
        const NaviSlip& slip = navi.Postings().Slips()[0];
        EXPECT_EQ(slip.title, "経審ナビ仕訳 現預金の減少 ");
        ASSERT_EQ(slip.debit.size(), 1u);
        ASSERT_EQ(slip.credit.size(), 1u);
        EXPECT_EQ(slip.debit[0].account, "現金預金");
        EXPECT_EQ(slip.credit[0].account, "現金預金");
        EXPECT_DOUBLE_EQ(slip.debit[0].amount, 1000);
        EXPECT_DOUBLE_EQ(slip.credit[0].amount, 1000);
    }
    {
        // Lowering the net non-operating line raises その他営業外費用 (a debit, "営業外費用の増加").
        ReviewNavigation navi = Open();
        const double expense = navi.Statements().Income().pその他の営業外費用();
        // A fall of 200 in the net non-operating line shows up as 200 more of その他の営業外費用.
        ASSERT_TRUE(navi.StepStatement(NaviLine::営業外損益, -200));
        EXPECT_DOUBLE_EQ(navi.Statements().Income().pその他の営業外費用(), expense + 200);
        EXPECT_EQ(navi.Postings().Rule(kEventその他営業外費用, false).title, "営業外費用の増加");
        // Lowering cash by 200 matches the expense on the other side and closes the group into a
        // slip that debits その他営業外費用 200.
        ASSERT_TRUE(navi.StepStatement(NaviLine::現預金, -200));
        ASSERT_EQ(navi.Postings().Slips().size(), 1u);
        const NaviSlip& slip = navi.Postings().Slips()[0];
        ASSERT_EQ(slip.debit.size(), 1u);
        EXPECT_EQ(slip.debit[0].account, "その他営業外費用");
        EXPECT_DOUBLE_EQ(slip.debit[0].amount, 200);
    }
}

TEST_F(ReviewNavigationTest, StatementLinesStayWithinTheirLimits) {
    ReviewNavigation navi = Open();
    const double advances = navi.LineValue(NaviLine::未成工事受入金);
    ASSERT_GT(advances, 0);
    // Below 0 a line stops at 0; capital may go below 0; nothing passes 999,999,999.
    ASSERT_TRUE(navi.StepStatement(NaviLine::未成工事受入金, -advances - 5000));
    EXPECT_DOUBLE_EQ(navi.LineValue(NaviLine::未成工事受入金), 0);
    const double capital = navi.LineValue(NaviLine::資本合計);
    // Capital is not held at zero; it goes down to −1,000.
    ASSERT_TRUE(navi.StepStatement(NaviLine::資本合計, -capital - 1000));
    EXPECT_DOUBLE_EQ(navi.LineValue(NaviLine::資本合計), -1000);
    // A step that would pass 999,999,999 is refused: it returns false and leaves a non-empty
    // Refusal() text.
    EXPECT_FALSE(navi.StepStatement(NaviLine::現預金, 999999999));
    EXPECT_FALSE(navi.Refusal().empty());
    // The return value is the change actually applied, −468,000, not the −10,000,000 asked for.
    EXPECT_DOUBLE_EQ(navi.StepWorks(-10000000), -468000);  // down to 0 from 468,000
    EXPECT_DOUBLE_EQ(navi.WorksBase(0), 0);
}

TEST_F(ReviewNavigationTest, ReflectingWritesStaffSocialSlippedWorksAndDraftsAndNamesTheRest) {
    {
        // Opening and reflecting at once changes nothing.
        ReviewNavigation navi = Open();
        PeriodRecord record = sim_.record;
        // A navigation that was opened and not stepped reports no change. The record's works and
        // journal length stay as loaded.
        EXPECT_FALSE(navi.Reflect(record).changed());
        EXPECT_EQ(record.works, sim_.record.works);
        EXPECT_EQ(record.journal.size(), sim_.record.journal.size());
    }
    ReviewNavigation navi = Open();
    navi.Select(2);  // 建築一式
    // SetStaff(1, …) writes grade1 of the selected type, here index 2. That is why
    // `blocks[2].grade1` reads 12 below.
    navi.SetStaff(1, 12);
    navi.Social().前年業務災害による負傷者の数 = "0";
    // Social() hands out the data for editing, and SocialChanged() is called after the edit. The
    // reflected record then carries "0".
    navi.SocialChanged();
    navi.Select(0);
    navi.StepWorks(1000);
    navi.StepStatement(NaviLine::受取勘定, 1000);  // a slip: these 1,000 are reflected
    navi.StepWorks(300);                           // never balanced: named, not written
    PeriodRecord record = sim_.record;
    const std::size_t drafts = record.journal.size();
    const auto r = navi.Reflect(record);
    // The messages come in this order: staff, then social, then a note naming the unbalanced 土木一式
    // +300.
    ASSERT_EQ(r.messages.size(), 3u);
    EXPECT_EQ(r.messages[0], "技術員データを反映しました。");
    EXPECT_EQ(r.messages[1], "社会性データを反映しました。");
    EXPECT_NE(r.messages[2].find("土木一式 +300"), std::string::npos) << r.messages[2];
    EXPECT_EQ(record.works[0].blocks[2].grade1, 12);
    EXPECT_EQ(record.social.前年業務災害による負傷者の数, "0");
    // Only the 1,000 closed into a slip reaches the works, giving 469,000. The later 300 is left
    // out.
    EXPECT_DOUBLE_EQ(record.works[0].blocks[0].completed, 469000);
    ASSERT_EQ(record.journal.size(), drafts + 1);
    // The new draft is appended after the existing entries, so its index equals the old journal
    // size. firstSlip reports that index.
    EXPECT_EQ(r.firstSlip, drafts);
    const Slip draft = SlipOf(record.journal[drafts]);
    EXPECT_FALSE(draft.approved);
    EXPECT_EQ(draft.title, "経審ナビ仕訳 受取勘定の増加 ");
    EXPECT_DOUBLE_EQ(TotalsOf(draft).debit, 1000);
    EXPECT_DOUBLE_EQ(TotalsOf(draft).credit, 1000);
}

TEST_F(ReviewNavigationTest, AnEquityChangeWithoutASlipIsNamedNotWritten) {
    ReviewNavigation navi = Open();
    const double stored = navi.EquityBase();
    PeriodRecord record = sim_.record;
    // Stepped up by 1,000 and back: nothing to say.
    navi.StepEquity(1000);
    // Setting the equity back to its stored value cancels the step, so Reflect has nothing to
    // report.
    navi.SetEquity(stored);
    EXPECT_FALSE(navi.Reflect(record).changed());
    navi.StepEquity(1000);
    const auto r = navi.Reflect(record);
    ASSERT_EQ(r.messages.size(), 1u);
    // An unslipped equity change is only named: +1,000, with a thousands separator. The balance
    // sheet and journal are left as loaded.
    EXPECT_EQ(r.messages[0], "仕訳にならなかった自己資本額の変更は反映されません。\n  自己資本額 +1,000");
    EXPECT_EQ(record.balance, sim_.record.balance);
    EXPECT_EQ(record.journal.size(), sim_.record.journal.size());
}

TEST_F(ReviewNavigationTest, StaffOnTheTwoPeriodBasisCountsTheMeanOfEachGrade) {
    // 1級 4/2, 2級 3/5, その他 6/2 (base/previous): 5 × 3 + 2 × 4 + 4 = 27.
    auto& previous = sim_.record.works[1].blocks[0];
    // These previous-period counts go into `sim_.record` before Open, so the navigation reads
    // them.
    previous.grade1 = 2;
    previous.grade2 = 5;
    previous.other = 2;
    // With this option set the score opens on the two-period basis, as the 27 below shows.
    ReviewNavigation navi = Open(ReviewOptions{0, 0, 1});
    navi.Select(0);
    navi.SetStaff(1, 4);
    navi.SetStaff(2, 3);
    navi.SetStaff(3, 6);
    ASSERT_NE(navi.SelectedScore(), nullptr);
    EXPECT_DOUBLE_EQ(navi.SelectedScore()->zValue, 27);
    // The SetStaff calls leave the navigation reporting a staff change.
    EXPECT_TRUE(navi.StaffChanged());
    // On the review-date basis the base counts alone: 5 × 4 + 2 × 3 + 6 = 32.
    navi.SetStaffBasis(0);
    EXPECT_DOUBLE_EQ(navi.SelectedScore()->zValue, 32);
}

// Twenty-one debit lines of 10 against one credit of 210. The journal splits them into a slip of
// 20 lines and one of 1 line. Each slip balances on its own, so the credit is divided to match
// each part.
TEST(NaviSlipToJournalTest, ASlipLongerThanTwentyLinesContinuesInBalancedSlips) {
    test::TempFolder tmp;
    const auto file = test::MakeSampleCompany(tmp.Path());
    const auto sim = LoadDataset(test::SampleSelection(file, 3, 1), LoadCause::Switch);
    const NavigationStatements st({sim.record.income[0], IncomeStatementRow{}, sim.record.balance[0],
                                   sim.record.balance[1], 0, TaxInputs{}, TaxPlan{}});
    NaviSlip slip{"長い", {}, {{"短期借入金.", 210, 0, 0}}};
    for (int i = 0; i < 21; ++i)
        slip.debit.push_back({"現金預金", 10, 0, 0});
    const auto slips = NaviSlipToJournal(slip, st);
    ASSERT_EQ(slips.size(), 2u);
    EXPECT_EQ(slips[0].lines.size(), 20u);
    EXPECT_EQ(slips[1].lines.size(), 1u);
    for (const auto& s : slips) {
        EXPECT_DOUBLE_EQ(TotalsOf(s).Difference(), 0);
        // Each continuation slip carries the credit on its first line.
        EXPECT_EQ(s.lines[0].creditAccount, "短期借入金");
    }
}

TEST(SpreadByPositiveBalancesTest, WeighsPositiveBalancesOnlyAndSharesEquallyWithoutAny) {
    struct Case {
        double amount;
        std::vector<double> balances, shares;
    };
    // Shares are whole numbers, so the vectors are compared exactly. In the first case 150 + 800 +
    // 50 = 1,000. In the second, 100 and 300 of 400 give 25 and 75.
    const Case cases[] = {
        {1000, {30120, 160640, 10040}, {150, 800, 50}},
        {100, {-50, 100, 300}, {0, 25, 75}},  // a negative balance takes nothing
        {1000, {-5, 0, 0}, {333, 333, 334}},  // nothing positive: equal, remainder last
        {7, {1, 1, 1}, {3, 2, 2}},            // remainder to the first of equal largest
        {10, {3, 0, 0}, {10, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadByPositiveBalances(c.amount, c.balances), c.shares) << c.amount;
}

}  // namespace
}  // namespace dorvo
