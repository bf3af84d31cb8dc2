// The start-up sequence: every stop with its words, the data files, the remembered selection.
#include "dataset/Startup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "base/AppSettings.h"
#include "base/MemorySettings.h"
#include "dataset/Home.h"
#include "dataset/JournalMigration.h"
#include "operations/FileOps.h"
#include "storage/Database.h"
#include "storage/TableRows.h"
#include "support/FakePrompter.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// An instance lock whose outcome the test sets; with free false, start-up behaves as if another
// instance is already running.
class FakeLock : public InstanceLock {
  public:
    bool TryAcquire() override { return free; }
    bool free = true;
};

class StartupTest : public ::testing::Test {
  protected:
    // Runs the whole start-up on the temporary home with the test reference database; the seventh
    // member is the progress callback, as a later test shows, and both trailing members are left
    // empty here.
    StartupResult Run() {
        StartupEnvironment env{home_.Path(), settings_, prompter_, lock_, date_, test::BuiltReferenceDb(),
                               {},           {}};
        return RunStartup(env);
    }
    // Prepares the home first so the user data folder exists before sample files go into it;
    // preparing again is expected to add nothing twice, as the last test checks.
    std::filesystem::path UserDb() {
        PrepareHome(home_.Path(), test::BuiltReferenceDb());
        return UserDbFolder(home_.Path());
    }

    test::TempFolder home_;
    MemorySettings settings_;
    test::FakePrompter prompter_;
    FakeLock lock_;
    // A date in the regional format that start-up checks, with a two-digit month.
    std::string date_ = "2026/12/13";
};

TEST_F(StartupTest, EachStopHasItsWordsAndTitle) {
    // A held lock is the first stop checked; its notice is critical and titled with the program
    // name alone.
    lock_.free = false;
    auto r = Run();
    ASSERT_TRUE(r.stop);
    EXPECT_EQ(r.stop->text, "既に起動されています");
    EXPECT_EQ(r.stop->title, "Dorvo");
    EXPECT_EQ(r.stop->icon, NoticeIcon::Critical);
    lock_.free = true;

    // A one-digit month fails the date check and stops start-up under the start-up title.
    date_ = "2024/1/5";
    r = Run();
    ASSERT_TRUE(r.stop);
    EXPECT_EQ(r.stop->text, "地域のオプション日付設定のMMが不正です。");
    EXPECT_EQ(r.stop->title, "Dorvo プログラムの起動");

    date_ = "2026/12/13";
    // A different home together with a reference path that does not exist: start-up stops because
    // the template is not installed.
    StartupEnvironment env{home_.Path() / "other",    settings_, prompter_, lock_, date_,
                           home_ / "no-template.qzd", {},        {}};
    r = RunStartup(env);
    ASSERT_TRUE(r.stop);
    EXPECT_EQ(r.stop->text, "システム環境が不正です。(Dorvo.qzdがインストールされていません。)");
    EXPECT_EQ(r.stop->title, "Dorvo プログラムの起動");
}

TEST_F(StartupTest, TheDateCheckReadsTheMonthField) {
    struct Case {
        const char* date;
        bool ok;
        bool fourDigits;
    };
    // Both '/' and '-' separators pass when the month has two digits. A one-digit month, a dotted
    // date and a non-digit month all fail; fourDigits records whether the year was written with
    // four digits.
    const Case cases[] = {{"2026/12/13", true, true},
                          {"26-01-05", true, false},
                          {"2024/1/5", false, false},
                          {"2024.01.05", false, false},
                          {"2024/0a/05", false, false}};
    for (const auto& c : cases) {
        bool four = false;
        // CheckDateFormat returns a problem when the date fails and nothing when it passes, and
        // reports the width of the year through its out-parameter.
        EXPECT_EQ(!CheckDateFormat(c.date, four).has_value(), c.ok) << c.date;
        if (c.ok) {
            EXPECT_EQ(four, c.fourDigits) << c.date;
        }
    }
}

