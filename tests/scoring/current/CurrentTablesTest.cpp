// The current scheme's tables in the reference database: every bound of every table, at the bound
// and just below it, against the coefficients and points of the table's source file; the ranges
// the published tables state; the statuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CurrentFixtures.h"
#include "scoring/current/CurrentScores.h"
#include "scoring/current/CurrentTableLoad.h"
#include "scoring/current/CurrentW.h"
#include "support/TempFolder.h"

namespace dorvo::current {
namespace {

using Cells = std::vector<std::string>;

// The rows of a source file of reference/ after its header, split at commas (the files quote nothing).
std::vector<Cells> SourceRows(const std::string& table) {
    // The file is opened in binary, so a CRLF ending reaches the loop as a trailing '\r' and is
    // stripped below. A file that cannot be opened fails the check here and gives no rows, which
    // the row-count assertion in the formula test then reports.
    std::ifstream in(std::string(DORVO_REFERENCE_SOURCES) + "/" + table + ".csv", std::ios::binary);
    EXPECT_TRUE(in) << table;
    std::vector<Cells> rows;
    std::string line;
    // The first line is the header and is skipped.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Cells cells;
        std::stringstream s(line);
        std::string cell;
        // Splitting with getline drops an empty last cell, so "1,2," yields only "1" and "2".
        while (std::getline(s, cell, ','))
            cells.push_back(cell);
        // The dropped empty last cell is put back so every row keeps its column positions; formula
        // rows depend on this, because their sixth cell is empty.
        if (!line.empty() && line.back() == ',')
            cells.push_back("");
        rows.push_back(cells);
    }
    return rows;
}

long long Whole(const std::string& cell) {
    return std::stoll(cell);
}

// floor(a × v ÷ b + c) for v ≥ 0, as the published tables define it.
long long Published(const Cells& row, long long v) {
    // Computes floor(a × v ÷ b + c) as (a × v + b × c) ÷ b in integers, with a, b and c in the
    // third, fourth and fifth columns. Truncating division equals the floor only while the
    // numerator is non-negative. Example: a 40, b 100000, c 891 and v 498977 give (19,959,080 +
    // 89,100,000) / 100000 = 1090.
    return (Whole(row[2]) * v + Whole(row[3]) * Whole(row[4])) / Whole(row[3]);
}

long long ScoreOfRow(const Cells& row, long long v) {
    // A non-empty sixth column holds a fixed score for the row; an empty one means the row's
    // formula applies.
    return row[5].empty() ? Published(row, v) : Whole(row[5]);
}

struct FormulaCase {
    const char* table;
    std::size_t rows;
    long long lowest, highest;  // the range the published table states
    // The scoring function under test, called with the built tables and a value.
    std::int64_t (*score)(const CurrentTableSet&, std::int64_t);
};

// Rows are listed from the highest lower bound down. A row's bound and the value one above it must
// score by that row, while the value one below the bound must score by the next row.
TEST(CurrentTables, EveryFormulaBracketScoresAtAndJustBelowItsLowerBoundAsItsSourceRow) {
    const FormulaCase cases[] = {
        {"現行X1", 42, 397, 2309, &X1Score},
        {"現行X21", 47, 361, 2114, &X21Score},
        {"現行X22", 37, 547, 2447, &X22Score},
        {"現行Z1", 30, 510, 2335, &Z1Score},
        {"現行Z2", 42, 241, 2865, &Z2Score},
    };
    const CurrentTableSet& t = test::BuiltTables();
    for (const FormulaCase& c : cases) {
        const auto rows = SourceRows(c.table);
        // ASSERT stops this test when the count is wrong, so no row is indexed out of range.
        ASSERT_EQ(rows.size(), c.rows) << c.table;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const long long lower = Whole(rows[i][0]);
            EXPECT_EQ(c.score(t, lower), ScoreOfRow(rows[i], lower)) << c.table << " row " << i + 1 << " at " << lower;
            EXPECT_EQ(c.score(t, lower + 1), ScoreOfRow(rows[i], lower + 1)) << c.table << " row " << i + 1;
            // The last row has no row after it. Values below its bound are covered by the 0 and
            // negative checks.
            if (i + 1 < rows.size()) {
                EXPECT_EQ(c.score(t, lower - 1), ScoreOfRow(rows[i + 1], lower - 1))
                    << c.table << " below row " << i + 1 << " at " << lower - 1;
            }
        }
        EXPECT_EQ(c.score(t, 0), c.lowest) << c.table;
        EXPECT_EQ(c.score(t, -5000), c.lowest) << c.table << ": a negative value counts as 0";
        EXPECT_EQ(c.score(t, 999999999999LL), c.highest) << c.table;
    }
}

struct PointCase {
    const char* table;
    // A pointer to member, so one loop can check whichever bracket list of the table set a case
    // names.
    const std::vector<BracketRow> CurrentTableSet::*rows;
    // 0.01 for the tables checked at hundredths, 1 for the research table, whose bounds are whole
    // numbers.
    double below;  // how far below a bound "just below" is
};

