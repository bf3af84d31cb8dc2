// Profit appropriation by journal slips: detection, the dialog's rule, the special-depreciation
// reserve rows of the tax sheet, and the approval of such slips on the sample company.
#include <gtest/gtest.h>

#include "accounts/TaxSheet.h"
#include "journal/Appropriation.h"
#include "journal/SlipApproval.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

constexpr const char* kUnappropriated = "未処分利益（利益処分）";
constexpr const char* kReserveSetAside = "（特別償却準備金積立額（利益処分））";
constexpr const char* kReserveReversed = "（特別償却準備金取崩額（利益処分））";

TEST(Appropriation, TheAppropriationLinesAreFoundWithTheCurrentValueOfTheirLine) {
    IncomeStatementRow current;
    current.当期未処分利益 = 9000;
    current.配当金 = 700;
    Slip slip{"配当", {SlipLine{"現金預金", 100, "短期借入金", 100},
                       SlipLine{kUnappropriated, 500, "株主配当金（利益処分）", 500},
                       SlipLine{"株主配当金（利益処分）", 0, "", 0}}};
    const auto pending = PendingAppropriations(slip, current);
    ASSERT_EQ(pending.size(), 2u);  // a zero amount is no appropriation
    EXPECT_EQ(pending[0].line, 1u);
    EXPECT_EQ(pending[0].side, Side::Debit);
    EXPECT_EQ(pending[0].current, 9000);
    EXPECT_EQ(pending[1].account, "株主配当金（利益処分）");
    EXPECT_EQ(pending[1].side, Side::Credit);
    EXPECT_EQ(pending[1].current, 700);
    EXPECT_TRUE(IsAppropriationSlip(slip));
    // Without the suffix the accounts change the previous period's appropriation: no dialog.
    EXPECT_FALSE(IsAppropriationSlip(Slip{"配当", {SlipLine{"現金預金", 500, "株主配当金", 500}}}));
}

// A refusal comes back as a message with its dialog title and leaves the slip as it was; an
// accepted set of lines replaces the slip's lines, the blank second line included, and every
// line's memo, even the typed one, becomes kAppropriationMemo.
TEST(Appropriation, TheDialogAcceptsOnlyEqualTotalsAndDescribesEveryLine) {
    Slip slip{"配当", {SlipLine{kUnappropriated, 500, "株主配当金（利益処分）", 500, "typed"}}};
    const Slip before = slip;
    const auto refused =
        AcceptAppropriationLines(slip, {SlipLine{kUnappropriated, 500, "株主配当金（利益処分）", 400}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "貸借が不一致です。");
    EXPECT_EQ(refused->title, "仕訳の承認");
    EXPECT_EQ(slip.lines[0].creditAmount, before.lines[0].creditAmount);
    EXPECT_FALSE(AcceptAppropriationLines(slip, {SlipLine{kUnappropriated, 400, "株主配当金（利益処分）", 400},
                                                 SlipLine{"", 0, "", 0}}));
    ASSERT_EQ(slip.lines.size(), 2u);
    EXPECT_EQ(slip.lines[0].creditAmount, 400);
    EXPECT_EQ(slip.lines[0].memo, kAppropriationMemo);
    EXPECT_EQ(slip.lines[1].memo, kAppropriationMemo);
}

// PostReserveRows takes the row already labelled for an account or else the first free row:
// deductions[0] holds another item, so the set-aside goes to row 1 as credit 1000 less debit 300,
// and the reversal of 200 goes to additions row 1, past the item in row 0.
TEST(Appropriation, ReservePostingsFindOrTakeTheirRowAndRefuseAFullSheet) {
    TaxPlan plan;
    plan.deductions.items[0] = {"受取配当等の益金不算入", 50};
    plan.additions.items[0] = {"交際費の不算入額", 80};  // computed: never taken
    const Slip setAside{"準備金", {SlipLine{kUnappropriated, 1000, kReserveSetAside, 1000},
                                   SlipLine{kReserveSetAside, 300, kUnappropriated, 300},
                                   SlipLine{kUnappropriated, 200, kReserveReversed, 200}}};
    ASSERT_FALSE(PostReserveRows(setAside, plan));
    EXPECT_EQ(plan.deductions.items[0].amount, 50);
    EXPECT_EQ(plan.deductions.items[1].label, "特別償却準備金積立額");
    EXPECT_EQ(plan.deductions.items[1].amount, 700);  // credit +1000, debit −300
    EXPECT_EQ(plan.additions.items[1].label, "特別償却準備金取崩額");
    EXPECT_EQ(plan.additions.items[1].amount, 200);
    EXPECT_EQ(plan.additions.items[0].amount, 80);

    // A debit to the bracketed reserve account posts its amount negated, 40 becoming −40, to the
    // next free deduction row.
    ASSERT_FALSE(PostReserveRows(Slip{"準備金", {SlipLine{"[特別償却準備金]", 40, "現金預金", 40}}}, plan));
    EXPECT_EQ(plan.deductions.items[2].label, "特別償却準備金");
    EXPECT_EQ(plan.deductions.items[2].amount, -40);

    // Filling every later deduction row and relabelling row 1 leaves the set-aside no row of its
    // own and none free.
    for (std::size_t i = 3; i < kSheetDeductionItems; ++i) plan.deductions.items[i] = {"項目" + std::to_string(i), 1};
    plan.deductions.items[1] = {"別の項目", 1};
    const TaxPlan full = plan;
    const auto refused = PostReserveRows(setAside, plan);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find("特別償却準備金積立額"), std::string::npos);
    // The refusal posts nothing at all, not even the reversal whose additions row still exists.
    EXPECT_TRUE(plan == full);
}

