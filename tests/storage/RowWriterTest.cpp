/*
 * Exercises WriteRow against a writable copy of the reference database in a temporary folder, with
 * a fresh copy for each test. Tests write rows keyed by ﾀｲﾄﾙ and SeqNo through the fixture's Write
 * helper. Each one checks the returned WriteOutcome or a thrown DbError, then reads the table back
 * with ReadRows to confirm the stored values and row order. The last test covers reading chosen
 * columns, including from a table that lacks one of them.
 */
#include "storage/RowWriter.h"

#include <gtest/gtest.h>

#include "storage/DbError.h"
#include "storage/TableRows.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

class RowWriterTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture and runs SetUp for each test, so every test starts from an empty
    // copy; db_ is filled here, once the copy exists.
    void SetUp() override {
        test::CopyReference(tmp_ / "company.qzd");
        db_.emplace(Database::Open(tmp_ / "company.qzd", OpenMode::ReadWrite));
    }

    // Builds the key columns and puts extra after them. 事業年度 is 20 + seq, so seq 1 gives 21.
    // LockFlag is stored as given, and 完工高 reads it as months.
    static RowValues Row(const std::string& title, int seq, int lock, RowValues extra) {
        RowValues row = {{"ﾀｲﾄﾙ", title},
                         {"事業年度", std::int64_t{20 + seq}},
                         {"SeqNo", std::int64_t{seq}},
                         {"LockFlag", std::int64_t{lock}}};
        row.insert(row.end(), extra.begin(), extra.end());
        return row;
    }

    // Resolves the table definition by name and passes it, the mode and the row to WriteRow,
    // returning that outcome unchanged.
    WriteOutcome Write(const std::string& table, WriteMode mode, const RowValues& row) {
        return WriteRow(*db_, *FindTableDef(table), mode, row);
    }

    // "title/seq=value" for every row of `table`, in stored order.
    std::vector<std::string> Rows(const std::string& table, const std::string& column) {
        // Values go through ValueAsText, so a double written as 555.0 reads back as 555 and 100.0
        // × 0 as 0.
        std::vector<std::string> out;
        for (const auto& r : ReadRows(*db_, table)) {
            out.push_back(ValueAsText(*FindValue(r, "ﾀｲﾄﾙ")) + "/" + ValueAsText(*FindValue(r, "SeqNo")) +
                          "=" + ValueAsText(*FindValue(r, column)));
        }
        return out;
    }

    // Declared before db_, so db_ is destroyed first and the folder is removed after it.
    test::TempFolder tmp_;
    std::optional<Database> db_;
};

TEST_F(RowWriterTest, UpdateOverwritesInPlaceAndKeepsTheRowOrder) {
    // Three rows share one title, with SeqNo 0, 1, 2 and 完成工事高 0, 100, 200.
    for (int seq : {0, 1, 2}) {
        ASSERT_EQ(Write("損益計算書", WriteMode::Add, Row("実データ", seq, 0, {{"完成工事高", 100.0 * seq}})),
                  WriteOutcome::Added);
    }
    // Update matches on title and SeqNo and replaces the value in place: the middle row becomes
    // 555 and no row moves.
    EXPECT_EQ(Write("損益計算書", WriteMode::Update, Row("実データ", 1, 0, {{"完成工事高", 555.0}})),
              WriteOutcome::Updated);
    EXPECT_EQ(Rows("損益計算書", "完成工事高"),
              (std::vector<std::string>{"実データ/0=0", "実データ/1=555", "実データ/2=200"}));
    // Update of a key that is not there appends it.
    EXPECT_EQ(Write("損益計算書", WriteMode::Update, Row("ｼﾐｭﾚｰｼｮﾝ-001", 1, 0, {{"完成工事高", 7.0}})),
              WriteOutcome::Added);
    // The unmatched update is stored last.
    EXPECT_EQ(Rows("損益計算書", "完成工事高").back(), "ｼﾐｭﾚｰｼｮﾝ-001/1=7");
}

