#pragma once
// The searches behind every table lookup of the review: brackets of a descending table, exact
// keys of a key table, completed-works bands. Each returns the row that applies, or nothing.
#include <cstddef>
#include <optional>
#include <vector>

#include "scoring/ScoreTableRows.h"

namespace dorvo {

// How a descending bracket search recognises its first row and which rows it scans.
struct BracketRule {
    double top = 0;            // the first row applies from this value on
    bool topInclusive = true;  // at least `top` (0.001 tolerance), else strictly above it
    bool scanEnds = false;     // the middle scan includes the first and the last row
    bool descending = false;   // the rows are Descending: the middle is found by bisection
};

// Whether no min or max of the rows a search scans (every row with scanEnds, else all but the
// first and the last) is above the one before it. The rows a value reaches (at least their min)
// are then a tail of those rows and the rows it stays below a head, so the first row that holds
// it is found by bisection, the same row the scan finds.
template <class Row>
bool Descending(const std::vector<Row>& rows, bool scanEnds);
// Whether no key is above the key before it: the first row of a key is then found by bisection.
bool Descending(const std::vector<KeyRow>& rows);

// Top: the value reaches the threshold -> first row. Bottom: the value is below the last row's
// max -> last row. Middle: the first scanned row with the value at least its min and below
// its max. Nothing for an empty table or a value no row holds.
template <class Row>
std::optional<std::size_t> FindBracket(const std::vector<Row>& rows, double v, const BracketRule& rule);

// Above the first key -> first row; below the last key -> last row; else the first row whose key
// equals the value exactly (by bisection when the keys are Descending).
std::optional<std::size_t> FindKey(const std::vector<KeyRow>& rows, double v, bool descending = false);

// The band of a completed-works amount in 億円: the last band when the amount is below its upper
// bound, the first band when it reaches the first lower bound, else the first middle band that
// holds it.
std::optional<std::size_t> ChooseBand(const std::vector<BandRow>& bands, double v);

}  // namespace dorvo
