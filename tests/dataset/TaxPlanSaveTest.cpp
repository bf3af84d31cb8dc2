// Tax plans saved with their dataset: typed on the sheet, saved, read back; a failure leaves the
// file as it was; an untouched plan is never written.
#include <gtest/gtest.h>

#include "accounts/TaxSheet.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "storage/TableRows.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

class TaxPlanSaveTest : public ::testing::Test {
  protected:
    LoadedDataset Load(int sim) {
        return LoadDataset(test::SampleSelection(file_, 3, sim), LoadCause::Switch);
    }
    std::size_t Rows(const char* table) {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        return ReadRows(db, table).size();
    }
    // A deduction of 2000, a credit of 100 and a checklist amount of 700 on 連動OFF/手動.
    static void Type(LoadedDataset& d) {
        TaxSheetEntries typed;
        typed.deductions[0] = {"受取配当等の益金不算入額", 2000};
        typed.creditsCorporation[1] = 100;
        ASSERT_TRUE(SetChecklist(d.record, d.selection, TaxSheetVariant::UnlinkedManual, {700}));
        RebuildTaxSheet(d.record, d.selection, TaxSheetVariant::UnlinkedManual, typed);
    }
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(TaxPlanSaveTest, ATypedPlanSurvivesSaveAndReopenAndTheOthersStayUnwritten) {
    const std::size_t mainRows = Rows("税務2_MAIN");
    auto d = Load(1);
    Type(d);
    const TaxPlan typed = d.record.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動");
    SaveDataset(d.selection, d.record, d.images);
    // Only the variant in force and its checklist were written.
    EXPECT_EQ(Rows("税務2_MAIN"), mainRows + 1);
    const auto back = Load(1);
    EXPECT_TRUE(back.record.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動") == typed);
    EXPECT_DOUBLE_EQ(back.record.taxChecklists.at("ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動").amounts[0], 700);
    // The variants not stored are the simulation's plan under their own titles.
    EXPECT_EQ(back.record.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-001:連動ON/手動").main.key.ﾀｲﾄﾙ,
              "ｼﾐｭﾚｰｼｮﾝ-001:連動ON/手動");
    // A second open and save writes nothing more.
    auto again = Load(1);
    SaveDataset(again.selection, again.record, again.images);
    EXPECT_EQ(Rows("税務2_MAIN"), mainRows + 1);
    const auto third = Load(1);
    EXPECT_TRUE(third.record.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動") == typed);
}

TEST_F(TaxPlanSaveTest, TheRealDatasPlanIsSavedUnderItsOwnTitle) {
    auto d = Load(0);
    TaxSheetEntries typed;
    typed.additions[0] = {"寄付金損金不算入額", 300};
    RebuildTaxSheet(d.record, d.selection, TaxSheetVariant::RealData, typed);
    SaveDataset(d.selection, d.record, d.images);
    const auto back = Load(0);
    EXPECT_EQ(back.record.taxPlan.main.key.ﾀｲﾄﾙ, "実データ");
    EXPECT_EQ(back.record.taxPlan.main.種別, "手動");
    EXPECT_EQ(back.record.taxPlan.additions.items[1].label, "寄付金損金不算入額");
    EXPECT_DOUBLE_EQ(back.record.taxPlan.main.加算金額計,
                     back.record.taxPlan.additions.items[0].amount + 300);
}

TEST_F(TaxPlanSaveTest, AFailureWhileTheTaxPlansAreWrittenLeavesTheFileAsItWas) {
    auto d = Load(1);
    Type(d);
    d.record.company.会社名 = "変更後";
    const std::string bytes = test::FileBytes(file_);
    SaveOptions options;
    options.beforeSection = [](std::string_view table) {
        if (table == "税務2_MAIN")
            throw DbError("disk full");
    };
    EXPECT_THROW(SaveDataset(d.selection, d.record, d.images, options), DbError);
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
}

}  // namespace
}  // namespace dorvo