// sim_ and real_ are the sample's period 3 loaded with 1 and 0 as the third SampleSelection
// argument; Approve appends the slip to sim_'s journal and approves that last voucher against
// real_.record, and Reloaded reads the period back from the file so the checks see only what
// approval wrote.
class AppropriationApprovalTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim_ = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
        real_ = LoadDataset(test::SampleSelection(file_, 3, 0), LoadCause::Other);
    }
    ApprovalResult Approve(const Slip& slip, const TaxLinkage& linkage = TaxLinkage{}, const WorksChoices& works = {}) {
        sim_.record.journal.push_back(VoucherOf(slip));
        return ApproveSlip(sim_, sim_.record.journal.size() - 1, real_.record, linkage, {}, works);
    }
    LoadedDataset Reloaded() const { return LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch); }

    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
    LoadedDataset sim_, real_;
};

// A dividend of 500 raises this period's 配当金 and lowers 次期繰越利益 by 500, leaves 当期未処分利益 and
// income[1] as they were, and is stored approved with the appropriation memo.
TEST_F(AppropriationApprovalTest, ADividendOfThisPeriodLowersWhatIsCarriedForwardAndLeavesThePreviousPeriod) {
    const IncomeStatementRow current = sim_.record.income[0], previous = sim_.record.income[1];
    const auto r = Approve(Slip{"配当", {SlipLine{kUnappropriated, 500, "株主配当金（利益処分）", 500}}});
    ASSERT_FALSE(r.refused) << r.refused->text;
    const auto back = Reloaded();
    EXPECT_EQ(back.record.income[0].配当金, current.配当金 + 500);
    EXPECT_EQ(back.record.income[0].次期繰越利益, current.次期繰越利益 - 500);
    EXPECT_EQ(back.record.income[0].当期未処分利益, current.当期未処分利益);
    EXPECT_EQ(back.record.income[1].配当金, previous.配当金);
    const Slip stored = SlipOf(back.record.journal.back());
    EXPECT_TRUE(stored.approved);
    EXPECT_EQ(stored.lines[0].memo, kAppropriationMemo);
}

TEST_F(AppropriationApprovalTest, AnAppropriationSlipKeepsTheOtherChecks) {
    // The file snapshot shows that neither refused approval writes to the file.
    const std::string bytes = test::FileBytes(file_);
    const auto unequal = Approve(Slip{"配当", {SlipLine{kUnappropriated, 500, "株主配当金（利益処分）", 400}}});
    ASSERT_TRUE(unequal.refused);
    EXPECT_EQ(unequal.refused->text, "貸借が不一致です。");
    const auto blank = Approve(Slip{"配当", {SlipLine{"", 500, "株主配当金（利益処分）", 500}}});
    ASSERT_TRUE(blank.refused);
    EXPECT_EQ(blank.refused->text, "1行目 借方 科目が設定されていません。");
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
}

TEST_F(AppropriationApprovalTest, SettingAsideASpecialReserveLowersTheTaxableIncomeByItsAmount) {
    TaxLinkage unlinked;  // 連動OFF/手動: the plan that takes the sheet's rows
    unlinked.simulationLinked = 0;
    // Copied before Approve, which changes sim_.record.
    PeriodRecord before = sim_.record;
    const TaxSheetView was = RebuildTaxSheet(before, sim_.selection, VariantInForce(true, unlinked));
    const auto r = Approve(Slip{"準備金", {SlipLine{kUnappropriated, 1000, kReserveSetAside, 1000}}}, unlinked);
    ASSERT_FALSE(r.refused) << r.refused->text;
    auto back = Reloaded();
    const TaxSheetView now = RebuildTaxSheet(back.record, sim_.selection, VariantInForce(true, unlinked));
    // Income before tax is unchanged while the deductions total grows by exactly the 1000 set
    // aside.
    EXPECT_EQ(now.inForce.plan.main.税引前当期利益, was.inForce.plan.main.税引前当期利益);
    EXPECT_EQ(now.inForce.plan.main.減算金額計, was.inForce.plan.main.減算金額計 + 1000);
    EXPECT_EQ(now.inForce.plan.deductions.items[0].label, "特別償却準備金積立額");
    EXPECT_EQ(back.record.income[0].特別償却準備金積立額, before.income[0].特別償却準備金積立額 + 1000);
    EXPECT_EQ(back.record.income[0].任意積立金積立額, before.income[0].任意積立金積立額 + 1000);
}

