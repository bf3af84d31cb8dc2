// New datasets made from locked rows: their own rows start unlocked and their saves write every
// section; a save that meets locked rows says which sections were left.
#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "operations/CarryForward.h"
#include "operations/Refusal.h"
#include "operations/SimulationOps.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

const char* const kSections[] = {"企業情報", "社会性等", "技術職員", "申請許可", "損益計算書", "貸借対照表"};

class LockedSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 48期's real rows and their earlier-period rows are locked (完工高 keeps its months).
        for (const char* table : kSections) {
            test::Execute(file_, std::string("UPDATE \"") + table +
                                     "\" SET \"LockFlag\" = 1 WHERE \"ﾀｲﾄﾙ\" = '実データ'");
        }
    }
    CatalogueFile File() { return test::CatalogueEntry(file_); }

    // A change in every section, saved; then read back. `lockedRows`: the rows of other periods
    // the save meets and leaves.
    void ChangeEverySectionAndSave(int periodIndex, int simulation,
                                   const std::vector<std::string>& lockedRows = {}) {
        auto d = LoadDataset(SelectionFor(File(), periodIndex, simulation), LoadCause::Switch);
        d.record.company.会社名 = "変更建設";
        d.record.social.賃金不払の件数 = "3";
        d.record.works[0].blocks[0].grade1 = 77;
        d.record.works[0].blocks[0].applied = 1;
        d.record.income[0].完成工事高 = 1234;
        d.record.balance[0].現貯金 = 5678;
        const SaveReport report = SaveDataset(d.selection, d.record, d.images);
        EXPECT_EQ(report.lockedRows, lockedRows);
        const auto back = LoadDataset(SelectionFor(File(), periodIndex, simulation), LoadCause::Switch);
        EXPECT_EQ(back.record.company.会社名, "変更建設");
        EXPECT_EQ(back.record.social.賃金不払の件数, "3");
        EXPECT_EQ(back.record.works[0].blocks[0].grade1, 77);
        EXPECT_EQ(back.record.works[0].blocks[0].applied, 1);
        EXPECT_DOUBLE_EQ(back.record.income[0].完成工事高, 1234);
        EXPECT_DOUBLE_EQ(back.record.balance[0].現貯金, 5678);
    }

    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(LockedSourceTest, ASimulationAddedFromLockedRealDataSavesEverySection) {
    const auto added = AddSimulation(File(), 3, "ロック元", 0);
    ChangeEverySectionAndSave(3, added.number);
    // The real rows stay locked and unchanged.
    const auto real = LoadDataset(SelectionFor(File(), 3, 0), LoadCause::Switch);
    EXPECT_EQ(real.record.company.会社名, "株式会社 山河建設");
}

TEST_F(LockedSourceTest, APeriodCarriedForwardFromLockedRowsSavesEverySection) {
    CarryForwardModes all;
    all.incomeStatement = true;
    CarryForward(File(), 0, all, 12);
    // 48期's statements and staff are 49期's previous-period slot: written with it, they stay locked.
    ChangeEverySectionAndSave(4, 0,
                              {"損益計算書 実データ/3", "貸借対照表 実データ/3", "技術職員 実データ/3"});
    // The new period's completed works row holds its months, 12.
    auto db = Database::Open(file_, OpenMode::ReadOnly);
    auto st = db.Prepare("SELECT \"LockFlag\" FROM \"完工高\" WHERE \"ﾀｲﾄﾙ\" = '実データ' AND \"SeqNo\" = 4");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(ValueAsInteger(st.Column(0)), 12);
}

TEST_F(LockedSourceTest, ASaveOfLockedRowsNamesTheSectionsNotSaved) {
    auto d = LoadDataset(SelectionFor(File(), 3, 0), LoadCause::Switch);
    d.record.company.会社名 = "変更建設";
    const SaveReport report = SaveDataset(d.selection, d.record, d.images);
    const auto notice = LockedSectionsNotice(report);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Dorvo データの保存");
    EXPECT_EQ(notice->icon, NoticeIcon::Exclamation);
    EXPECT_EQ(notice->text.rfind("次の項目はロックされているため保存されませんでした。", 0), 0u)
        << notice->text;
    for (const char* table : kSections)
        EXPECT_NE(notice->text.find(table), std::string::npos) << table;
    EXPECT_EQ(notice->text.find("完工高"), std::string::npos) << "12 months is no lock";
}

TEST_F(LockedSourceTest, ACarryForwardThatWouldOverflowSixteenBitsIsRefused) {
    struct Case {
        const char* field;
        const char* sql;
    };
    const Case cases[] = {
        {"事業年度", "UPDATE \"企業情報\" SET \"事業年度\" = 32767 WHERE \"SeqNo\" = 3"},
        {"営業年度", "UPDATE \"企業情報\" SET \"営業年度\" = 32767 WHERE \"SeqNo\" = 3"},
        {"SeqNo", "UPDATE \"企業情報\" SET \"SeqNo\" = 32767 WHERE \"SeqNo\" = 3"},
    };
    for (const auto& c : cases) {
        const auto file = test::MakeSampleCompany(tmp_.Path(), c.field);
        test::Execute(file, c.sql);
        const std::string bytes = test::FileBytes(file);
        try {
            CarryForward(test::CatalogueEntry(file), 0, CarryForwardModes{}, 12);
            ADD_FAILURE() << c.field << " must be refused";
        } catch (const Refusal& r) {
            EXPECT_EQ(r.notice.text,
                      std::string(c.field) + "が上限（32767）に達しているため、年度繰越ができません。");
            EXPECT_EQ(r.notice.title, "年度繰越");
        }
        EXPECT_TRUE(test::FileBytes(file) == bytes) << c.field;
    }
}

}  // namespace
}  // namespace dorvo
