/*
 * Looks up the current scheme's bracket scores. A value below 0 is raised to 0, and FindBracket
 * locates its row in a table ordered from the top bracket down. The row's formula or points then
 * give the result. Technical staff counts are weighted 6 down to 1 before Z1.
 */
#include "scoring/current/CurrentScores.h"

#include <algorithm>

#include "scoring/BracketSearch.h"
#include "scoring/current/CurrentRounding.h"

namespace dorvo::current {
namespace {

// The tables run from the top bracket (open above) down to a bottom bracket that starts at 0.
BracketRule TopDown(const std::vector<BracketRow>& rows) {
    // rows.front() needs a non-empty table; both callers return 0 for an empty one before calling
    // this.
    return {.top = rows.front().min, .topInclusive = true, .scanEnds = false};
}

}  // namespace

std::int64_t FormulaTableScore(const FormulaTable& table, std::int64_t value) {
    if (table.bounds.empty())
        return 0;
    const auto row = FindBracket(table.bounds, static_cast<double>(value), TopDown(table.bounds));
    // A value that FindBracket places in no row scores 0; otherwise the row's formula is applied
    // to the value.
    return row ? FormulaScore(table.formulas[*row], value) : 0;
}

double BracketPoints(const std::vector<BracketRow>& table, double value) {
    if (table.empty())
        return 0;
    const auto row = FindBracket(table, value, TopDown(table));
    return row ? table[*row].points : 0;
}

std::int64_t X1Score(const CurrentTableSet& t, std::int64_t average) {
    // Negative averages count as 0, matching the bottom bracket that starts at 0.
    return FormulaTableScore(t.X1, std::max<std::int64_t>(average, 0));
}

std::int64_t X21Score(const CurrentTableSet& t, std::int64_t equity) {
    return FormulaTableScore(t.X21, std::max<std::int64_t>(equity, 0));
}

std::int64_t X22Score(const CurrentTableSet& t, std::int64_t ebitda) {
    return FormulaTableScore(t.X22, std::max<std::int64_t>(ebitda, 0));
}

std::int64_t StaffValue(const StaffSplit& s) {
    // One supervising, two grade 1 and three other staff give 6 + 10 + 3 = 19.
    return 6 * s.supervising + 5 * s.grade1 + 4 * s.assistant + 3 * s.foreman + 2 * s.grade2 + s.other;
}

std::int64_t Z1Score(const CurrentTableSet& t, std::int64_t staffValue) {
    return FormulaTableScore(t.Z1, std::max<std::int64_t>(staffValue, 0));
}

std::int64_t Z2Score(const CurrentTableSet& t, std::int64_t primeAverage) {
    return FormulaTableScore(t.Z2, std::max<std::int64_t>(primeAverage, 0));
}

}  // namespace dorvo::current
