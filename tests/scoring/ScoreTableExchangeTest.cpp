// The score tables as CSV files: export, import with every table rule checked, one transaction,
// and the provisional marks of imported tables.
#include "scoring/ScoreTableExchange.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scoring/ScoreTableLoad.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Reads the whole file as bytes, so CRLF line ends and empty cells take part in every comparison.
std::string Read(const std::filesystem::path& file) {
    return test::FileBytes(file);
}

// Binary mode writes the text byte for byte, keeping the CRLF line ends of the tables. trunc drops
// the old contents.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Replaces the first occurrence of `from` in a file.
void Edit(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const auto at = text.find(from);
    // If `from` is absent, the helper stops with a failure before writing, so a case never runs
    // unnoticed on an unedited file.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    Write(file, text.replace(at, from.size(), to));
}

// The score tables of tests/scoring/tables: values of the tests' own that obey every rule.
std::filesystem::path FixtureTables() {
    return DORVO_SCORING_TABLES;
}

class TableFiles : public ::testing::Test {
  protected:
    // Each test works on its own copies of the reference database and the fixture CSV files,
    // inside a temporary folder.
    TableFiles() {
        test::CopyReference(reference);
        std::filesystem::copy(FixtureTables(), files);
    }
    std::vector<TableProblem> Import() {
        // A fresh read-write connection is opened for each import, so each case starts from what
        // the database file actually holds.
        auto db = Database::Open(reference, OpenMode::ReadWrite);
        return ImportScoreTables(db, files);
    }
    std::filesystem::path File(const std::string& table) const { return files / (table + ".csv"); }

    test::TempFolder dir;
    std::filesystem::path reference = dir / "Dorvo.qzd";
    std::filesystem::path files = dir / "tables";
};

TEST_F(TableFiles, ImportedTablesExportAsTheyWereWrittenAndAreNoLongerProvisional) {
    ASSERT_TRUE(Import().empty());
    auto db = Database::Open(reference, OpenMode::ReadOnly);
    EXPECT_TRUE(ReadProvisionalTables(db).empty());
    std::vector<TableProblem> problems;
    const ScoreTableSet tables = ReadScoreTables(db, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(tables.Z.front().points, 2000);
    EXPECT_EQ(tables.W4.back().cells[1].min, 0) << "an empty W4 cell reads as 0";

    const auto exported = dir / "exported";
    // Exporting right after the import must give back the fixture files byte for byte.
    ExportScoreTables(db, exported);
    for (const char* table : kScoreTableNames) {
        const std::string name = std::string(table) + ".csv";
        EXPECT_EQ(Read(exported / name), Read(FixtureTables() / name)) << table;
    }
    EXPECT_NE(Read(exported / "W4.csv").find("\r\n0,1,0.4,9999,,,0.2,0.4,,,,,0,0.2\r\n"), std::string::npos)
        << "empty cells stay empty";
}

TEST_F(TableFiles, ATableThatBreaksARuleIsNamedAndNothingChanges) {
    struct Case {
        const char* table;
        const char* from;
        const char* to;
        const char* rule;  // part of the message
    };
    // Each case breaks one rule with a single text edit. `rule` only has to appear in one of the
    // messages reported for that table. The two W1 cases make the same edit in order to check both
    // messages it produces.
    const Case cases[] = {
        {"X1", "569,0,0.1\r\n", "", "45 completed-works brackets"},
        {"X1", "2565,2000,0", "2565,1999,0", "start at 2000"},
        {"X1", "1688,250,300", "1688,251,300", "row 10 must be the bracket 250 to 300"},
        {"X2", "460,46\r\n450,45", "450,45\r\n460,46", "descend"},
        {"X2", "450,45", "450,46", "unique"},
        {"X2-1", "30,324,99999999", "30,320,99999999", "start at 324"},
        {"X2-1", "1,0,15", "1,0,16", "end at 15"},
        {"X2-2", "16,570,99999999", "16,560,99999999", "start at 570"},
        {"X2-2", "2,0,76", "2,0,70", "end at 76"},
        {"Z", "2000,15500,99999999", "2000,15000,99999999", "start at 15500"},
        {"Z", "1000,50,15500", "1000,50,40", "below its max"},
        {"W", "745,149", "745,151", "descend"},
        {"W1", "⑦法廷外", "⑦法定外", "unknown 審査項目"},
        {"W1", "⑦法廷外", "⑦法定外", "\"⑦法廷外労働災害補償制度導入の有無\" is missing"},
        {"W1", "①雇用保険加入の有無,0,-15", "①雇用保険加入の有無,0,-15\r\n①雇用保険加入の有無,0,-15",
         "twice"},
        {"W2", "10,9999,0,0,0,0.1", "10,9999,0,0,,0.1", "row 1 column 25(min) is empty"},
        {"W2", "0,10,0,0,0,0.04", "0,0,0,0,0,0.04", "band 2"},
        {"W3", "2,6,6\r\n4,7,7", "4,7,7\r\n2,6,6", "ascend"},
        {"W4", "0,1,0.4,9999,,,0.2,0.4,,,,,0,0.2\r\n", "", "at least six bands"},
        {"W4", "600,9999,13.6", "600,9999,x13.6", "not a number"},
        {"X2-1", "点数,min（以上）,max（未満）", "点数,max（未満）,min（以上）",
         "header row must be exactly"},
    };
    // The database bytes before any import, used to check that every rejected import leaves the
    // file unchanged.
    const std::string before = test::FileBytes(reference);
    for (const auto& c : cases) {
        const std::string original = Read(File(c.table));
        Edit(File(c.table), c.from, c.to);
        const auto problems = Import();
        bool named = false;
        for (const auto& p : problems)
            named = named || (p.table == c.table && p.rule.find(c.rule) != std::string::npos);
        EXPECT_TRUE(named) << c.table << ": " << c.rule
                           << (problems.empty() ? " (accepted)" : " got " + problems[0].rule);
        EXPECT_EQ(test::FileBytes(reference), before) << c.table << ": nothing may change";
        // Restores the file so that the next case breaks only its own rule.
        Write(File(c.table), original);
    }
    // With one file missing, only that table is reported, and the database still does not change.
    std::filesystem::remove(File("W3"));
    const auto missing = Import();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].table, "W3");
    EXPECT_NE(missing[0].rule.find("no file"), std::string::npos);
    EXPECT_EQ(test::FileBytes(reference), before);
}

}  // namespace
}  // namespace dorvo