TEST_F(RowWriterTest, LockedRowsAreNeverOverwritten) {
    ASSERT_EQ(Write("貸借対照表", WriteMode::Add, Row("実データ", 0, 1, {{"現貯金", 10.0}})),
              WriteOutcome::Added);
    // The stored row's LockFlag 1 decides; the incoming LockFlag 0 does not unlock it, and the
    // value stays 10.
    EXPECT_EQ(Write("貸借対照表", WriteMode::Update, Row("実データ", 0, 0, {{"現貯金", 99.0}})),
              WriteOutcome::Locked);
    EXPECT_EQ(Rows("貸借対照表", "現貯金"), std::vector<std::string>{"実データ/0=10"});
}

TEST_F(RowWriterTest, CompletedWorksRowOfAOneMonthPeriodCountsAsLocked) {
    // In 完工高 LockFlag holds the months: 1 month reads as locked, 12 months does not.
    ASSERT_EQ(Write("完工高", WriteMode::Add, Row("実データ", 0, 1, {{"土木一式", 50.0}})),
              WriteOutcome::Added);
    // Same title with SeqNo 1 and 12 months: this row stays writable.
    ASSERT_EQ(Write("完工高", WriteMode::Add, Row("実データ", 1, 12, {{"土木一式", 60.0}})),
              WriteOutcome::Added);
    // The stored one-month row refuses the update, so 50 stays.
    EXPECT_EQ(Write("完工高", WriteMode::Update, Row("実データ", 0, 1, {{"土木一式", 999.0}})),
              WriteOutcome::Locked);
    EXPECT_EQ(Write("完工高", WriteMode::Update, Row("実データ", 1, 12, {{"土木一式", 61.0}})),
              WriteOutcome::Updated);
    EXPECT_EQ(Rows("完工高", "土木一式"), (std::vector<std::string>{"実データ/0=50", "実データ/1=61"}));
}

TEST_F(RowWriterTest, TitlesCompareExactly) {
    ASSERT_EQ(
        Write("社会性等", WriteMode::Add, Row("実データ", 0, 0, {{"賃金不払の件数", std::string("0")}})),
        WriteOutcome::Added);
    // The title with a trailing space matches no row, so Update appends a second row instead of
    // turning 0 into 3.
    EXPECT_EQ(
        Write("社会性等", WriteMode::Update, Row("実データ ", 0, 0, {{"賃金不払の件数", std::string("3")}})),
        WriteOutcome::Added);
    EXPECT_EQ(Rows("社会性等", "賃金不払の件数"),
              (std::vector<std::string>{"実データ/0=0", "実データ /0=3"}));
}

TEST_F(RowWriterTest, ASecondRowOfOneIdentityCannotBeAdded) {
    ASSERT_EQ(Write("企業情報", WriteMode::Add, Row("実データ", 0, 0, {{"会社名", std::string("A")}})),
              WriteOutcome::Added);
    // In 企業情報, a second Add with the same title and SeqNo comes back as Duplicate, and company A
    // stays alone.
    EXPECT_EQ(Write("企業情報", WriteMode::Add, Row("実データ", 0, 0, {{"会社名", std::string("B")}})),
              WriteOutcome::Duplicate);
    EXPECT_EQ(Rows("企業情報", "会社名"), std::vector<std::string>{"実データ/0=A"});
    // The other section tables are guarded by their unique key.
    ASSERT_EQ(Write("完工高", WriteMode::Add, Row("実データ", 0, 12, {})), WriteOutcome::Added);
    // In 完工高 the same duplicate Add is refused through the table's unique key, and the refusal
    // surfaces as DbError rather than as an outcome.
    EXPECT_THROW(Write("完工高", WriteMode::Add, Row("実データ", 0, 12, {})), DbError);
}

