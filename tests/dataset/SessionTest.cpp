// Switching datasets: save first, stop on a failed save, nothing for the open dataset.
#include "dataset/DatasetSession.h"

#include <gtest/gtest.h>

#include "dataset/NewFileSave.h"
#include "operations/FileOps.h"
#include "support/FakePrompter.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// SetUp copies the reference database, creates the sample company in the user folder, builds the
// catalogue, and starts a session on file 0 with its SeqNo 3 real data loaded.
class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(userDb_);
        test::CopyReference(tmp_ / "Dorvo.qzd");
        file_ = test::MakeSampleCompany(userDb_);
        auto cat = BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd");
        auto loaded = LoadDataset(SelectionFor(cat.files[0], 3, 0), LoadCause::Other);
        // The 0 and 3 name the file index and period of the loaded dataset; they must agree with
        // the selection passed in.
        session_.emplace(std::move(cat), std::move(loaded), 0, 3);
    }
    test::TempFolder tmp_;
    std::filesystem::path userDb_ = tmp_ / "userDb";
    std::filesystem::path file_;
    // Optional because the session can only be built in SetUp, once the catalogue and the loaded
    // dataset exist.
    std::optional<DatasetSession> session_;
};

TEST_F(SessionTest, OpeningTheOpenDatasetDoesNothing) {
    session_->Current().record.balance[0].現貯金 = 1;
    const std::string before = test::FileBytes(file_);
    Notice problem;
    // File 0, period 3, real data is what is already open, so nothing is saved or reloaded: the
    // bytes stay the same and the unsaved edit stays in memory.
    EXPECT_EQ(session_->Open(0, 3, 0, problem), OpenOutcome::AlreadyOpen);
    EXPECT_TRUE(test::FileBytes(file_) == before);
    EXPECT_DOUBLE_EQ(session_->Current().record.balance[0].現貯金, 1);
}

TEST_F(SessionTest, ASwitchSavesTheCurrentDatasetFirst) {
    session_->Current().record.balance[0].現貯金 = 4321;
    Notice problem;
    // Switching to simulation 2 first saves the edited real data; the simulation arrives with its
    // link amounts taken.
    ASSERT_EQ(session_->Open(0, 3, 2, problem), OpenOutcome::Opened);
    EXPECT_EQ(session_->Current().selection.Title(), "ｼﾐｭﾚｰｼｮﾝ-002");
    EXPECT_TRUE(session_->Current().record.link.taken);
    ASSERT_EQ(session_->Open(0, 3, 0, problem), OpenOutcome::Opened);
    // Switching back reloads from disk, so 4321 shows that the first switch saved it.
    EXPECT_DOUBLE_EQ(session_->Current().record.balance[0].現貯金, 4321);
}

TEST_F(SessionTest, AFailedSaveStopsTheSwitch) {
    // Every section throws, so the save that precedes the switch cannot succeed.
    session_->Options().beforeSection = [](std::string_view) { throw DbError("disk full"); };
    session_->Current().record.balance[0].現貯金 = 99;
    Notice problem;
    EXPECT_EQ(session_->Open(0, 2, 0, problem), OpenOutcome::SaveFailed);
    // The failure comes back through the Notice, with the save title and the text of the error.
    EXPECT_EQ(problem.title, "Dorvo データの保存");
    EXPECT_NE(problem.text.find("disk full"), std::string::npos);
    // Still period 3: the switch was abandoned.
    EXPECT_EQ(session_->Period(), 3);
    EXPECT_DOUBLE_EQ(session_->Current().record.balance[0].現貯金, 99);  // the edit is still there to retry
}

TEST_F(SessionTest, OnlyDatasetsOfTheCatalogueOpen) {
    Notice problem;
    // There is no second file, no period 4 and no simulation 3, and period 2 has no simulation 1.
    EXPECT_EQ(session_->Open(1, 0, 0, problem), OpenOutcome::NotADataset);
    EXPECT_EQ(session_->Open(0, 4, 0, problem), OpenOutcome::NotADataset);
    EXPECT_EQ(session_->Open(0, 3, 3, problem), OpenOutcome::NotADataset);
    EXPECT_EQ(session_->Open(0, 2, 1, problem), OpenOutcome::NotADataset);  // simulations live in 48期 only
}

TEST_F(SessionTest, AFileThatCannotBeLoadedLeavesTheCurrentDatasetOpen) {
    // With its 社会性等 row gone, SeqNo 1 cannot be loaded, and the error text names that table.
    test::Execute(file_, "DELETE FROM \"社会性等\" WHERE \"SeqNo\" = 1");
    Notice problem;
    EXPECT_EQ(session_->Open(0, 1, 0, problem), OpenOutcome::LoadFailed);
    EXPECT_NE(problem.text.find("社会性等"), std::string::npos);
    EXPECT_EQ(session_->Period(), 3);
}