TEST_F(StartupTest, AnEmptyFolderStartsWithNoFileAndStoresTheEmptySelection) {
    // A remembered company that is not in the empty folder.
    WriteLastSelection(settings_, {"消えた会社", "/somewhere", 1, 50, 2, 7});
    const auto r = Run();
    EXPECT_FALSE(r.stop);
    EXPECT_FALSE(r.loaded);
    // The stored selection is replaced by an empty company with the user folder as its path and
    // SeqNo 0.
    const LastSelection stored = ReadLastSelection(settings_, "");
    EXPECT_EQ(stored.DB, "");
    EXPECT_EQ(stored.DBpath, r.userDb.string());
    EXPECT_EQ(stored.SeqNo, 0);
    // The tax checklist is still filled, with 12 entries, even when no data file exists.
    EXPECT_EQ(r.taxChecklist.size(), 12u);
}

TEST_F(StartupTest, TheRememberedPeriodOpensAsRealData) {
    test::MakeSampleCompany(UserDb(), "A社");
    test::MakeSampleCompany(UserDb(), "B社");
    // Fields in order are company, folder, Mode, year, simulation number and SeqNo: here
    // simulation 2 of 47期 at SeqNo 2, remembered from another folder.
    WriteLastSelection(settings_, {"B社", "/elsewhere", 1, 47, 2, 2});
    const auto r = Run();
    ASSERT_FALSE(r.stop) << r.stop->text;
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.loaded->selection.DB, "B社");
    EXPECT_EQ(r.loaded->selection.SeqNo, 2);
    EXPECT_EQ(r.loaded->selection.Mode, 0);  // 47期 has no simulation 2
    // The remembered folder gives way to the actual user folder.
    EXPECT_EQ(r.loaded->selection.DBpath, r.userDb);
    // B社 is the second file because the catalogue sorts A社 first.
    EXPECT_EQ(r.fileIndex, 1);
}

// A remembered simulation (Mode 1) of the remembered period is opened again, with its link amounts
// as opening it from the explorer takes them; with Mode 0 the remembered SymNo means nothing, and
// a simulation that is gone or hidden gives the period's real data.
TEST_F(StartupTest, TheRememberedSimulationIsOpenedAgain) {
    const auto file = test::MakeSampleCompany(UserDb(), "A社");
    struct Case {
        std::int32_t mode;
        std::int16_t symNo;
        const char* title;
        const char* label;
    };
    const Case cases[] = {
        {1, 1, "ｼﾐｭﾚｰｼｮﾝ-001", "借入金圧縮案"},
        {1, 2, "ｼﾐｭﾚｰｼｮﾝ-002", "増資案"},
        {0, 1, "実データ", "実データ"},  // as a new home's settings have it
        {1, 7, "実データ", "実データ"},  // deleted since
    };
    // Each run writes the selection and then starts up from scratch on the same home and file.
    const auto opened = [this](std::int32_t mode, std::int16_t symNo) {
        WriteLastSelection(settings_, {"A社", "", mode, 48, symNo, 3});
        return Run();
    };
    for (const auto& c : cases) {
        const auto r = opened(c.mode, c.symNo);
        ASSERT_TRUE(r.loaded) << c.title;
        // Whether a case is a simulation is derived from its expected title; link amounts are
        // taken only for simulations.
        const bool simulation = std::string(c.title) != "実データ";
        EXPECT_EQ(r.loaded->selection.SeqNo, 3) << c.title;
        EXPECT_EQ(r.loaded->selection.Mode, simulation ? 1 : 0) << c.title;
        EXPECT_EQ(r.loaded->selection.Title(), c.title);
        EXPECT_EQ(r.loaded->selection.displayTitle, c.label);
        EXPECT_EQ(r.loaded->record.company.key.ﾀｲﾄﾙ, c.title);
        EXPECT_EQ(r.loaded->record.link.taken, simulation) << c.title;
    }
    // Setting 備考 to '1' on simulation 2's company row hides it, and start-up then falls back to
    // the period's real data.
    test::Execute(file, "UPDATE \"企業情報\" SET \"備考\" = '1' WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-002'");
    const auto hidden = opened(1, 2);
    ASSERT_TRUE(hidden.loaded);
    EXPECT_EQ(hidden.loaded->selection.Title(), "実データ");
}

