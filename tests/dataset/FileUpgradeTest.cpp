/*
 * Checks that ValidateDataFile brings a company file up to the reference file's layout at version
 * 1.3, or refuses it and leaves it untouched. Each test starts from two copies of the reference:
 * one stays the reference, and the other is seeded in SetUp with one row in each of four tables.
 * The test then ages or damages that copy through the fixture helpers before validating it. The
 * helpers reopen the file for every query, so they see only what was committed. Results are judged
 * by the valid, updated, version, message and backup fields, and by comparing the file's bytes
 * before and after.
 */
#include "dataset/FileUpgrade.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "storage/Database.h"
#include "storage/TableRows.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

class FileUpgradeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::CopyReference(reference_);
        test::CopyReference(file_);
        // These four rows let later tests tell the tables kept in an upgrade (企業情報, 損益計算書 keep
        // their row) from those replaced by the reference's empty copies (技術職員名簿, 仕訳_2).
        auto db = Open();
        db.Exec(
            "INSERT INTO \"企業情報\" (\"ﾀｲﾄﾙ\", \"SeqNo\", \"会社名\", \"申請日\") VALUES ('実データ', 0, "
            "'テスト建設', 4)");
        db.Exec(
            "INSERT INTO \"技術職員名簿\" (\"ﾀｲﾄﾙ\", \"SeqNo\", \"氏名\") VALUES ('実データ', 0, "
            "'山田太郎')");
        db.Exec(
            "INSERT INTO \"仕訳_2\" (\"ﾀｲﾄﾙ\", \"SeqNo\", \"借方科目\") VALUES ('ｼﾐｭﾚｰｼｮﾝ-001', 0, "
            "'現金預金')");
        db.Exec(
            "INSERT INTO \"損益計算書\" (\"ﾀｲﾄﾙ\", \"SeqNo\", \"完成工事高\") VALUES ('実データ', 0, 1000)");
    }

    // Every helper opens its own connection and drops it on return, so no handle stays open while
    // ValidateDataFile works on the file.
    Database Open() { return Database::Open(file_, OpenMode::ReadWrite); }

    void SetVersionText(const char* v) {
        auto db = Open();
        auto st = db.Prepare("UPDATE \"version\" SET \"Version\" = ?1");
        st.Bind(1, std::string(v)).Run();
    }

    std::size_t RowCount(const std::string& table) {
        auto db = Open();
        return ReadRows(db, table).size();
    }

    bool HasColumn(const std::string& table, const std::string& column) {
        auto db = Open();
        for (const auto& c : db.Columns(table)) {
            if (c.name == column)
                return true;
        }
        return false;
    }

    std::string StoredVersion() {
        auto db = Open();
        auto st = db.Prepare("SELECT \"Version\" FROM \"version\"");
        // With no row in version, the helper returns "(none)" instead of reading a column from a
        // statement that has no row.
        return st.Step() ? ValueAsText(st.Column(0)) : "(none)";
    }

    test::TempFolder tmp_;
    std::filesystem::path reference_ = tmp_ / "Dorvo.qzd";
    std::filesystem::path file_ = tmp_ / "company.qzd";
};

// A 1.3 file must pass as valid and not updated, with its bytes unchanged and no .bak file
// created.
TEST_F(FileUpgradeTest, ACurrentFileIsOpenedWithoutAnyChange) {
    const std::string before = test::FileBytes(file_);
    const auto r = ValidateDataFile(file_, reference_);
    EXPECT_TRUE(r.valid) << r.message;
    EXPECT_FALSE(r.updated);
    EXPECT_DOUBLE_EQ(r.version, 1.3);
    EXPECT_TRUE(test::FileBytes(file_) == before);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".bak"));
}

