// New file, import, back-up and delete of whole data files.
#include "operations/FileOps.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dataset/Home.h"
#include "dataset/NewFileSave.h"
#include "support/FakePrompter.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Every test gets a user database folder, an outside folder and a copy of the reference database,
// Dorvo.qzd. The fake prompter records each question and answers with `answer`.
class FileOpsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(userDb_);
        std::filesystem::create_directories(outside_);
        test::CopyReference(reference_);
    }
    test::TempFolder tmp_;
    std::filesystem::path userDb_ = tmp_ / "userDb";
    std::filesystem::path outside_ = tmp_ / "documents";
    std::filesystem::path reference_ = tmp_ / "Dorvo.qzd";
    test::FakePrompter prompter_;
};

TEST_F(FileOpsTest, ANewFileStartsFromTheReferenceAndIsNamedByItsFirstSave) {
    const std::array<std::int16_t, 6> months = {12, 12, 12, 12, 12, 12};
    // At 20 the start is refused with a file-full notice, while 19 is accepted further down.
    auto full = StartNewDataFile(userDb_, reference_, 20, months, prompter_);
    ASSERT_TRUE(full.refused);
    EXPECT_EQ(full.refused->text, "ﾌｧｲﾙが一杯です。");
    EXPECT_EQ(full.refused->title, "新規データ作成");

    prompter_.answer = false;
    auto cancelled = StartNewDataFile(userDb_, reference_, 0, months, prompter_);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.statusText, "新規ﾃﾞｰﾀﾍﾞｰｽの作成ｷｬﾝｾﾙ。");
    // After a cancel no NoName.qzd is left behind.
    EXPECT_FALSE(std::filesystem::exists(userDb_ / "NoName.qzd"));
    EXPECT_EQ(prompter_.asked.back().title, "新しいﾃﾞｰﾀﾌｧｲﾙの作成の確認");

    prompter_.answer = true;
    auto started = StartNewDataFile(userDb_, reference_, 19, {6, 12, 12, 12, 12, 12}, prompter_);
    ASSERT_FALSE(started.refused);
    ASSERT_TRUE(std::filesystem::exists(userDb_ / "NoName.qzd"));
    EXPECT_EQ(started.selection.worksSlots, 4);  // 6 + 12 + 12 = 30, + 12 passes 35 at the fourth
    ASSERT_EQ(started.record.works.size(), 4u);
    EXPECT_EQ(started.record.works[0].months, 6);
    started.record.company.会社名 = "新星工業";
    // The first save names the file after 会社名, here 新星工業.qzd.
    const auto saved = SaveNewFile(userDb_, started.record, "1");
    ASSERT_TRUE(saved.saved) << saved.problem.text;
    EXPECT_TRUE(std::filesystem::exists(userDb_ / "新星工業.qzd"));
}

TEST_F(FileOpsTest, ImportAsksBeforeReplacingAndNeverTouchesTheOpenFile) {
    const auto source = test::MakeSampleCompany(outside_, "山河建設");
    const auto first = ImportDataFile(userDb_, reference_, source, {}, prompter_);
    ASSERT_TRUE(first.done);
    // The first import adds the file under the source's name.
    EXPECT_EQ(first.notice->text, "山河建設をDorvoデータベースに追加しました。");
    EXPECT_EQ(first.notice->title, "データベースの取込");

    const std::string before = test::FileBytes(userDb_ / "山河建設.qzd");
    // The source is changed, so a later replace shows up as different bytes.
    test::Execute(source, "UPDATE \"企業情報\" SET \"会社名\" = '改名'");
    prompter_.answer = false;
    const auto declined = ImportDataFile(userDb_, reference_, source, {}, prompter_);
    EXPECT_FALSE(declined.done);
    // When the answer is no, nothing is done and the existing copy stays byte-identical.
    EXPECT_EQ(prompter_.asked.back().text, "山河建設は、既に存在しています上書きしますか？");
    EXPECT_TRUE(test::FileBytes(userDb_ / "山河建設.qzd") == before);

    // The open file itself, and another file of its name (here another folder, other content).
    const auto open = userDb_ / "山河建設.qzd";
    const struct {
        std::filesystem::path source;
        std::string text;
    } refusals[] = {
        {open, "開いているデータファイルにそのファイル自身は読み込めません。"},
        {source, "同じ名前のデータファイル「山河建設」を開いています。閉じてから読み込んで下さい。"},
    };
    for (const auto& r : refusals) {
        // With `open` passed as the open file, importing either the open file itself or another
        // file of the same name is refused. The open file's bytes stay unchanged.
        const auto onto = ImportDataFile(userDb_, reference_, r.source, open, prompter_);
        EXPECT_FALSE(onto.done);
        ASSERT_TRUE(onto.notice);
        EXPECT_EQ(onto.notice->text, r.text);
        EXPECT_EQ(onto.notice->title, "データベースの取込");
        EXPECT_TRUE(test::FileBytes(open) == before);
    }

    prompter_.answer = true;
    EXPECT_TRUE(ImportDataFile(userDb_, reference_, source, {}, prompter_).done);
    EXPECT_FALSE(test::FileBytes(userDb_ / "山河建設.qzd") == before);
    // rfind(..., 0) matches only at the start of the name, so this checks that no file starting
    // with ".dorvo-" is left in the folder.
    for (const auto& e : std::filesystem::directory_iterator(userDb_)) {
        EXPECT_EQ(e.path().filename().string().rfind(".dorvo-", 0), std::string::npos) << e.path();
    }
}