TEST_F(StartupTest, AMissingRememberedFileSelectsTheFirstFileAtSeqNoZero) {
    test::MakeSampleCompany(UserDb(), "A社");
    WriteLastSelection(settings_, {"消えた会社", "", 0, 48, 0, 3});
    const auto r = Run();
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.loaded->selection.DB, "A社");
    EXPECT_EQ(r.loaded->selection.SeqNo, 0);
    // With no matching file, the first file opens at SeqNo 0, which in the sample is 45期 (48期
    // being SeqNo 3).
    EXPECT_EQ(r.loaded->selection.NenDo, 45);
}

TEST_F(StartupTest, ADamagedFileIsNamedAndTheOthersStillOpen) {
    test::MakeSampleCompany(UserDb(), "A社");
    const auto broken = test::MakeSampleCompany(UserDb(), "B社");
    // Without its real-data company row, the file is not recognised as a Dorvo database.
    test::Execute(broken, "DELETE FROM \"企業情報\" WHERE \"ﾀｲﾄﾙ\" = '実データ'");
    const auto r = Run();
    EXPECT_FALSE(r.stop);
    // The damaged file is reported through the prompter instead of stopping start-up, and it is
    // left out of the catalogue while A社 opens.
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text, broken.string() + "はDorvoのデータベースではありません。");
    ASSERT_EQ(r.catalogue.files.size(), 1u);
    EXPECT_TRUE(r.loaded);
}

TEST_F(StartupTest, TheSelectedFileThatCannotBeReadStopsNamingIt) {
    // Named 山河建設 so that the stop message names it; being the only file, it is the one selected.
    const auto file = test::MakeSampleCompany(UserDb(), "山河建設");
    test::Execute(file, "DELETE FROM \"社会性等\"");
    const auto r = Run();
    ASSERT_TRUE(r.stop);
    // The selected file cannot be read, so, unlike a damaged unselected file, start-up stops and
    // tells the user to discard it.
    EXPECT_EQ(r.stop->text, "データベースが不正です、プログラムを終了します。\n山河建設を破棄して下さい。");
    EXPECT_EQ(r.stop->title, "Dorvo データベースを開く");
}

// A has only an older-format file, which must be copied; B has both, so its .qzd must stay
// untouched even though its .mdb is damaged; C's .mdb is not a database at all.
TEST_F(StartupTest, OlderFormatFilesAreCopiedOnlyWhenTheyAreOurs) {
    const auto userDb = UserDb();
    test::MakeSampleCompany(userDb, "A社");
    std::filesystem::rename(userDb / "A社.qzd", userDb / "A社.mdb");
    test::MakeSampleCompany(userDb, "B社");
    std::filesystem::copy_file(userDb / "B社.qzd", userDb / "B社.mdb");
    test::Execute(userDb / "B社.mdb", "DELETE FROM \"企業情報\"");  // both B files exist: nothing is copied
    { std::ofstream(userDb / "C社.mdb") << "some other program's file"; }
    const std::string bBefore = test::FileBytes(userDb / "B社.qzd");

    const auto r = Run();
    EXPECT_FALSE(r.stop);
    EXPECT_TRUE(std::filesystem::exists(userDb / "A社.qzd"));
    EXPECT_TRUE(std::filesystem::exists(userDb / "A社.mdb"));
    // B's .qzd is byte-identical: an existing .qzd is never replaced from its .mdb.
    EXPECT_TRUE(test::FileBytes(userDb / "B社.qzd") == bBefore);
    EXPECT_FALSE(std::filesystem::exists(userDb / "C社.qzd"));
    // Only C's file is reported, and it is not copied.
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_NE(prompter_.shown[0].text.find("C社.mdb"), std::string::npos);
    // A and B are catalogued; C is not.
    EXPECT_EQ(r.catalogue.files.size(), 2u);
    // rfind with position 0 tests whether a name starts with .dorvo-; no such temporary file may
    // remain after the copies.
    for (const auto& e : std::filesystem::directory_iterator(userDb)) {
        EXPECT_NE(e.path().filename().string().rfind(".dorvo-", 0), 0u)
            << "temporary file left: " << e.path();
    }
}

