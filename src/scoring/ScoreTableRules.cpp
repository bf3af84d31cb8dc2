/*
 * Checks a loaded ScoreTableSet against the rules the lookups rely on, and collects every broken
 * rule in a Checker instead of stopping at the first bad table. CheckScoreTables runs the checks
 * in the order of kScoreTableNames. A row-by-row check reports only the first bad row of its
 * table, while the fixed first and last bounds and each W1 item are reported separately. The
 * tables are only read.
 */
#include "scoring/ScoreTableRules.h"

#include <algorithm>
#include <set>

#include "scoring/DecimalText.h"
#include "scoring/ScoringTexts.h"
#include "scoring/X1BuiltIn.h"

namespace dorvo {
namespace {

// Also the top of the Z lookup: the first Z bracket must start there.
constexpr double kZTop = 15500;
constexpr double kX1Top = 2000;
constexpr std::size_t kMinimumW4Bands = 6;

// Problems are kept in the order the checks fail; Fail never ends a check, only a check's own
// return does.
class Checker {
  public:
    void Fail(const std::string& table, const std::string& rule) { problems.push_back({table, rule}); }
    std::vector<TableProblem> problems;
};

// Row 1 the highest bracket: the lower bounds fall from row to row, and every row below the
// first has a lower bound under its upper bound.
void CheckDescendingBrackets(Checker& c, const std::string& table, const std::vector<BracketRow>& rows) {
    // The loop starts at row 2, so row 1's own min and max are never compared. For example, mins
    // 100, 80, 80 fail at row 3 with "row 3 min（以上） must be below row 2's".
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!(rows[i].min < rows[i - 1].min)) {
            c.Fail(table, "rows must descend: row " + std::to_string(i + 1) +
                              " min（以上） must be below row " + std::to_string(i) + "'s");
            return;
        }
        if (!(rows[i].min < rows[i].max)) {
            c.Fail(table, "row " + std::to_string(i + 1) + " min（以上） must be below its max（未満）");
            return;
        }
    }
}

void CheckZoneTable(Checker& c, const std::string& table, const std::vector<BracketRow>& rows, double topMin,
                    double bottomMax) {
    // The bound checks run even after a failed descent, so one zone table can report up to three
    // problems.
    if (rows.empty())
        return;
    CheckDescendingBrackets(c, table, rows);
    if (rows.front().min != topMin)
        c.Fail(table, "the first row must start at " + ShortestDecimal(topMin) + " (min（以上）)");
    if (rows.back().max != bottomMax)
        c.Fail(table, "the last row must end at " + ShortestDecimal(bottomMax) + " (max（未満）)");
}

void CheckX1(Checker& c, const std::vector<X1Row>& rows) {
    // A wrong row count ends the X1 check before any bracket is compared.
    if (rows.size() != kX1Rows) {
        c.Fail("X1",
               "must have the 45 completed-works brackets, has " + std::to_string(rows.size()) + " rows");
        return;
    }
    if (rows.front().min != kX1Top)
        c.Fail("X1", "the first bracket must start at 2000 (min（以上）)");
    // From row 2 on, both bounds must equal the built-in brackets exactly; row 1 is checked by its
    // min alone.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].min != kBuiltInX1[i].min || rows[i].max != kBuiltInX1[i].max) {
            c.Fail("X1", "row " + std::to_string(i + 1) + " must be the bracket " +
                             ShortestDecimal(kBuiltInX1[i].min) + " to " +
                             ShortestDecimal(kBuiltInX1[i].max) + " 億円");
            return;
        }
    }
}

void CheckKeys(Checker& c, const std::string& table, const std::vector<KeyRow>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Strictly falling keys are also unique: keys 5, 4, 4 fail at row 3.
        if (!(rows[i].key < rows[i - 1].key)) {
            c.Fail(table, "keys must descend and be unique: row " + std::to_string(i + 1));
            return;
        }
    }
}

void CheckBands(Checker& c, const std::string& table, const std::vector<BandRow>& bands) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Unlike the brackets, the bands are checked from band 1, and only their bounds are
        // checked, not their cells.
        if (!(bands[i].lower < bands[i].upper)) {
            c.Fail(table,
                   "band " + std::to_string(i + 1) + " 完工高（以上） must be below its 完工高（未満）");
            return;
        }
        if (i > 0 && !(bands[i].lower < bands[i - 1].lower)) {
            c.Fail(table, "bands must descend: band " + std::to_string(i + 1));
            return;
        }
    }
}

void CheckW1(Checker& c, const std::vector<std::string>& texts) {
    std::set<std::string> seen;
    for (const auto& t : texts) {
        // An unknown text that also repeats gets both problems, and a repeat is reported at each
        // extra occurrence.
        const bool known = std::find(kW1ItemTexts.begin(), kW1ItemTexts.end(), t) != kW1ItemTexts.end();
        if (!known)
            c.Fail("W1", "unknown 審査項目 \"" + t + "\"");
        if (!seen.insert(t).second)
            c.Fail("W1", "審査項目 \"" + t + "\" appears twice");
    }
    for (const char* item : kW1ItemTexts) {
        if (!seen.count(item))
            c.Fail("W1", "審査項目 \"" + std::string(item) + "\" is missing");
    }
}

void CheckW3(Checker& c, const std::vector<BracketRow>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // W3 runs the other way: its upper bounds must rise from row to row, and its lower bounds
        // are not checked.
        if (!(rows[i].max > rows[i - 1].max)) {
            c.Fail("W3", "rows must ascend by years: row " + std::to_string(i + 1));
            return;
        }
    }
}

}  // namespace

std::vector<TableProblem> CheckScoreTables(const ScoreTableSet& t, const std::vector<std::string>& w1Texts) {
    Checker c;
    CheckKeys(c, "W", t.W);
    CheckW1(c, w1Texts);
    CheckBands(c, "W2", t.W2);
    CheckW3(c, t.W3);
    CheckBands(c, "W4", t.W4);
    // The six-band minimum is checked even when CheckBands has already failed.
    if (t.W4.size() < kMinimumW4Bands)
        c.Fail("W4", "must have at least six bands");
    CheckX1(c, t.X1);
    CheckKeys(c, "X2", t.X2);
    CheckZoneTable(c, "X2-1", t.X21, kEquityTopMin, kEquityBottomMax);
    CheckZoneTable(c, "X2-2", t.X22, kStaffTopMin, kStaffBottomMax);
    CheckDescendingBrackets(c, "Z", t.Z);
    // Only Z's first bound is fixed; unlike X2-1 and X2-2, its last row's max is free.
    if (!t.Z.empty() && t.Z.front().min != kZTop)
        c.Fail("Z", "the first bracket must start at 15500 (min（以上）)");
    return c.problems;
}

}  // namespace dorvo