TEST_F(FileUpgradeTest, Version11GetsFreshReferenceTablesAndEndsAt13WithABackup) {
    SetVersionText("1.1");
    {
        auto db = Open();
        db.Exec("ALTER TABLE \"損益計算書\" DROP COLUMN \"仕訳税\"");
        db.Exec("ALTER TABLE \"貸借対照表\" DROP COLUMN \"連動_流動資産\"");
        db.Exec("DROP TABLE \"税務Navi_欠損金\"");
        db.SetApplicationId(0);  // files of the older format carry no id
    }
    // The bytes are taken after aging the file, so the backup must match the state just before
    // validation, not the seeded reference copy.
    const std::string before = test::FileBytes(file_);
    const auto r = ValidateDataFile(file_, reference_);
    ASSERT_TRUE(r.valid) << r.message;
    EXPECT_TRUE(r.updated);
    // version reports the version found in the file (1.1), while the stored version becomes 1.3.
    EXPECT_DOUBLE_EQ(r.version, 1.1);
    EXPECT_EQ(StoredVersion(), "1.3");
    // The roster and the journal lines are replaced by the reference's (empty) copies.
    EXPECT_EQ(RowCount("技術職員名簿"), 0u);
    EXPECT_EQ(RowCount("仕訳_2"), 0u);
    // The company's own sections stay, and gain their missing columns.
    EXPECT_EQ(RowCount("企業情報"), 1u);
    EXPECT_EQ(RowCount("損益計算書"), 1u);
    EXPECT_TRUE(HasColumn("損益計算書", "仕訳税"));
    EXPECT_TRUE(HasColumn("貸借対照表", "連動_流動資産"));
    EXPECT_EQ(RowCount("税務Navi_欠損金"), 0u);
    EXPECT_EQ(Open().ApplicationId(), kApplicationId);
    ASSERT_EQ(r.backup, std::filesystem::path(file_.string() + ".bak"));
    EXPECT_TRUE(test::FileBytes(r.backup) == before) << "the copy holds the file as it was";
}

// A file without a version table reads as version 0. That counts as older than 1.2, so the same
// replacing upgrade as for 1.1 runs and a version table holding 1.3 is created.
TEST_F(FileUpgradeTest, AFileWithoutVersionTableGetsOneAndTheReplacedTables) {
    { Open().Exec("DROP TABLE \"version\""); }
    const auto r = ValidateDataFile(file_, reference_);
    ASSERT_TRUE(r.valid) << r.message;
    EXPECT_TRUE(r.updated);
    EXPECT_DOUBLE_EQ(r.version, 0);
    EXPECT_EQ(StoredVersion(), "1.3");
    EXPECT_EQ(RowCount("技術職員名簿"), 0u);
    EXPECT_EQ(RowCount("企業情報"), 1u);
}

// At 1.2 the dropped column is added back and the version raised, but updated stays false. The
// replaced tables keep their rows, and no backup path is set.
TEST_F(FileUpgradeTest, Version12OnlyGainsColumnsAndTheVersionKeepingItsRows) {
    SetVersionText("1.2");
    { Open().Exec("ALTER TABLE \"損益計算書\" DROP COLUMN \"保険金収入\""); }
    const auto r = ValidateDataFile(file_, reference_);
    ASSERT_TRUE(r.valid) << r.message;
    EXPECT_FALSE(r.updated) << "only a file older than 1.2 counts as updated";
    EXPECT_EQ(StoredVersion(), "1.3");
    EXPECT_EQ(RowCount("技術職員名簿"), 1u);
    EXPECT_EQ(RowCount("仕訳_2"), 1u);
    EXPECT_TRUE(HasColumn("損益計算書", "保険金収入"));
    EXPECT_TRUE(r.backup.empty());
}