TEST_F(AppropriationApprovalTest, ACompletedWorksChangeIsSpreadOverTheWorkTypesOnApproval) {
    // Two work types of 6,000 and 4,000; the sale of 1,000 more spreads as 600 and 400.
    auto& blocks = sim_.record.works.at(0).blocks;
    // Every other work type is zeroed so only blocks 2 and 3 weigh in the spread: 1000 ×
    // 6000/10000 = 600 and 1000 × 4000/10000 = 400.
    for (auto& b : blocks) b.completed = 0;
    blocks[2].completed = 6000;
    blocks[3].completed = 4000;
    const double sales = sim_.record.income[0].完成工事高;
    const Slip sale{"売上", {SlipLine{"完成工事未収入金", 1000, "完成工事高...", 1000}}};
    ASSERT_FALSE(Approve(sale).refused);
    auto back = Reloaded();
    EXPECT_EQ(back.record.works[0].blocks[2].completed, 6600);
    EXPECT_EQ(back.record.works[0].blocks[3].completed, 4400);
    EXPECT_EQ(back.record.income[0].完成工事高, sales + 1000);

    // 3,333 and 6,667 are cut to 3,666 and 7,333 (333 and 666); the 1 left goes to the larger.
    sim_.record.works[0].blocks[2].completed = 3333;
    sim_.record.works[0].blocks[3].completed = 6667;
    // The shares are 1000 × 3333/10000 = 333.3 and 1000 × 6667/10000 = 666.7 before flooring, so
    // block 3 ends at 6667 + 667 = 7334.
    ASSERT_FALSE(Approve(sale).refused);
    back = Reloaded();
    EXPECT_EQ(back.record.works[0].blocks[2].completed, 3666);
    EXPECT_EQ(back.record.works[0].blocks[3].completed, 7334);

    // A distribution chosen for the line that does not add up to its amount is never applied.
    const std::string bytes = test::FileBytes(file_);
    WorkTypeAmounts unequal{};
    unequal[2] = 500;
    unequal[3] = 400;
    const auto refused = Approve(sale, TaxLinkage{}, {{0, unequal}});
    ASSERT_TRUE(refused.refused);
    EXPECT_EQ(refused.refused->text, "合計金額が仕訳金額と一致していません！？");
    EXPECT_TRUE(test::FileBytes(file_) == bytes);

    // A distribution chosen by hand for the line is what is written.
    WorkTypeAmounts chosen{};
    chosen[2] = 500;
    chosen[3] = 500;
    // The hand-chosen 500 and 500 are added as given: 3666 + 500 = 4166 and 7334 + 500 = 7834.
    ASSERT_FALSE(Approve(sale, TaxLinkage{}, {{0, chosen}}).refused);
    back = Reloaded();
    EXPECT_EQ(back.record.works[0].blocks[2].completed, 4166);
    EXPECT_EQ(back.record.works[0].blocks[3].completed, 7834);
}

// The of-which amount 40 must survive a save and reload of the draft; approving the reloaded draft
// then adds 100 to 労務費 and 40 to うち労務外注費.
TEST_F(AppropriationApprovalTest, ADraftKeepsItsOfWhichPartsAndPostsThemOnApproval) {
    Slip slip{"外注", {SlipLine{"労務費...", 100, "現金預金", 100}}};
    slip.lines[0].debitOfWhich = 40;
    sim_.record.journal.push_back(VoucherOf(slip));
    SaveDataset(sim_.selection, sim_.record, sim_.images);
    auto back = Reloaded();
    EXPECT_EQ(SlipOf(back.record.journal.back()).lines[0].debitOfWhich, 40);

    const double labour = back.record.income[0].労務費, subcontracted = back.record.income[0].うち労務外注費;
    // Approved from the reloaded dataset, so what is posted is the stored draft and not the one in
    // sim_.
    ASSERT_FALSE(ApproveSlip(back, back.record.journal.size() - 1, real_.record, TaxLinkage{}).refused);
    back = Reloaded();
    EXPECT_EQ(back.record.income[0].労務費, labour + 100);
    EXPECT_EQ(back.record.income[0].うち労務外注費, subcontracted + 40);
}

// Drops both of-which columns from 仕訳_2; the credit of-which 30 must still come back after the
// draft is saved and reloaded.
TEST_F(AppropriationApprovalTest, AFileWithoutTheOfWhichColumnsGetsThemWhenADraftIsSaved) {
    {
        // The enclosing scope closes this handle before SaveDataset writes the file.
        Database db = Database::Open(file_, OpenMode::ReadWrite);
        db.Exec("ALTER TABLE \"仕訳_2\" DROP COLUMN \"借方うち数\"");
        db.Exec("ALTER TABLE \"仕訳_2\" DROP COLUMN \"貸方うち数\"");
    }
    Slip slip{"外注", {SlipLine{"現金預金", 100, "労務費...", 100}}};
    slip.lines[0].creditOfWhich = 30;
    sim_.record.journal.push_back(VoucherOf(slip));
    SaveDataset(sim_.selection, sim_.record, sim_.images);
    EXPECT_EQ(SlipOf(Reloaded().record.journal.back()).lines[0].creditOfWhich, 30);
}

}  // namespace
}  // namespace dorvo
