// Two programs on one data file: the desktop's session against another writer (standing for
// dorvo-cli: a load and a save of the same dataset) in one process.
#include <gtest/gtest.h>

#include "dataset/DatasetSession.h"
#include "operations/SimulationOps.h"
#include "storage/ChangeStamp.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Builds a session on file 0 and, separately, a second writer that loads, edits and saves the same
// file with its own images, so the session's checked saves meet changes it did not make.
class SharedFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(userDb_);
        test::CopyReference(tmp_ / "Dorvo.qzd");
        Fresh();
    }
    // Deletes and recreates the sample so that every conflict case starts from the same file, then
    // opens real data again.
    void Fresh() {
        std::filesystem::remove(userDb_ / "山河建設.qzd");
        file_ = test::MakeSampleCompany(userDb_);
        Open(0);
    }
    // Each call replaces the session, dropping any unsaved edits.
    void Open(int simulation) {
        auto cat = BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd");
        auto loaded = LoadDataset(SelectionFor(cat.files[0], 3, simulation), LoadCause::Switch);
        session_.emplace(std::move(cat), std::move(loaded), 0, 3);
    }
    // The other program: reads the dataset, changes it and saves, as dorvo-cli does.
    template <class Edit>
    void OtherProgramSaves(Edit edit, int simulation = 0) {
        // A load of its own gives this writer current images, so its save is never refused as
        // stale.
        LoadedDataset d = LoadDataset(test::SampleSelection(file_, 3, simulation), LoadCause::Switch);
        edit(d.record);
        SaveDataset(d.selection, d.record, d.images);
    }
    // Reads the real data of SeqNo 3 straight from disk, ignoring the session.
    LoadedDataset Stored() { return LoadDataset(test::SampleSelection(file_, 3), LoadCause::Switch); }
    // Read from the file each time; tests expect one step per committed save.
    std::int64_t Stamp() {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        return ReadFileStamp(db);
    }
    // A reference into the session's current record, so edits made through it are what SaveChecked
    // sees; it must be fetched again after Open replaces the session.
    PeriodRecord& Mine() { return session_->Current().record; }

    test::TempFolder tmp_;
    std::filesystem::path userDb_ = tmp_ / "userDb";
    std::filesystem::path file_;
    std::optional<DatasetSession> session_;
    Notice problem_;
};

TEST_F(SharedFileTest, AnUntouchedSaveWritesNothing) {
    for (int simulation : {0, 1, 2}) {  // real data; simulations with journal slips and tax plans
        Open(simulation);
        const std::int64_t stamp = Stamp();
        const std::string bytes = test::FileBytes(file_);
        // With nothing edited SaveChecked still reports Saved, yet neither the stamp nor any byte
        // changes.
        EXPECT_EQ(session_->SaveChecked(problem_), SaveOutcome::Saved) << problem_.text;
        EXPECT_EQ(Stamp(), stamp) << simulation;
        EXPECT_TRUE(test::FileBytes(file_) == bytes) << simulation;
    }
}

TEST_F(SharedFileTest, EveryWriteAdvancesTheStampAndNamesItsSection) {
    const std::int64_t stamp = Stamp();
    OtherProgramSaves([](PeriodRecord& r) { r.balance[0].現貯金 += 10000; });
    // A single save advances the stamp by exactly one.
    EXPECT_EQ(Stamp(), stamp + 1);
    auto db = Database::Open(file_, OpenMode::ReadOnly);
    // SectionsChangedSince lists the sections written after the given stamp, each as table, title
    // and SeqNo.
    const auto changed = SectionsChangedSince(db, stamp);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], (SectionKey{"貸借対照表", "実データ", 3}));
}

TEST_F(SharedFileTest, ChangesInOtherSectionsAreMergedAndReadBack) {
    Mine().balance[0].現貯金 = 4321;
    // The other program changes only the company section while the session holds an unsaved
    // balance-sheet edit.
    OtherProgramSaves([](PeriodRecord& r) { r.company.会社名 = "山河建設工業"; });
    // The newer stamp is noticed before the session saves anything.
    EXPECT_TRUE(session_->ChangedOnDisk());

    // The edits are in different sections, so the session's balance is written, the other
    // program's name is kept, and the result is Merged.
    EXPECT_EQ(session_->SaveChecked(problem_), SaveOutcome::Merged) << problem_.text;
    const LoadedDataset stored = Stored();
    EXPECT_DOUBLE_EQ(stored.record.balance[0].現貯金, 4321);
    EXPECT_EQ(stored.record.company.会社名, "山河建設工業");
    EXPECT_EQ(Mine().company.会社名, "山河建設工業") << "the other program's change is shown";
    EXPECT_FALSE(session_->ChangedOnDisk());
    // The merged state is the session's new starting point: the next save is an ordinary one.
    Mine().balance[0].現貯金 = 5000;
    // Saved, not Merged: after the merge the session's baseline is the file as it now stands.
    EXPECT_EQ(session_->SaveChecked(problem_), SaveOutcome::Saved);
    EXPECT_DOUBLE_EQ(Stored().record.balance[0].現貯金, 5000);
}

