/*
 * Checks the reference database that the build produced, opened read-only. Every table in
 * DataFileTables and ReferenceTables must have its declared columns, types and unique key. Code
 * tables must keep their text codes and row order, and every score table must have a status row. A
 * last test creates a new file holding only X1, feeds malformed CSV files through
 * LoadCsvIntoTable, and expects a DbError that names the file, the line and the column.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/ReferenceBuild.h"
#include "storage/Schema.h"
#include "storage/TableRows.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Every test opens the same built file in ReadOnly mode, so these tests only read it.
Database OpenBuilt() {
    return Database::Open(test::BuiltReferenceDb(), OpenMode::ReadOnly);
}

TEST(ReferenceDatabase, HoldsEveryTableWithItsDeclaredTypes) {
    auto db = OpenBuilt();
    EXPECT_EQ(db.ApplicationId(), kApplicationId);
    // Both table lists are checked the same way, and columns are compared by position, so a right
    // name at the wrong position fails.
    for (const auto* list : {&DataFileTables(), &ReferenceTables()}) {
        for (const auto& def : *list) {
            const auto cols = db.Columns(def.name);
            ASSERT_EQ(cols.size(), def.columns.size()) << def.name;
            for (std::size_t i = 0; i < cols.size(); ++i) {
                EXPECT_EQ(cols[i].name, def.columns[i].name) << def.name;
                EXPECT_EQ(cols[i].type, def.columns[i].type) << def.name << "." << cols[i].name;
            }
            // Only tables that declare a unique key are checked here: each must have exactly one
            // index, unique over ﾀｲﾄﾙ then SeqNo in that order.
            if (def.uniqueKey) {
                const auto idx = db.Indexes(def.name);
                ASSERT_EQ(idx.size(), 1u) << def.name;
                EXPECT_TRUE(idx[0].unique);
                EXPECT_EQ(idx[0].columns, (std::vector<std::string>{"ﾀｲﾄﾙ", "SeqNo"}));
            }
        }
    }
    // A copy is an empty data file: no company rows, version 1.3.
    EXPECT_TRUE(ReadRows(db, "企業情報").empty());
    // The version table holds exactly one row, and its Version value is compared as text.
    const auto version = ReadRows(db, "version");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(ValueAsText(*FindValue(version[0], "Version")), "1.3");
}

TEST(ReferenceDatabase, CodeTablesKeepTheirTextCodesAndOrder) {
    auto db = OpenBuilt();
    // Rows come back in stored order, so indexes 0 and 1 check both the content and the order of
    // the codes.
    const auto authorities = ReadRows(db, "大臣・知事コード");
    ASSERT_EQ(authorities.size(), 48u);  // the minister and 47 governors
    EXPECT_EQ(ValueAsText(*FindValue(authorities[0], "コードNO")), "00");
    EXPECT_EQ(ValueAsText(*FindValue(authorities[1], "大臣知事名")), "北海道知事");
    EXPECT_EQ(ValueAsText(*FindValue(authorities[1], "コードNO")), "01");  // leading zero kept

    const auto w1 = ReadRows(db, "W1");
    ASSERT_EQ(w1.size(), 7u);
    EXPECT_EQ(ValueAsText(*FindValue(w1[2], "審査項目")), "③賃金不払件数");
    // 有 is read as a number, and row 2 holds −15.
    EXPECT_DOUBLE_EQ(ValueAsDouble(*FindValue(w1[2], "有")), -15);

    const auto x1 = ReadRows(db, "X1");
    ASSERT_FALSE(x1.empty());
    EXPECT_DOUBLE_EQ(ValueAsDouble(*FindValue(x1[0], "点数")), 2565);
    EXPECT_DOUBLE_EQ(ValueAsDouble(*FindValue(x1[0], "min（以上）")), 2000);
}

TEST(ReferenceDatabase, ProvisionalScoreTablesAreMarked) {
    auto db = OpenBuilt();
    std::map<std::string, std::string> status;
    // Maps each table name to its status; if a name had two rows, the later one would win.
    for (const auto& r : ReadRows(db, kReferenceStatusTable)) {
        status[ValueAsText(*FindValue(r, "table_name"))] = ValueAsText(*FindValue(r, "status"));
    }
    for (const auto& def : ReferenceTables()) {
        if (def.role == TableRole::ScoreTable) {
            // Every score table in ReferenceTables must have a row in the status table.
            EXPECT_TRUE(status.count(def.name)) << def.name;
        }
    }
    for (const char* t : {"X2", "X2-1", "X2-2", "W", "W2", "税務の勘どころ"})
        EXPECT_EQ(status[t], "placeholder") << t;
    // operator[] yields an empty string for a name without a row, which also passes here; the loop
    // above is what checks that score tables are present.
    for (const char* t : {"X1", "Z", "W1", "W3", "W4"})
        EXPECT_NE(status[t], "placeholder") << t;
}

TEST(ReferenceBuild, CsvErrorsNameTheFileLineAndColumn) {
    test::TempFolder tmp;
    // A new file with only X1 created, so each load runs against a known, empty table.
    auto db = Database::CreateNew(tmp / "r.qzd");
    const TableDef& x1 = *FindTableDef("X1");
    CreateTables(db, {x1});
    {
        std::ofstream(tmp / "bad.csv") << "点数,min（以上）,max（未満）\r\n10,0,5\r\n11,5,ten\r\n";
        std::ofstream(tmp / "header.csv") << "点数,下限\r\n1,2\r\n";
        std::ofstream(tmp / "short.csv") << "点数,min（以上）,max（未満）\r\n1,2\r\n";
    }
    try {
        // The load must throw at the text in the number column; reaching FAIL means it did not.
        LoadCsvIntoTable(db, x1, tmp / "bad.csv");
        FAIL() << "a text in a number column must be refused";
    } catch (const DbError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("bad.csv:3"), std::string::npos) << m;
        EXPECT_NE(m.find("max（未満）"), std::string::npos) << m;
    }
    // header.csv has two columns with a name X1 lacks; short.csv has the right header but a row of
    // two values for three columns; both must throw.
    EXPECT_THROW(LoadCsvIntoTable(db, x1, tmp / "header.csv"), DbError);
    EXPECT_THROW(LoadCsvIntoTable(db, x1, tmp / "short.csv"), DbError);
}

}  // namespace
}  // namespace dorvo
