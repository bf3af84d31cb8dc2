/*
 * Tests the storage layer against real files in a temporary folder, covering how Database opens,
 * creates, describes and alters files and how nested Transactions roll back. The ChangeStamp tests
 * run SQL statements inside transactions and compare the file's stamp and the recorded section
 * keys before and after each commit. They also check how wildcard keys overlap specific ones. The
 * TableCopy tests copy a table from a second file over an existing table or view of the same name,
 * keeping declared types, indexes and row order.
 */
#include "storage/Database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "storage/ChangeStamp.h"
#include "storage/DbError.h"
#include "storage/TableCopy.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using test::TempFolder;

// The name is quoted because table names here contain Japanese and half-width kana. count(*)
// always returns exactly one row, so a single Step is enough.
std::int64_t Count(Database& db, const std::string& table) {
    auto st = db.Prepare("SELECT count(*) FROM " + QuoteIdent(table));
    st.Step();
    return ValueAsInteger(st.Column(0));
}

TEST(Database, OpeningNeverCreatesAFile) {
    TempFolder tmp;
    const auto missing = tmp / "missing.qzd";
    // Opening a missing path throws in both modes instead of creating the file; the exists check
    // below confirms this.
    EXPECT_THROW(Database::Open(missing, OpenMode::ReadWrite), DbError);
    EXPECT_THROW(Database::Open(missing, OpenMode::ReadOnly), DbError);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A relative path is refused even for reading.
    EXPECT_THROW(Database::Open("relative.qzd", OpenMode::ReadOnly), DbError);
}

TEST(Database, AFileThatIsNoDatabaseIsRefused) {
    TempFolder tmp;
    // The temporary ofstream is destroyed at the end of the statement, so the text is flushed to
    // disk before Open reads it.
    std::ofstream(tmp / "text.qzd") << "this is not a database file, just some text that is long enough";
    EXPECT_THROW(Database::Open(tmp / "text.qzd", OpenMode::ReadOnly), DbError);
}

TEST(Database, NewFilesAreOwnerOnlyAndNeverReplaceAnExistingFile) {
    TempFolder tmp;
    const auto path = tmp / "new.qzd";
    {
        // The inner scope destroys the handle before the file mode is read and before the second
        // CreateNew.
        auto db = Database::CreateNew(path);
        db.Exec("CREATE TABLE t (a TEXT)");
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // CreateNew refuses a path that already exists rather than truncating it.
    EXPECT_THROW(Database::CreateNew(path), DbError);
    auto db = Database::Open(path, OpenMode::ReadOnly);
    EXPECT_TRUE(db.HasTable("T"));  // the table survived; names compare without case
}

TEST(Database, ReadOnlyOpenRefusesWrites) {
    TempFolder tmp;
    {
        auto db = Database::CreateNew(tmp / "a.qzd");
        db.Exec("CREATE TABLE t (a TEXT)");
    }
    auto db = Database::Open(tmp / "a.qzd", OpenMode::ReadOnly);
    EXPECT_THROW(db.Exec("INSERT INTO t VALUES ('x')"), DbError);
}

TEST(Database, ListsTablesViewsColumnsAndIndexes) {
    TempFolder tmp;
    auto db = Database::CreateNew(tmp / "a.qzd");
    // Each column is declared with a ColumnType, and Columns must report the same types back.
    db.CreateTable("完工高", {{"ﾀｲﾄﾙ", "", ColumnType::Text},
                              {"事業年度", "", ColumnType::Int16},
                              {"SeqNo", "", ColumnType::Int32},
                              {"土木一式", "", ColumnType::Double}});
    db.Exec("CREATE UNIQUE INDEX k ON \"完工高\" (\"ﾀｲﾄﾙ\", \"SeqNo\")");
    db.Exec("CREATE VIEW q AS SELECT * FROM \"完工高\"");

    EXPECT_EQ(db.TableNames(), std::vector<std::string>{"完工高"});
    EXPECT_EQ(db.ViewNames(), std::vector<std::string>{"q"});
    const auto cols = db.Columns("完工高");
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[1].type, ColumnType::Int16);
    EXPECT_EQ(cols[2].type, ColumnType::Int32);
    EXPECT_EQ(cols[3].type, ColumnType::Double);
    const auto idx = db.Indexes("完工高");
    ASSERT_EQ(idx.size(), 1u);
    EXPECT_EQ(idx[0].name, "k");
    EXPECT_TRUE(idx[0].unique);
    // Index columns come back in the order the index declares them, not the order of the table.
    EXPECT_EQ(idx[0].columns, (std::vector<std::string>{"ﾀｲﾄﾙ", "SeqNo"}));

    // "Q" matches view q without regard to case.
    db.DropTableOrView("Q");
    EXPECT_TRUE(db.ViewNames().empty());
}