TEST_F(SharedFileTest, AChangeInTheSameSectionIsAConflictAndEachAnswerDoesWhatItSays) {
    enum class Answer { Reload, Overwrite, Cancel };
    struct Case {
        Answer answer;
        double storedCash;  // 現貯金 in the file after the answer
        double shownCash;   // in the session
    };
    // Both sides edit the balance sheet. Reload takes the file's 200; Overwrite writes 111
    // together with the session's company name; Cancel leaves 200 in the file while the session
    // keeps 111.
    for (const Case& c : {Case{Answer::Reload, 200, 200}, Case{Answer::Overwrite, 111, 111},
                          Case{Answer::Cancel, 200, 111}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A fresh file and session for each case, so no case sees another's writes.
        Fresh();
        Mine().balance[0].現貯金 = 111;
        Mine().company.会社名 = "自分の変更";
        OtherProgramSaves([](PeriodRecord& r) {
            r.balance[0].現貯金 = 200;
            r.balance[0].短期借入金 += 10000;
        });
        const std::string other = test::FileBytes(file_);
        ASSERT_EQ(session_->SaveChecked(problem_), SaveOutcome::Conflict);
        // Only the balance sheet is in conflict; the session's company-name change has no rival
        // and is not listed.
        ASSERT_EQ(session_->Conflicts().size(), 1u);
        EXPECT_EQ(session_->Conflicts()[0].section, "貸借対照表");
        EXPECT_TRUE(test::FileBytes(file_) == other) << "a conflict writes nothing";

        if (c.answer == Answer::Reload)
            ASSERT_TRUE(session_->Reload(problem_));
        if (c.answer == Answer::Overwrite)
            ASSERT_EQ(session_->SaveOverwriting(problem_), SaveOutcome::Saved);
        const LoadedDataset stored = Stored();
        EXPECT_DOUBLE_EQ(stored.record.balance[0].現貯金, c.storedCash);
        EXPECT_DOUBLE_EQ(Mine().balance[0].現貯金, c.shownCash);
        // Only Overwrite writes the session's name. With Reload or Cancel the sample's name stays,
        // so no part of a refused save reaches the file.
        EXPECT_EQ(stored.record.company.会社名, c.answer == Answer::Overwrite ? "自分の変更" : "株式会社 山河建設");
        // Cancel keeps the conflict, so the next checked save is refused again.
        if (c.answer == Answer::Cancel)
            EXPECT_EQ(session_->SaveChecked(problem_), SaveOutcome::Conflict) << "still refused";
        else
            EXPECT_FALSE(session_->ChangedOnDisk());
    }
}

TEST_F(SharedFileTest, ADeletedSimulationIsNotRecreated) {
    Open(2);
    Mine().balance[0].現貯金 = 999;
    // The simulation is deleted from the file by another route while the session holds an edit to
    // it.
    ASSERT_FALSE(DeleteSimulation(test::CatalogueEntry(file_), 3, 2));
    // SaveChecked reports Gone, the plain Save fails as well, and the count below shows that no
    // balance-sheet row of the simulation was written back.
    EXPECT_EQ(session_->SaveChecked(problem_), SaveOutcome::Gone);
    EXPECT_FALSE(session_->Save(problem_));
    auto db = Database::Open(file_, OpenMode::ReadOnly);
    auto st = db.Prepare("SELECT count(*) FROM \"貸借対照表\" WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-002'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(ValueAsInteger(st.Column(0)), 0);
}

TEST_F(SharedFileTest, AWriterWithStaleImagesIsRefusedAndWritesNothing) {
    // Loaded before the other program's save, so its images describe an older file.
    LoadedDataset late = Stored();
    OtherProgramSaves([](PeriodRecord& r) { r.balance[0].現貯金 = 1; });
    const std::string bytes = test::FileBytes(file_);
    late.record.balance[0].現貯金 = 2;
    // SaveDataset itself detects the stale images and throws FileChangedError before anything is
    // written.
    EXPECT_THROW(SaveDataset(late.selection, late.record, late.images), FileChangedError);
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
}

}  // namespace
}  // namespace dorvo
