// Approving a slip of the sample company's simulation: all or nothing, in the file and in memory.
#include <gtest/gtest.h>

#include "journal/Slip.h"
#include "journal/SlipApproval.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

class SlipApprovalTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim_ = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
        real_ = LoadDataset(test::SampleSelection(file_, 3, 0), LoadCause::Other);
        // A new draft: cash 100 against short-term borrowings 100.
        Slip draft{"借入", {SlipLine{"現金預金", 100, "短期借入金", 100}}};
        sim_.record.journal.push_back(VoucherOf(draft));
        index_ = sim_.record.journal.size() - 1;
    }
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
    LoadedDataset sim_, real_;
    std::size_t index_ = 0;
};

TEST_F(SlipApprovalTest, AnApprovedSlipIsPostedLinkedAndSavedOnce) {
    const double cash = sim_.record.balance[0].現貯金;
    const double borrowings = sim_.record.balance[0].短期借入金;
    for (const std::int32_t linked : {1, 0}) {
        // Each setting on a fresh copy of the sample company.
        file_ = test::MakeSampleCompany(tmp_.Path(), "linked" + std::to_string(linked));
        SetUp();
        TaxLinkage linkage;
        linkage.simulationLinked = linked;
        const auto r = ApproveSlip(sim_, index_, real_.record, linkage);
        ASSERT_FALSE(r.refused) << r.refused->text;
        const auto back = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
        EXPECT_DOUBLE_EQ(back.record.balance[0].現貯金, cash + 100) << linked;
        EXPECT_DOUBLE_EQ(back.record.balance[0].短期借入金, borrowings + 100) << linked;
        EXPECT_DOUBLE_EQ(back.record.balance[0].資産合計, back.record.balance[0].負債資本合計) << linked;
        ASSERT_EQ(back.record.journal.size(), index_ + 1);
        EXPECT_TRUE(SlipOf(back.record.journal[index_]).approved);
        EXPECT_EQ(ApproveSlip(sim_, index_, real_.record, linkage).refused->text, "この伝票は承認済みです。");
    }
}

TEST_F(SlipApprovalTest, AFailureHalfWayLeavesTheFileAndTheRecordAsTheyWere) {
    const std::string bytes = test::FileBytes(file_);
    const PeriodRecord before = sim_.record;
    SaveOptions options;
    options.beforeSection = [](std::string_view table) {
        if (table == "仕訳_2") throw DbError("disk full");
    };
    const auto r = ApproveSlip(sim_, index_, real_.record, TaxLinkage{}, options);
    ASSERT_TRUE(r.refused);
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
    EXPECT_DOUBLE_EQ(sim_.record.balance[0].現貯金, before.balance[0].現貯金);
    EXPECT_FALSE(SlipOf(sim_.record.journal[index_]).approved);
}

TEST_F(SlipApprovalTest, RealDataAndShortagesAreRefusedWithNothingWritten) {
    const std::string bytes = test::FileBytes(file_);
    auto real = real_;
    real.record.journal.push_back(sim_.record.journal[index_]);
    EXPECT_TRUE(ApproveSlip(real, real.record.journal.size() - 1, real_.record, TaxLinkage{}).refused);
    Slip tooMuch{"返済", {SlipLine{"短期借入金", 1.0e9, "現金預金", 1.0e9}}};
    sim_.record.journal[index_] = VoucherOf(tooMuch);
    const auto r = ApproveSlip(sim_, index_, real_.record, TaxLinkage{});
    ASSERT_TRUE(r.refused);
    EXPECT_NE(r.refused->text.find("短期借入金の残高が不足のため承認できません。"), std::string::npos);
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
}

TEST_F(SlipApprovalTest, TwoLossesInARowKeepALinkedSheetBalancedAcrossAReload) {
    // A loss large enough to leave no tax: with the link on, the tax payable goes and other
    // current assets take the rest above their base. The base is kept in the file, so that the
    // second approval, after a reload, starts from it instead of counting the first refund again.
    TaxLinkage linkage;
    linkage.simulationLinked = 1;
    const double base = sim_.record.link.currentAssetBase;
    for (int round = 0; round < 2; ++round) {
        sim_ = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
        EXPECT_DOUBLE_EQ(sim_.record.link.currentAssetBase, base) << round;
        sim_.record.journal.push_back(VoucherOf(Slip{"損失", {SlipLine{"特別損失", 500000, "未払金", 500000}}}));
        const auto r = ApproveSlip(sim_, sim_.record.journal.size() - 1, real_.record, linkage);
        ASSERT_FALSE(r.refused) << r.refused->text;
        const auto back = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
        EXPECT_DOUBLE_EQ(back.record.balance[0].資産合計, back.record.balance[0].負債資本合計) << round;
    }
}

// The sample's base period by work type (土木一式, 建築一式, とび・土工・コンクリート, 管, ほ装, 水道施設).
constexpr std::size_t kSampleTypes[] = {0, 2, 5, 10, 15, 28};

