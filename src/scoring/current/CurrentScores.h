#pragma once
// The bracket scores of the current review scheme: X1, X21, X22, Z1 and Z2 from their formula
// tables, and the point brackets of the W items.
#include <cstdint>

#include "scoring/current/CurrentTableRows.h"

namespace dorvo::current {

// The score of `value` in a formula table; 0 for an empty table.
std::int64_t FormulaTableScore(const FormulaTable& table, std::int64_t value);

// The points of `value` in a point-bracket table (top row first); 0 for an empty table.
double BracketPoints(const std::vector<BracketRow>& table, double value);

// X1 of a work type's annual average completed works (thousands of yen).
std::int64_t X1Score(const CurrentTableSet& t, std::int64_t average);
// X21 of the equity (純資産合計, thousands of yen); a negative equity counts as 0.
std::int64_t X21Score(const CurrentTableSet& t, std::int64_t equity);
// X22 of the two-period average EBITDA (thousands of yen); a negative average counts as 0.
std::int64_t X22Score(const CurrentTableSet& t, std::int64_t ebitda);

// The six value classes of technical staff, from the highest: 一級 with the supervising-engineer
// certificate and course (6), other 一級 (5), 監理技術者補佐 (4), 基幹技能者 / level 4 (3),
// 二級 / level 3 (2), other (1).
struct StaffSplit {
    std::int64_t supervising = 0, grade1 = 0, assistant = 0, foreman = 0, grade2 = 0, other = 0;
};
// 技術職員数値 = 6·監理受講者 + 5·一級 + 4·補佐 + 3·基幹 + 2·二級 + 1·その他.
std::int64_t StaffValue(const StaffSplit& s);
std::int64_t Z1Score(const CurrentTableSet& t, std::int64_t staffValue);
// Z2 of the annual average prime-contract completed works (thousands of yen).
std::int64_t Z2Score(const CurrentTableSet& t, std::int64_t primeAverage);

}  // namespace dorvo::current