TEST_F(FileOpsTest, ImportRefusesWhatIsNotOurDataFile) {
    { std::ofstream(outside_ / "memo.qzd") << "just a text"; }
    const auto target = test::MakeSampleCompany(userDb_, "memo");
    const std::string before = test::FileBytes(target);
    // A text file and a missing file get the same refusal and ask for the dialog again. The
    // same-named file already in the folder stays byte-identical, and no question is asked.
    for (const auto& source : {outside_ / "memo.qzd", outside_ / "missing.qzd"}) {
        const auto r = ImportDataFile(userDb_, reference_, source, {}, prompter_);
        EXPECT_FALSE(r.done);
        EXPECT_TRUE(r.reopenDialog);
        ASSERT_TRUE(r.notice);
        EXPECT_EQ(r.notice->text, "指定されたデータはDorvoデータベースではありません。\n再入力して下さい");
    }
    EXPECT_TRUE(test::FileBytes(target) == before) << "a bad file never replaces a good one";
    EXPECT_TRUE(prompter_.asked.empty());
}

TEST_F(FileOpsTest, BackupCopiesTheOpenFileButNeverOntoItselfOrTheReference) {
    const auto open = test::MakeSampleCompany(userDb_, "山河建設");
    // A backup onto the open file itself is refused and reopens the dialog.
    EXPECT_TRUE(BackupDataFile(open, userDb_ / "山河建設.qzd", reference_).reopenDialog);
    const auto ref = BackupDataFile(open, reference_, reference_);
    EXPECT_TRUE(ref.reopenDialog);
    EXPECT_EQ(ref.notice->text, "Dorvo.qzdへの書込みはできません。");
    const auto target = outside_ / "控え.qzd";
    { std::ofstream(target) << "old backup"; }
    // An existing file at the target is overwritten and ends byte-identical to the open file.
    const auto done = BackupDataFile(open, target, reference_);
    ASSERT_TRUE(done.done);
    EXPECT_TRUE(test::FileBytes(target) == test::FileBytes(open));
    EXPECT_EQ(done.notice->title, "データの待避");
    // The status text joins the paths with plain を, while the notice puts full-width spaces around
    // it.
    EXPECT_EQ(done.statusText, open.string() + "を" + target.string() + "に待避しました。");
    EXPECT_EQ(done.notice->text, open.string() + "　を　" + target.string() + "に待避しました。");
}

TEST_F(FileOpsTest, DeletingAsksTwiceAndStopsAtAnyNo) {
    const auto file = test::MakeSampleCompany(userDb_, "山河建設");
    prompter_.answer = false;
    // The first round asks one question, stored at asked[0], and stops at its no. The file stays.
    EXPECT_FALSE(DeleteDataFile(file, reference_, prompter_).done);
    EXPECT_TRUE(std::filesystem::exists(file));
    prompter_.answer = true;
    const auto r = DeleteDataFile(file, reference_, prompter_);
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_GE(prompter_.asked.size(), 3u);
    // The confirming round asks twice, at asked[1] and asked[2], before the file goes.
    EXPECT_EQ(prompter_.asked[1].text, "データファイル山河建設を削除しますか？");
    EXPECT_EQ(prompter_.asked[2].text, "データファイル山河建設が削除されます。");
    EXPECT_EQ(r.notice->text, "データファイル山河建設を削除しました。");
    EXPECT_EQ(r.notice->title, "Dorvo データファイルの削除");

    // Neither the unsaved new file nor the reference database goes, and nothing is asked.
    std::filesystem::copy_file(reference_, userDb_ / kNoNameFile);
    const std::size_t asked = prompter_.asked.size();
    for (const auto& kept : {userDb_ / kNoNameFile, reference_}) {
        const auto refused = DeleteDataFile(kept, reference_, prompter_);
        EXPECT_FALSE(refused.done);
        EXPECT_EQ(refused.notice->text, kept.filename().string() + "は削除できません。");
        EXPECT_TRUE(std::filesystem::exists(kept));
    }
    // Both refusals come without any new question.
    EXPECT_EQ(prompter_.asked.size(), asked);
}

}  // namespace
}  // namespace dorvo