TEST_F(StartupTest, AnUpgradedFileGetsItsOlderJournalLinesConverted) {
    const auto file = test::MakeSampleCompany(UserDb(), "A社");
    // Marking the file as version 1.1 makes start-up treat it as older and upgrade it.
    test::Execute(file, "UPDATE \"version\" SET \"Version\" = '1.1'");
    // Old lines for simulation 2: voucher 5 with two lines in 48期, and one line in 47期.
    test::Execute(
        file,
        "INSERT INTO \"仕訳入力\" (\"事業年度\", \"ﾀｲﾄﾙ\", \"SeqNo\", \"伝票番号\", \"行番号\", "
        "\"借方科目\", "
        "\"借方金額\", \"貸方科目\", \"貸方金額\") VALUES ('48', 'ｼﾐｭﾚｰｼｮﾝ-002', '3', '5', '1', '現金預金', "
        "'10', '資本金', '10'), ('48', 'ｼﾐｭﾚｰｼｮﾝ-002', '3', '5', '2', '経費', '3', '現金預金', '3'), "
        "('47', 'ｼﾐｭﾚｰｼｮﾝ-002', '2', '1', '1', '経費', '9', '現金預金', '9')");
    std::vector<int> progress;
    StartupEnvironment env{home_.Path(),
                           settings_,
                           prompter_,
                           lock_,
                           date_,
                           test::BuiltReferenceDb(),
                           [&](int p) { progress.push_back(p); },
                           {}};
    const auto r = RunStartup(env);
    ASSERT_FALSE(r.stop);
    // The upgrade reports progress once, at 100.
    EXPECT_EQ(progress, std::vector<int>{100});
    auto db = Database::Open(file, OpenMode::ReadOnly);
    const auto lines = ReadRows(db, "仕訳_2");
    ASSERT_EQ(lines.size(), 2u);  // 47期 has no simulation 2: its line stays behind
    EXPECT_EQ(ValueAsText(*FindValue(lines[1], "借方科目")), "経費");
    EXPECT_EQ(ValueAsInteger(*FindValue(lines[1], "伝票番号")), 1);
    EXPECT_EQ(ValueAsInteger(*FindValue(lines[1], "行番号")), 2);
    EXPECT_EQ(ValueAsInteger(*FindValue(lines[1], "SeqNo")), 3);
}

// Old-format journal lines (仕訳入力) of simulation 1 of 48期: two vouchers, the first of two lines.
void AddOldJournal(const std::filesystem::path& file) {
    test::Execute(file,
                  "INSERT INTO \"仕訳入力\" (\"事業年度\", \"ﾀｲﾄﾙ\", \"SeqNo\", \"伝票番号\", \"行番号\", "
                  "\"借方科目\", "
                  "\"借方金額\", \"貸方科目\", \"貸方金額\") VALUES "
                  "('48', 'ｼﾐｭﾚｰｼｮﾝ-001', '3', '7', '1', '経費', '12', '現金預金', '12'), "
                  "('48', 'ｼﾐｭﾚｰｼｮﾝ-001', '3', '7', '2', '未払金', '5', '現金預金', '5'), "
                  "('48', 'ｼﾐｭﾚｰｼｮﾝ-001', '3', '9', '1', '現金預金', '40', '資本金', '40')");
}

// 仕訳_2 in stored order: title, SeqNo, voucher, line, debit account and amount.
std::vector<std::string> JournalLines(const std::filesystem::path& file) {
    // Rows are joined into space-separated strings in stored order, so whole journals can be
    // compared as vectors.
    auto db = Database::Open(file, OpenMode::ReadOnly);
    std::vector<std::string> out;
    for (const auto& row : ReadRows(db, "仕訳_2")) {
        std::string line;
        for (const char* c : {"ﾀｲﾄﾙ", "SeqNo", "伝票番号", "行番号", "借方科目", "借方金額"}) {
            line += (line.empty() ? "" : " ") + ValueAsText(*FindValue(row, c));
        }
        out.push_back(line);
    }
    return out;
}

