// Saving a dataset: one transaction, keys of the slots, locks, link amounts, stability.
#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "exchange/RecordJson.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each test gets a fresh sample company file in its own temporary folder; file_ can call
// tmp_.Path() in its initialiser only because tmp_ is declared first, and members initialise in
// declaration order.
class SaveTest : public ::testing::Test {
  protected:
    LoadedDataset Load(int seqNo, int sim) {
        return LoadDataset(test::SampleSelection(file_, seqNo, sim), LoadCause::Switch);
    }
    // Opens the file read-only on every call, so each snapshot shows what is on disk at that
    // moment and never what a session holds in memory.
    std::string Tables() {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        return CompanyTablesJson(db);
    }
    // Compares a snapshot with the current tables; a result of "[]\n" means no row differs.
    std::string Diff(const std::string& before) { return DiffCompanyTables(before, Tables()); }

    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(SaveTest, OpenSaveCyclesLeaveEveryStoredValueAsItWas) {
    // A simulation with journal amounts: the shown その他流動負債 includes them, the file never does.
    test::Execute(file_,
                  "UPDATE \"貸借対照表\" SET \"仕訳_その他流動負債\" = 1200, \"仕訳_未払法人税\" = 300 "
                  "WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-001'");
    test::Execute(file_, "UPDATE \"損益計算書\" SET \"仕訳税\" = 77 WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-001'");
    // The snapshot is taken after the journal columns are set, so the diff measures only what the
    // load-save cycles change.
    const std::string before = Tables();
    // Simulations are visited only at SeqNo 3, so the loops make 4 + 1 + 1 + 1 + 4 = 11 load-save
    // cycles and return to each simulation twice.
    for (int sim : {0, 1, 2, 1, 0}) {
        for (int seq : {3, 2, 1, 0}) {
            if (sim != 0 && seq != 3)
                continue;
            auto d = Load(seq, sim);
            SaveDataset(d.selection, d.record, d.images);
        }
    }
    // Any stored value that a save rewrote, such as a column with journal amounts folded into it,
    // would make this array non-empty.
    EXPECT_EQ(Diff(before), "[]\n");
}

TEST_F(SaveTest, ASimulationSavesItsOwnEarlierRowsAndLeavesTheRealOnesAlone) {
    const std::string earlier = "ｼﾐｭﾚｰｼｮﾝ-001:実データ(3)";
    // With its SeqNo 2 row deleted, the save has to insert a row under this compound title rather
    // than update one.
    test::Execute(file_, "DELETE FROM \"完工高\" WHERE \"ﾀｲﾄﾙ\" = '" + earlier + "' AND \"SeqNo\" = 2");
    test::Execute(file_, "DELETE FROM \"損益計算書\" WHERE \"ﾀｲﾄﾙ\" = '" + earlier + "'");
    const std::string before = Tables();
    auto d = Load(3, 1);
    d.record.works[1].blocks[0].completed = 111;  // the simulation's own figure for 47期
    // Every income row of the compound title was deleted, so this value can only come back through
    // an inserted row.
    d.record.income[1].完成工事高 = 222;
    SaveDataset(d.selection, d.record, d.images);

    auto db = Database::Open(file_, OpenMode::ReadOnly);
    auto st = db.Prepare("SELECT \"土木一式\" FROM \"完工高\" WHERE \"ﾀｲﾄﾙ\" = ?1 AND \"SeqNo\" = 2");
    st.Bind(1, earlier);
    ASSERT_TRUE(st.Step());
    // The deleted 完工高 row is back under the compound title and holds the edited figure.
    EXPECT_DOUBLE_EQ(ValueAsDouble(st.Column(0)), 111);
    auto real =
        db.Prepare("SELECT \"土木一式\" FROM \"完工高\" WHERE \"ﾀｲﾄﾙ\" = '実データ' AND \"SeqNo\" = 2");
    ASSERT_TRUE(real.Step());
    // The real data's row at the same SeqNo keeps the sample's 445000.
    EXPECT_DOUBLE_EQ(ValueAsDouble(real.Column(0)), 445000);
    // Exactly the two new rows and the simulation's own changes; no real row moved.
    const std::string diff = Diff(before);
    // The pattern includes the JSON-escaped quotes, so it matches only diff entries keyed by the
    // plain real-data title.
    EXPECT_EQ(diff.find(R"(\"実データ\"/)"), std::string::npos) << diff;
    EXPECT_NE(diff.find(R"(\"ｼﾐｭﾚｰｼｮﾝ-001:実データ(3)\"/2)"), std::string::npos) << diff;

    // A fresh load checks that the inserted rows come back into the same slots.
    const auto again = Load(3, 1);
    EXPECT_DOUBLE_EQ(again.record.works[1].blocks[0].completed, 111);
    EXPECT_DOUBLE_EQ(again.record.income[1].完成工事高, 222);
}

TEST_F(SaveTest, LockedRowsAreLeftUntouchedAndTheRestIsSaved) {
    test::Execute(file_,
                  "UPDATE \"損益計算書\" SET \"LockFlag\" = 1 WHERE \"ﾀｲﾄﾙ\" = '実データ' AND \"SeqNo\" = 3");
    auto d = Load(3, 0);
    d.record.income[0].完成工事高 = 1;
    d.record.balance[0].現貯金 = 2;
    const SaveReport report = SaveDataset(d.selection, d.record, d.images);
    // The locked row does not make the save throw; it is reported by table, title and SeqNo.
    ASSERT_EQ(report.lockedRows.size(), 1u);
    EXPECT_EQ(report.lockedRows[0], "損益計算書 実データ/3");
    const auto back = Load(3, 0);
    // 1004000 is the sample's stored figure, so the edit to 1 was not written.
    EXPECT_DOUBLE_EQ(back.record.income[0].完成工事高, 1004000);
    // The unlocked balance-sheet row in the same save was written.
    EXPECT_DOUBLE_EQ(back.record.balance[0].現貯金, 2);
}

TEST_F(SaveTest, TheBasePeriodMonthsFollowTheCompanysMonths) {
    auto d = Load(2, 0);
    d.record.company.決算月数 = 11;
    SaveDataset(d.selection, d.record, d.images);
    auto db = Database::Open(file_, OpenMode::ReadOnly);
    auto st = db.Prepare("SELECT \"LockFlag\" FROM \"完工高\" WHERE \"ﾀｲﾄﾙ\" = '実データ' AND \"SeqNo\" = 2");
    ASSERT_TRUE(st.Step());
    // Saving the SeqNo 2 dataset puts the company's 決算月数 into that period's 完工高 LockFlag column,
    // which reads back as 11.
    EXPECT_EQ(ValueAsInteger(st.Column(0)), 11);
}

TEST_F(SaveTest, AFailureHalfWayLeavesTheFileAndTheImagesAsTheyWere) {
    // Each name is a section announced through beforeSection, so the save is made to fail at
    // several different points in turn.
    for (const char* failing : {"社会性等", "貸借対照表", "技術職員", "仕訳_2"}) {
        auto d = Load(3, 2);
        d.record.company.会社名 = "変更後";
        d.record.balance[0].現貯金 += 1;
        // Clearing the journal gives the save slips to delete in 仕訳_2; the final load shows that
        // none of those deletions stayed.
        d.record.journal.clear();
        // Copy kept for comparison: the images may change only after a commit.
        const TableImages imagesBefore = d.images;
        // Raw bytes are a stricter check than a table diff.
        const std::string bytes = test::FileBytes(file_);
        SaveOptions options;
        // The hook gets the table name of each section before it is written; throwing DbError
        // aborts the save there.
        options.beforeSection = [&](std::string_view table) {
            if (table == failing)
                throw DbError("disk full");
        };
        EXPECT_THROW(SaveDataset(d.selection, d.record, d.images, options), DbError) << failing;
        EXPECT_TRUE(test::FileBytes(file_) == bytes) << failing;
        EXPECT_EQ(d.images.company.size(), imagesBefore.company.size());
        EXPECT_EQ(d.images.company.back().会社名, imagesBefore.company.back().会社名) << failing;
    }
    // The sample's two slips of simulation 2 are still stored after every failed attempt.
    EXPECT_EQ(Load(3, 2).record.journal.size(), 2u);
}

TEST_F(SaveTest, TheImagesTakeTheSavedRowsAfterTheCommit) {
    auto d = Load(3, 0);
    d.record.social.賃金不払の件数 = "2";
    // SaveDataset takes the images by reference and refreshes them from the rows it committed.
    SaveDataset(d.selection, d.record, d.images);
    bool found = false;
    // The loop keeps the last match, so a later entry for the same key that still held the old
    // value would fail the test.
    for (const auto& s : d.images.social) {
        if (s.key.ﾀｲﾄﾙ == "実データ" && s.key.SeqNo == 3)
            found = s.賃金不払の件数 == "2";
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace dorvo