TEST(CurrentTables, EveryPointBracketGivesItsPointsFromItsLowerBoundAndTheNextRowsJustBelow) {
    const PointCase cases[] = {
        {"現行W知識CPD", &CurrentTableSet::cpd, 0.01},
        {"現行W知識技能", &CurrentTableSet::skill, 0.01},
        {"現行W知識総合", &CurrentTableSet::knowledge, 0.01},
        {"現行W研究開発", &CurrentTableSet::research, 1},
    };
    const CurrentTableSet& t = test::BuiltTables();
    for (const PointCase& c : cases) {
        const auto rows = SourceRows(c.table);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double lower = std::stod(rows[i][0]);
            // Exact double comparison with the points in the source row's third column.
            EXPECT_EQ(BracketPoints(t.*c.rows, lower), std::stod(rows[i][2])) << c.table << " at " << lower;
            if (i + 1 < rows.size()) {
                EXPECT_EQ(BracketPoints(t.*c.rows, lower - c.below), std::stod(rows[i + 1][2]))
                    << c.table << " just below " << lower;
            }
        }
    }
    EXPECT_EQ(BracketPoints(t.research, 25000000), 25) << "100億円 and above";
}

TEST(CurrentTables, TheAccountantValueIsLookedUpInTheBandOfTheCompanysCompletedWorks) {
    const CurrentTableSet& t = test::BuiltTables();
    const auto rows = SourceRows("現行W会計士");
    ASSERT_EQ(rows.size(), 30u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double band = std::stod(rows[i][0]);
        const double lower = std::stod(rows[i][2]);
        // Builds a row whose accountant value is the given number of tenths and returns the points
        // ComputeW gives it in this row's band.
        const auto points = [&](int tenths) {
            // The value as whole accountants and 2級 holders (0.4 each) that make it up exactly.
            CurrentSchemeRow in;
            // Tries 0 to 4 second-grade holders and takes the first split that leaves a
            // non-negative multiple of 10. Example: 22 tenths gives 3 holders (12) and 1
            // accountant (10). Since 4 × k mod 10 runs through 0, 4, 8, 2, 6, every even tenths
            // value can be split; an odd one leaves both counts at 0, and the check below fails.
            for (int grade2 = 0; grade2 <= 4; ++grade2) {
                if (tenths - 4 * grade2 >= 0 && (tenths - 4 * grade2) % 10 == 0) {
                    in.公認会計士等数 = (tenths - 4 * grade2) / 10;
                    in.二級登録経理試験合格者数 = grade2;
                    break;
                }
            }
            EXPECT_EQ(10 * in.公認会計士等数 + 4 * in.二級登録経理試験合格者数, tenths) << "row " << i + 1;
            // The context carries the band's value as its second field, so the lookup is made
            // within that band.
            return ComputeW(t, in, {0, band, false}).accountants;
        };
        // Adds 0.5 before truncating, so a bound such as 1.2 read as 1.1999… still gives 12.
        const int tenths = static_cast<int>(lower * 10 + 0.5);
        EXPECT_EQ(points(tenths), std::stoll(rows[i][4])) << "row " << i + 1 << " at its bound";
        // A band's rows are consecutive. The next row belongs to the same band only if its first
        // cell matches.
        const bool lastOfBand = i + 1 == rows.size() || rows[i + 1][0] != rows[i][0];
        // 0.4 is the smallest step these inputs can make, so it is the nearest value below the
        // bound that can be reached. The value must be at least 0.4 for it to exist.
        if (!lastOfBand && tenths >= 4)
            EXPECT_EQ(points(tenths - 4), std::stoll(rows[i + 1][4])) << "row " << i + 1 << " 0.4 below its bound";
    }
    // The published notice: three 2級 holders (1.2) in the 10億–40億 band give 6; 9.6億 would give 10.
    CurrentSchemeRow three;
    three.二級登録経理試験合格者数 = 3;
    EXPECT_EQ(ComputeW(t, three, {0, 1009447, false}).accountants, 6);
    EXPECT_EQ(ComputeW(t, three, {0, 962280, false}).accountants, 10);
    EXPECT_EQ(ComputeW(t, three, {0, 99999, false}).accountants, 10) << "below 1億円 from 0.4 on";
}

TEST(CurrentTables, MachineCountsUpToFifteenAndBeyond) {
    const CurrentTableSet& t = test::BuiltTables();
    // Points for 0 to 15 machines, indexed by count.
    const int published[] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15, 15};
    for (int n = 0; n <= 17; ++n) {
        CurrentSchemeRow in;
        in.建設機械台数 = n;
        // std::min maps 16 and 17 to index 15, so counts above fifteen must score as fifteen.
        EXPECT_EQ(ComputeW(t, in, {}).W7, published[std::min(n, 15)]) << n << " machines";
    }
}

TEST(CurrentTables, OnlyTheSkillLevelTableIsProvisionalAndEveryTableHasAStatus) {
    auto db = Database::Open(dorvo::test::BuiltReferenceDb(), OpenMode::ReadOnly);
    EXPECT_EQ(ReadCurrentProvisionalTables(db), std::vector<std::string>{"現行W知識技能"});
    std::vector<TableProblem> problems;
    ReadCurrentTables(db, problems);
    EXPECT_TRUE(problems.empty());
}

TEST(CurrentTables, ARuleBrokenByATableIsNamed) {
    CurrentTableSet t = test::BuiltTables();
    EXPECT_TRUE(CheckCurrentTables(t).empty());
    // Three breaks, each in a different table. The assertions below expect exactly one problem per
    // table, in the order X21, items, machinery.
    t.X21.bounds[5].max += 1;  // a gap between two brackets
    t.items.erase(item::kIso9001);
    t.machinery[3].key = 1;
    const auto problems = CheckCurrentTables(t);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].table, "現行X21");
    EXPECT_EQ(problems[1].table, "現行W項目");
    EXPECT_EQ(problems[2].table, "現行W建設機械");
}

}  // namespace
}  // namespace dorvo::current