TEST_F(RowWriterTest, DeleteTakesTheFirstRowOfTheKeyAndReportsAMiss) {
    ASSERT_EQ(
        Write("技術職員", WriteMode::Add, Row("実データ", 0, 0, {{"土木一式工事1級", std::int64_t{3}}})),
        WriteOutcome::Added);
    ASSERT_EQ(
        Write("技術職員", WriteMode::Add, Row("実データ", 1, 0, {{"土木一式工事1級", std::int64_t{4}}})),
        WriteOutcome::Added);
    // Delete needs only the key. The SeqNo 0 row goes, and a second delete of that key returns
    // Missing instead of throwing.
    EXPECT_EQ(Write("技術職員", WriteMode::Delete, Row("実データ", 0, 0, {})), WriteOutcome::Deleted);
    EXPECT_EQ(Write("技術職員", WriteMode::Delete, Row("実データ", 0, 0, {})), WriteOutcome::Missing);
    EXPECT_EQ(Rows("技術職員", "土木一式工事1級"), std::vector<std::string>{"実データ/1=4"});
}

TEST_F(RowWriterTest, TaxRowsWithoutAKeyAreNotWritten) {
    // An empty ﾀｲﾄﾙ gives a row without a key.
    RowValues keyless = {{"ﾀｲﾄﾙ", std::string()},
                         {"事業年度", std::int64_t{0}},
                         {"SeqNo", std::int64_t{0}},
                         {"法人税額", 5.0}};
    // Both Update and Add skip the keyless row and leave the table empty; the same value with a
    // title is then added.
    EXPECT_EQ(Write("税務2_MAIN", WriteMode::Update, keyless), WriteOutcome::Skipped);
    EXPECT_EQ(Write("税務2_加算項目", WriteMode::Add, keyless), WriteOutcome::Skipped);
    EXPECT_TRUE(ReadRows(*db_, "税務2_MAIN").empty());
    EXPECT_EQ(Write("税務2_MAIN", WriteMode::Update, Row("実データ", 0, 0, {{"法人税額", 5.0}})),
              WriteOutcome::Added);
}

TEST_F(RowWriterTest, AnUnknownColumnIsAnErrorNotASilentDrop) {
    // A column that is not in the table definition throws rather than being dropped.
    EXPECT_THROW(Write("完工高", WriteMode::Add, Row("実データ", 0, 12, {{"no such column", 1.0}})), DbError);
    // A row without any key columns also throws.
    EXPECT_THROW(Write("完工高", WriteMode::Add, RowValues{{"土木一式", 1.0}}), DbError);
}

TEST_F(RowWriterTest, ChosenColumnsAreReadInTheirOrderOrAllWhereTheFileLacksOne) {
    // The outcomes are not checked here; these two rows only feed the read.
    Write("完工高", WriteMode::Add, Row("実データ", 0, 12, {}));
    Write("完工高", WriteMode::Add, Row("実データ", 1, 6, {}));
    // Chosen columns come back in the order asked, two per row; rows[1] is the second stored row,
    // SeqNo 1 with LockFlag 6.
    const auto rows = ReadRows(*db_, "完工高", {"SeqNo", "LockFlag"});
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), 2u);
    EXPECT_EQ(rows[1][0].column, "SeqNo");
    EXPECT_EQ(ValueAsInteger(rows[1][0].value), 1);
    EXPECT_EQ(rows[1][1].column, "LockFlag");
    EXPECT_EQ(ValueAsInteger(rows[1][1].value), 6);

    // A file written before a column was added: every stored column, as the plain read gives.
    db_->Exec("ALTER TABLE \"完工高\" DROP COLUMN \"LockFlag\"");
    const auto older = ReadRows(*db_, "完工高", {"SeqNo", "LockFlag"});
    ASSERT_EQ(older.size(), 2u);
    // The read falls back to every stored column, as many as a plain ReadRows gives: LockFlag is
    // absent, and SeqNo still reads 1.
    EXPECT_EQ(older[1].size(), ReadRows(*db_, "完工高")[1].size());
    EXPECT_EQ(FindValue(older[1], "LockFlag"), nullptr);
    EXPECT_EQ(ValueAsInteger(*FindValue(older[1], "SeqNo")), 1);
}

}  // namespace
}  // namespace dorvo
