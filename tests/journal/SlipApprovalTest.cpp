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

}  // namespace
}  // namespace dorvo