TEST_F(SessionTest, DeletingAnotherFileKeepsTheOpenDatasetAndItsEdits) {
    // A second company whose name sorts first moves the open file to index 1.
    const auto other = test::MakeSampleCompany(userDb_, "A社");
    session_->UpdateCatalogue(BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd"));
    EXPECT_EQ(session_->File(), 1);  // 山河建設 now sorts after A社
    session_->Current().record.balance[0].現貯金 = 777;
    std::filesystem::remove(other);
    session_->UpdateCatalogue(BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd"));
    ASSERT_TRUE(session_->HasDataset());
    // After A社 is removed the index follows the open file back to 0, and the edit survives both
    // rebuilds.
    EXPECT_EQ(session_->File(), 0);
    EXPECT_EQ(session_->Period(), 3);
    EXPECT_DOUBLE_EQ(session_->Current().record.balance[0].現貯金, 777);

    // Removing the open file itself makes the next rebuild drop the dataset.
    std::filesystem::remove(file_);
    session_->UpdateCatalogue(BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd"));
    EXPECT_FALSE(session_->HasDataset());
    Notice problem;
    // With no dataset, Save returns true and does not create the file again.
    EXPECT_TRUE(session_->Save(problem)) << "nothing is saved into a deleted file";
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(SessionTest, ANewFileStaysThroughARebuildAndItsFirstSaveNamesIt) {
    test::FakePrompter prompter;
    NewFileStart start = StartNewDataFile(userDb_, tmp_ / "Dorvo.qzd", 1, {12, 12, 12, 12, 12, 12}, prompter);
    ASSERT_FALSE(start.cancelled);
    LoadedDataset fresh;
    fresh.selection = start.selection;
    fresh.record = start.record;
    // StartNew installs a dataset that has not been saved yet, which IsNewFile then reports.
    session_->StartNew(std::move(fresh));
    ASSERT_TRUE(session_->IsNewFile());
    session_->UpdateCatalogue(BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd"));
    ASSERT_TRUE(session_->HasDataset()) << "a rebuild does not drop the unsaved new file";

    // Without a company name nothing is written and the file stays new.
    Notice problem;
    // Save refuses while the company name is empty and puts the reason in the Notice.
    EXPECT_FALSE(session_->Save(problem));
    EXPECT_EQ(problem.text, "企業名を入力して下さい。");
    EXPECT_TRUE(session_->IsNewFile());

    session_->Current().record.company.会社名 = "新星";
    session_->Current().record.company.key.事業年度 = 7;
    // The first save takes the file name from 会社名 and the year from the key's 事業年度.
    ASSERT_TRUE(session_->Save(problem)) << problem.text;
    EXPECT_FALSE(session_->IsNewFile());
    EXPECT_EQ(session_->Current().selection.DB, "新星");
    EXPECT_EQ(session_->Current().selection.NenDo, 7);
    EXPECT_TRUE(std::filesystem::exists(userDb_ / "新星.qzd"));
    // Nothing is left under the kNoNameFile name once the file has its real name.
    EXPECT_FALSE(std::filesystem::exists(userDb_ / kNoNameFile));
    session_->UpdateCatalogue(BuildCatalogue(userDb_, tmp_ / "Dorvo.qzd"));
    // The saved file joins the catalogue in sorted order, and the session's index follows it.
    EXPECT_EQ(session_->File(), 1);  // 新星 sorts after 山河建設
    EXPECT_EQ(session_->Period(), 0);
}

TEST_F(SessionTest, AReopenThatCannotLoadKeepsTheOpenDataset) {
    session_->Current().record.balance[0].現貯金 = 55;
    test::Execute(file_, "DELETE FROM \"社会性等\" WHERE \"SeqNo\" = 1");
    Notice problem;
    // Period 1 cannot be loaded, so the session keeps period 3 along with its edit.
    EXPECT_EQ(session_->Reopen(0, 1, 0, problem), OpenOutcome::LoadFailed);
    ASSERT_TRUE(session_->HasDataset());
    EXPECT_EQ(session_->Period(), 3);
    EXPECT_DOUBLE_EQ(session_->Current().record.balance[0].現貯金, 55);
    // Reading the open dataset again drops its unsaved edit: nothing was saved first.
    EXPECT_EQ(session_->Reopen(0, 3, 0, problem), OpenOutcome::Opened);
    EXPECT_NE(session_->Current().record.balance[0].現貯金, 55);
}

}  // namespace
}  // namespace dorvo