TEST(Database, AddingAColumnKeepsTheRows) {
    TempFolder tmp;
    auto db = Database::CreateNew(tmp / "a.qzd");
    db.CreateTable("t", {{"a", "", ColumnType::Text}});
    db.Exec("INSERT INTO t VALUES ('x'), ('y')");
    for (auto type : {ColumnType::Text, ColumnType::Int16, ColumnType::Int32, ColumnType::Double}) {
        // ColumnTypeName gives each added column a distinct name, one per type.
        db.AddColumn("t", "c" + std::string(ColumnTypeName(type)), type);
    }
    const auto cols = db.Columns("t");
    // The original column plus the four added ones.
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[2].type, ColumnType::Int16);
    EXPECT_EQ(cols[4].type, ColumnType::Double);
    EXPECT_EQ(Count(db, "t"), 2);
}

TEST(Database, AnUncommittedTransactionLeavesNothingBehind) {
    TempFolder tmp;
    auto db = Database::CreateNew(tmp / "a.qzd");
    db.Exec("CREATE TABLE t (a INTEGER)");
    // The inner Commit ends only the nested level. When the exception leaves this block, the outer
    // transaction is destroyed without a commit, which discards both inserts.
    try {
        Transaction outer(db);
        db.Exec("INSERT INTO t VALUES (1)");
        {
            Transaction inner(db);
            db.Exec("INSERT INTO t VALUES (2)");
            inner.Commit();
        }
        throw std::runtime_error("failure half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Count(db, "t"), 0);
    // No transaction stays open after the rollback, so a new one can start at once.
    EXPECT_FALSE(db.InTransaction());
    {
        Transaction tx(db);
        db.Exec("INSERT INTO t VALUES (3)");
        tx.Commit();
    }
    EXPECT_EQ(Count(db, "t"), 1);
}

// Each committed write advances the file's stamp once and records the keys of the rows it
// touched, a deleted row's and a renamed row's old key included; a transaction that writes
// nothing, or rolls back, leaves the stamp as it was.
TEST(ChangeStamp, EveryWritingCommitAdvancesItWithTheKeysOfTheRowsWritten) {
    TempFolder tmp;
    auto db = Database::CreateNew(tmp / "stamps.qzd");
    db.Exec("CREATE TABLE \"貸借対照表\" (\"ﾀｲﾄﾙ\" TEXT, \"SeqNo\" INTEGER, \"現貯金\" DOUBLE)");
    db.Exec("CREATE TABLE \"税務2_加算項目\" (\"ﾀｲﾄﾙ\" TEXT, \"SeqNo\" INTEGER, \"金額\" DOUBLE)");
    db.Exec("CREATE TABLE \"工種コード\" (\"名称\" TEXT)");
    db.Exec("INSERT INTO \"貸借対照表\" VALUES ('実データ', 3, 10), ('ｼﾐｭﾚｰｼｮﾝ-001', 3, 20)");
    struct Case {
        const char* sql;
        bool commit;
        std::set<SectionKey> changed;
    };
    // Keys are a section, a title and a SeqNo. 税務2_加算項目 is recorded under section 税務2. A table
    // without title and SeqNo columns records "*" and 0, and a schema change records "*" for
    // everything. A SELECT, an update matching no rows, and a rollback record nothing.
    const std::vector<Case> cases = {
        {"SELECT 1", true, {}},
        {"UPDATE \"貸借対照表\" SET \"現貯金\" = 11 WHERE \"SeqNo\" = 99", true, {}},
        {"UPDATE \"貸借対照表\" SET \"現貯金\" = 11 WHERE \"ﾀｲﾄﾙ\" = '実データ'", false, {}},
        {"UPDATE \"貸借対照表\" SET \"現貯金\" = 11 WHERE \"ﾀｲﾄﾙ\" = '実データ'", true,
         {{"貸借対照表", "実データ", 3}}},
        {"DELETE FROM \"貸借対照表\" WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-001'", true, {{"貸借対照表", "ｼﾐｭﾚｰｼｮﾝ-001", 3}}},
        {"UPDATE \"貸借対照表\" SET \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-002', \"SeqNo\" = 2", true,
         {{"貸借対照表", "実データ", 3}, {"貸借対照表", "ｼﾐｭﾚｰｼｮﾝ-002", 2}}},
        {"INSERT INTO \"税務2_加算項目\" VALUES ('実データ', 3, 5)", true, {{"税務2", "実データ", 3}}},
        {"INSERT INTO \"工種コード\" VALUES ('土木')", true, {{"工種コード", "*", 0}}},
        {"ALTER TABLE \"工種コード\" ADD COLUMN \"略称\" TEXT", true, {{"*", "*", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const std::int64_t before = ReadFileStamp(db);
        // The file's bytes are captured so that a case which writes nothing can be shown to leave
        // the file unchanged, not just its stamp.
        const std::string bytes = test::FileBytes(tmp / "stamps.qzd");
        {
            Transaction tx(db);
            db.Exec(c.sql);
            if (c.commit)
                tx.Commit();
        }
        // A case counts as a write only when it commits and expects keys, which makes the stamp
        // advance by exactly one.
        const bool wrote = c.commit && !c.changed.empty();
        EXPECT_EQ(ReadFileStamp(db), before + (wrote ? 1 : 0));
        if (!wrote) {
            EXPECT_TRUE(test::FileBytes(tmp / "stamps.qzd") == bytes);
            continue;
        }
        // The handle's CommittedStamp must match the stamp stored in the file.
        EXPECT_EQ(db.CommittedStamp(), before + 1);
        const auto found = SectionsChangedSince(db, before);
        // Compared as sets, so the order in which keys are returned does not matter.
        EXPECT_EQ(std::set<SectionKey>(found.begin(), found.end()), c.changed);
    }
}

TEST(ChangeStamp, AWildcardOverlapsEveryKeyItCovers) {
    const std::set<SectionKey> mine = {{"貸借対照表", "実データ", 3}, {"仕訳_2", "実データ", 3}};
    struct Case {
        SectionKey theirs;
        bool overlaps;
    };
    // A key overlaps only on an equal section, title and SeqNo. A title of "*" covers every row of
    // its section, and a section of "*" covers everything.
    for (const Case& c : {Case{{"貸借対照表", "実データ", 3}, true}, Case{{"貸借対照表", "実データ", 2}, false},
                          Case{{"貸借対照表", "ｼﾐｭﾚｰｼｮﾝ-001", 3}, false}, Case{{"企業情報", "実データ", 3}, false},
                          Case{{"仕訳_2", "*", 0}, true}, Case{{"*", "*", 0}, true}}) {
        // Overlap returns the overlapping keys, so one key given in yields a size of 0 or 1.
        EXPECT_EQ(Overlap({c.theirs}, mine).size(), c.overlaps ? 1u : 0u) << c.theirs.section << c.theirs.title;
    }
}

TEST(TableCopy, KeepsDeclaredTypesIndexesAndRowOrderAndReplacesTheTarget) {
    TempFolder tmp;
    {
        auto src = Database::CreateNew(tmp / "src.qzd");
        src.CreateTable("仕訳_2", {{"ﾀｲﾄﾙ", "", ColumnType::Text},
                                   {"伝票番号", "", ColumnType::Int32},
                                   {"金額", "", ColumnType::Double},
                                   {"区分", "", ColumnType::Int16}});
        src.Exec("CREATE INDEX \"仕訳_2_title\" ON \"仕訳_2\" (\"ﾀｲﾄﾙ\")");
        src.Exec("CREATE UNIQUE INDEX \"仕訳_2_no\" ON \"仕訳_2\" (\"伝票番号\")");
        src.Exec("INSERT INTO \"仕訳_2\" VALUES ('c', 3, 1.5, 1), ('a', 1, 2, 2), ('b', 2, 3, 3)");
    }
    auto db = Database::CreateNew(tmp / "dst.qzd");
    // The target already holds a table of that name with different columns and a row. The copy
    // must replace it completely.
    db.Exec("CREATE TABLE \"仕訳_2\" (old TEXT)");  // replaced by the copy
    db.Exec("INSERT INTO \"仕訳_2\" VALUES ('old row')");
    CopyTableFromFile(db, tmp / "src.qzd", "仕訳_2");

    const auto cols = db.Columns("仕訳_2");
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[1].type, ColumnType::Int32);
    EXPECT_EQ(cols[2].type, ColumnType::Double);
    EXPECT_EQ(cols[3].type, ColumnType::Int16);
    const auto idx = db.Indexes("仕訳_2");
    ASSERT_EQ(idx.size(), 2u);
    std::set<std::string> names;
    for (const auto& i : idx)
        names.insert(i.name + (i.unique ? "!" : ""));
    EXPECT_EQ(names, (std::set<std::string>{"仕訳_2_title", "仕訳_2_no!"}));

    // Ordering by rowid shows the source's insertion order c, a, b was kept, not a sorted order.
    auto st = db.Prepare("SELECT \"ﾀｲﾄﾙ\" FROM \"仕訳_2\" ORDER BY rowid");
    std::string order;
    while (st.Step())
        order += ValueAsText(st.Column(0));
    EXPECT_EQ(order, "cab");
    EXPECT_TRUE(db.ViewNames().empty());
}

TEST(TableCopy, AViewOfTheSameNameIsReplacedAndAMissingSourceChangesNothing) {
    TempFolder tmp;
    {
        auto src = Database::CreateNew(tmp / "src.qzd");
        src.Exec("CREATE TABLE samary (a TEXT)");
    }
    auto db = Database::CreateNew(tmp / "dst.qzd");
    db.Exec("CREATE TABLE base (a TEXT)");
    // The view's name differs from the source table's only in case, yet the copy must drop it and
    // put the table in its place.
    db.Exec("CREATE VIEW SAMARY AS SELECT * FROM base");
    CopyTableFromFile(db, tmp / "src.qzd", "samary");
    EXPECT_TRUE(db.ViewNames().empty());
    EXPECT_TRUE(db.HasTable("samary"));

    // The source has no table named base, so the copy throws before the target is touched.
    EXPECT_THROW(CopyTableFromFile(db, tmp / "src.qzd", "base"), DbError);
    EXPECT_TRUE(db.HasTable("base"));  // the target was not dropped for a table the source lacks
    // A missing source file throws, and it is not created as a side effect.
    EXPECT_THROW(CopyTableFromFile(db, tmp / "nowhere.qzd", "samary"), DbError);
    EXPECT_FALSE(std::filesystem::exists(tmp / "nowhere.qzd"));
}

}  // namespace
}  // namespace dorvo