std::vector<double> SampleWorks(const LoadedDataset& d) {
    std::vector<double> out;
    for (const std::size_t w : kSampleTypes)
        out.push_back(d.record.works.at(0).blocks[w].completed);
    return out;
}

// A sale of 10,000 on completed works is spread by the automatic split (the remainder on 土木一式),
// the split is stored with the approved slip, and the reversal, made after a reload, takes it back
// negated: every work type returns to its amount.
TEST_F(SlipApprovalTest, AReversedCompletedWorksSlipTakesEveryWorkTypeBack) {
    const std::vector<double> before = SampleWorks(sim_);
    ASSERT_EQ(before, (std::vector<double>{468000, 342000, 51500, 33500, 70000, 39000}));
    const double sales = sim_.record.income[0].完成工事高;
    sim_.record.journal[index_] =
        VoucherOf(Slip{"完工", {SlipLine{"完成工事未収入金", 10000, "完成工事高...", 10000}}});
    const auto r = ApproveSlip(sim_, index_, real_.record, TaxLinkage{});
    ASSERT_FALSE(r.refused) << r.refused->text;

    auto back = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    EXPECT_EQ(SampleWorks(back), (std::vector<double>{472664, 345406, 52012, 33833, 70697, 39388}));
    EXPECT_DOUBLE_EQ(back.record.income[0].完成工事高, sales + 10000);
    EXPECT_EQ(back.record.journal[index_].lines[0].貸方うち数,
              "土木一式=4664;建築一式=3406;とび・土工・コンクリート=512;管=333;ほ装=697;水道施設=388");

    std::vector<Slip> slips = SlipsOf(back.record.journal);
    ASSERT_FALSE(CheckReversal(slips, index_));
    back.record.journal.push_back(VoucherOf(ReversalOf(slips, index_)));
    const auto reversed = ApproveSlip(back, back.record.journal.size() - 1, real_.record, TaxLinkage{});
    ASSERT_FALSE(reversed.refused) << reversed.refused->text;
    const auto again = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    EXPECT_EQ(SampleWorks(again), before);
    EXPECT_DOUBLE_EQ(again.record.income[0].完成工事高, sales);
    const Slip reversal = SlipOf(again.record.journal.back());
    EXPECT_TRUE(reversal.approved);
    EXPECT_EQ(reversal.title, "完工（逆仕訳：伝票番号 2）");
    slips = SlipsOf(again.record.journal);
    ASSERT_TRUE(CheckReversal(slips, index_));
    EXPECT_EQ(CheckReversal(slips, index_)->text, "この伝票は逆仕訳済みです。");
}

// An approved slip written by an older version kept no split: its reversal is spread by the
// automatic split of the amounts at that time, which gives the total back exactly. From 472,664,
// 345,406, 52,012, 33,833, 70,697 and 39,388 (T = 1,014,000), −10,000 cuts to −4,662, −3,407,
// −513, −334, −698 and −389 (−10,003); the 3 left goes to 土木一式.
TEST_F(SlipApprovalTest, AReversalOfAnOlderSlipWithoutItsSplitGivesTheTotalBack) {
    sim_.record.journal[index_] =
        VoucherOf(Slip{"完工", {SlipLine{"完成工事未収入金", 10000, "完成工事高...", 10000}}});
    ASSERT_FALSE(ApproveSlip(sim_, index_, real_.record, TaxLinkage{}).refused);
    sim_.record.journal[index_].lines[0].貸方うち数.clear();
    SaveDataset(sim_.selection, sim_.record, sim_.images);

    auto back = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    const std::vector<Slip> slips = SlipsOf(back.record.journal);
    EXPECT_FALSE(slips[index_].lines[0].worksChanges);
    back.record.journal.push_back(VoucherOf(ReversalOf(slips, index_)));
    const auto r = ApproveSlip(back, back.record.journal.size() - 1, real_.record, TaxLinkage{});
    ASSERT_FALSE(r.refused) << r.refused->text;
    EXPECT_EQ(SampleWorks(back), (std::vector<double>{468005, 341999, 51499, 33499, 69999, 38999}));
}

// A slip of zeros (a sample taken without amounts) is refused like the other approval refusals,
// and nothing is written.
TEST_F(SlipApprovalTest, ASlipOfZerosIsRefusedWithNothingWritten) {
    sim_.record.journal[index_] = VoucherOf(Slip{"見本", {SlipLine{"現金預金", 0, "短期借入金", 0}}});
    SaveDataset(sim_.selection, sim_.record, sim_.images);
    const std::string bytes = test::FileBytes(file_);
    const auto r = ApproveSlip(sim_, index_, real_.record, TaxLinkage{});
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(r.refused->text, "金額が入力されていません。");
    EXPECT_EQ(r.refused->title, "仕訳の承認");
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
    EXPECT_FALSE(SlipOf(sim_.record.journal[index_]).approved);
}

}  // namespace
}  // namespace dorvo