TEST_F(FileUpgradeTest, EachApplicationDateColumnIsAddedOnItsOwn) {
    // Each round drops one date column while 申請日 stays. The validation must add that column back
    // on its own, and the existing row's 申請日 and 会社名 must survive both rounds.
    for (const char* dropped : {"申請年", "申請月"}) {
        { Open().Exec(std::string("ALTER TABLE \"企業情報\" DROP COLUMN \"") + dropped + "\""); }
        const auto r = ValidateDataFile(file_, reference_);
        ASSERT_TRUE(r.valid) << r.message;
        EXPECT_FALSE(r.updated) << dropped << ": a missing column alone does not mark the file";
        EXPECT_TRUE(HasColumn("企業情報", dropped)) << dropped << " is added although 申請日 is present";
    }
    auto db = Open();
    auto st = db.Prepare("SELECT \"申請日\", \"会社名\" FROM \"企業情報\"");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(ValueAsInteger(st.Column(0)), 4);
    EXPECT_EQ(ValueAsText(st.Column(1)), "テスト建設");
}

// A file otherwise current that lacks one column gains it, whichever table it is in and whether
// its name has letters the engine compares without regard to case or not.
TEST_F(FileUpgradeTest, ACurrentFileLackingOneColumnGainsIt) {
    const std::pair<const char*, const char*> columns[] = {{"損益計算書", "保険金収入"},
                                                           {"貸借対照表", "Version"},
                                                           {"貸借対照表", "連動_流動資産"},
                                                           {"仕訳_2", "借方うち数"}};
    // The pairs run in turn on the same file, so each later round starts from a file that earlier
    // rounds have already repaired.
    for (const auto& [table, column] : columns) {
        { Open().Exec(std::string("ALTER TABLE \"") + table + "\" DROP COLUMN \"" + column + "\""); }
        ASSERT_FALSE(HasColumn(table, column));
        const auto r = ValidateDataFile(file_, reference_);
        ASSERT_TRUE(r.valid) << r.message;
        EXPECT_TRUE(HasColumn(table, column)) << table << " " << column;
    }
}

// The three refusals are a version newer than 1.3, no 企業情報 table, and a foreign application id.
// Each must give a message and leave the file's bytes unchanged.
TEST_F(FileUpgradeTest, RefusedFilesAreLeftExactlyAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(Database&)> prepare;
    };
    const Case cases[] = {
        {"a newer format", [](Database& db) { db.Exec("UPDATE \"version\" SET \"Version\" = '1.4'"); }},
        {"no company table", [](Database& db) { db.Exec("DROP TABLE \"企業情報\""); }},
        {"another program's file", [](Database& db) { db.SetApplicationId(0x12345678); }},
    };
    for (const auto& c : cases) {
        // Recopying the reference per case drops the SetUp rows and any change an earlier case
        // made.
        test::CopyReference(file_);
        {
            auto db = Open();
            c.prepare(db);
        }
        const std::string before = test::FileBytes(file_);
        const auto r = ValidateDataFile(file_, reference_);
        EXPECT_FALSE(r.valid) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        EXPECT_TRUE(test::FileBytes(file_) == before) << c.what;
    }
}

// With 税務2_勘どころ removed from the reference, the 1.1 upgrade fails partway. The message must name
// that table, the file must return to its exact bytes, and the roster row must still be there.
TEST_F(FileUpgradeTest, AFailedUpgradeRollsBackEverything) {
    SetVersionText("1.1");
    { Database::Open(reference_, OpenMode::ReadWrite).Exec("DROP TABLE \"税務2_勘どころ\""); }
    const std::string before = test::FileBytes(file_);
    const auto r = ValidateDataFile(file_, reference_);
    EXPECT_FALSE(r.valid);
    EXPECT_NE(r.message.find("税務2_勘どころ"), std::string::npos) << r.message;
    EXPECT_TRUE(test::FileBytes(file_) == before);
    EXPECT_EQ(RowCount("技術職員名簿"), 1u);
}

TEST_F(FileUpgradeTest, NotADatabaseIsInvalid) {
    { std::ofstream(file_, std::ios::trunc) << "plain text, no database here at all, not even close"; }
    const auto r = ValidateDataFile(file_, reference_);
    EXPECT_FALSE(r.valid);
}

}  // namespace
}  // namespace dorvo