// The old vouchers 7 and 9 become 1 and 2, their line numbers are kept, and all three land at
// SeqNo 3.
const std::vector<std::string> kConverted = {"ｼﾐｭﾚｰｼｮﾝ-001 3 1 1 経費 12", "ｼﾐｭﾚｰｼｮﾝ-001 3 1 2 未払金 5",
                                             "ｼﾐｭﾚｰｼｮﾝ-001 3 2 1 現金預金 40"};

TEST_F(StartupTest, AFileFrom12OnKeepsItsJournalWhateverOldLinesItHolds) {
    struct Case {
        const char* what;
        const char* sql;
    };
    // Each case changes a file of version 1.2 or later in one way; none of them may trigger the
    // conversion or mark the file as updated.
    const Case cases[] = {
        {"version 1.2", "UPDATE \"version\" SET \"Version\" = '1.2'"},
        {"1.3 lacking a column", "ALTER TABLE \"貸借対照表\" DROP COLUMN \"評価差額金\""},
        {"1.3 lacking a tax-navigation table", "DROP TABLE \"税務Navi_欠損金\""},
        {"no application id", "PRAGMA application_id = 0"},
    };
    for (const auto& c : cases) {
        // A fresh home for each case, so no earlier case's files or settings carry over.
        std::filesystem::remove_all(home_.Path());
        const auto file = test::MakeSampleCompany(UserDb(), "A社");
        test::Execute(file, c.sql);
        AddOldJournal(file);
        const auto before = JournalLines(file);
        ASSERT_EQ(before.size(), 3u) << c.what;  // the sample's slips of simulations 1 and 2
        // Two starts in a row: neither converts the added old lines or rewrites the journal.
        for (int start = 1; start <= 2; ++start) {
            const auto r = Run();
            ASSERT_FALSE(r.stop) << c.what;
            EXPECT_FALSE(r.catalogue.files.at(0).updated) << c.what;
            EXPECT_EQ(JournalLines(file), before) << c.what << ", start " << start;
        }
    }
}

TEST_F(StartupTest, AnOlderFileHasItsJournalConvertedOnEveryPathThatUpgradesIt) {
    const auto userDb = UserDb();
    const auto reference = ReferenceDbPath(home_.Path());
    const auto outside = home_ / "elsewhere";
    std::filesystem::create_directories(outside);
    const auto old = test::MakeSampleCompany(outside, "A社");
    test::Execute(old, "UPDATE \"version\" SET \"Version\" = '1.1'");
    AddOldJournal(old);

    // Each path brings the same 1.1 file into the user folder by a different route: import, a
    // catalogue build, or an older-format copy found at start-up.
    struct Path {
        const char* what;
        std::function<std::filesystem::path()> bringIn;
    };
    const Path paths[] = {
        {"import",
         [&] {
             EXPECT_TRUE(ImportDataFile(userDb, reference, old, {}, prompter_).done);
             return userDb / "A社.qzd";
         }},
        {"catalogue",
         [&] {
             std::filesystem::copy_file(old, userDb / "A社.qzd");
             EXPECT_EQ(BuildCatalogue(userDb, reference).files.size(), 1u);
             return userDb / "A社.qzd";
         }},
        {"older-format file at start",
         [&] {
             std::filesystem::copy_file(old, userDb / "A社.mdb");
             EXPECT_FALSE(Run().stop);
             return userDb / "A社.qzd";
         }},
    };
    for (const auto& p : paths) {
        // The folder is emptied before each path so that only one A社 file exists.
        for (const auto& e : std::filesystem::directory_iterator(userDb))
            std::filesystem::remove(e.path());
        const auto file = p.bringIn();
        // Every path yields the same converted journal.
        EXPECT_EQ(JournalLines(file), kConverted) << p.what;
        const auto again = Run();  // the next start neither marks nor converts it again
        ASSERT_FALSE(again.stop) << p.what;
        EXPECT_FALSE(again.catalogue.files.at(0).updated) << p.what;
        EXPECT_EQ(JournalLines(file), kConverted) << p.what;
    }
}

TEST_F(StartupTest, TheConversionNeverWritesOverAJournalThatIsThere) {
    const auto file = test::MakeSampleCompany(UserDb(), "A社");
    // Simulation 2 is left with no slips, while simulation 1 keeps the sample's.
    test::Execute(file, "DELETE FROM \"仕訳_2\" WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-002'");
    // Old lines for both simulations: simulation 1 already has a journal, simulation 2 does not.
    test::Execute(file,
                  "INSERT INTO \"仕訳入力\" (\"事業年度\", \"ﾀｲﾄﾙ\", \"SeqNo\", \"伝票番号\", \"行番号\", "
                  "\"借方科目\", "
                  "\"借方金額\", \"貸方科目\", \"貸方金額\") VALUES "
                  "('48', 'ｼﾐｭﾚｰｼｮﾝ-001', '3', '1', '1', '経費', '999', '現金預金', '999'), "
                  "('48', 'ｼﾐｭﾚｰｼｮﾝ-002', '3', '4', '1', '現金預金', '70', '資本金', '70')");
    {
        auto db = Database::Open(file, OpenMode::ReadWrite);
        // Called directly on a writable connection; the block closes the database before the
        // journal is read back.
        MigrateJournal(db);
    }
    // Simulation 1 keeps its sample line 短期借入金 50000 rather than the old 999 line, and simulation
    // 2 gets its old voucher 4 as voucher 1.
    EXPECT_EQ(JournalLines(file), (std::vector<std::string>{"ｼﾐｭﾚｰｼｮﾝ-001 3 1 1 短期借入金 50000",
                                                            "ｼﾐｭﾚｰｼｮﾝ-002 3 1 1 現金預金 70"}));
}

// A home whose reference database an older version made lacks the tables added since (the
// current scheme's 現行X1, here with its status row): the next preparation adds them from the
// delivered database, while a table the home has keeps its own rows (a table the user imported).
TEST_F(StartupTest, AnOlderHomesReferenceDatabaseGetsTheTablesItLacksAndKeepsItsOwn) {
    // PrepareHome returns the path of the home's reference database.
    const auto ref = PrepareHome(home_.Path(), test::BuiltReferenceDb());
    // Returns the first column as a 64-bit integer, or -1 when the query yields no row.
    const auto countOf = [&ref](const std::string& sql) {
        auto db = Database::Open(ref, OpenMode::ReadOnly);
        auto st = db.Prepare(sql);
        return st.Step() ? std::get<std::int64_t>(st.Column(0)) : -1;
    };
    const std::int64_t rowsOfX1 = countOf("SELECT COUNT(*) FROM \"現行X1\"");
    ASSERT_GT(rowsOfX1, 0);
    const std::int64_t statusOfX1 = countOf("SELECT COUNT(*) FROM reference_status WHERE table_name = '現行X1'");
    ASSERT_EQ(statusOfX1, 1);
    // Dropping 現行X1 and its status row leaves the home without that table.
    test::Execute(ref, "DROP TABLE \"現行X1\"");
    test::Execute(ref, "DELETE FROM reference_status WHERE table_name = '現行X1'");
    // Removing one row makes 現行X22's count differ from the delivered database's, so a refill would
    // be visible.
    test::Execute(ref, "DELETE FROM \"現行X22\" WHERE rowid = (SELECT MIN(rowid) FROM \"現行X22\")");
    const std::int64_t rowsOfX22 = countOf("SELECT COUNT(*) FROM \"現行X22\"");

    PrepareHome(home_.Path(), test::BuiltReferenceDb());
    // 現行X1 comes back with the delivered row count and a single status row.
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM \"現行X1\""), rowsOfX1);
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM reference_status WHERE table_name = '現行X1'"), 1);
    // 現行X22 keeps its reduced count: a table the home already has is not refilled.
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM \"現行X22\""), rowsOfX22);
    PrepareHome(home_.Path(), test::BuiltReferenceDb());  // nothing lacking: nothing added twice
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM reference_status WHERE table_name = '現行X1'"), 1);
}

}  // namespace
}  // namespace dorvo
