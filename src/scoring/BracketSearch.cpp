/*
 * Looks up rows of score tables. FindBracket and FindKey test their end rows first. In between,
 * they bisect with FirstReached when the caller marks the rows Descending, and otherwise scan in
 * order. The Descending checks tell a caller whether the bisection gives the same row as the scan.
 */
#include "scoring/BracketSearch.h"

#include <algorithm>

#include "base/Tolerance.h"

namespace dorvo {
namespace {

// The first index of [first, end) where `reached` holds, `reached` being false on a head of the
// range and true on the rest; `end` when it holds nowhere.
template <class Reached>
std::size_t FirstReached(std::size_t first, std::size_t end, Reached reached) {
    // The predicate must be false on a head of the range and true on the rest; each step halves
    // the range.
    while (first < end) {
        const std::size_t middle = first + (end - first) / 2;
        if (reached(middle))
            end = middle;
        else
            first = middle + 1;
    }
    return first;
}

}  // namespace

template <class Row>
bool Descending(const std::vector<Row>& rows, bool scanEnds) {
    const std::size_t first = scanEnds ? 0 : 1;
    // Without scanEnds, only rows 1 to n−2 are compared; max(size, 1) stops an empty table from
    // wrapping the unsigned end below zero.
    const std::size_t end = scanEnds ? rows.size() : std::max<std::size_t>(rows.size(), 1) - 1;
    for (std::size_t i = first + 1; i < end; ++i) {
        if (!(rows[i].min <= rows[i - 1].min && rows[i].max <= rows[i - 1].max))
            return false;
    }
    return true;
}

template bool Descending(const std::vector<BracketRow>&, bool);
template bool Descending(const std::vector<X1Row>&, bool);

bool Descending(const std::vector<KeyRow>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!(rows[i].key <= rows[i - 1].key))
            return false;
    }
    return true;
}

template <class Row>
std::optional<std::size_t> FindBracket(const std::vector<Row>& rows, double v, const BracketRule& rule) {
    if (rows.empty())
        return std::nullopt;
    const std::size_t n = rows.size();
    const bool top = rule.topInclusive ? AtLeast(v, rule.top) : v > rule.top;
    if (top)
        return 0;
    // Tested after `top`, so a value reaching `top` gets row 0 even if it is also below the last
    // row's max.
    if (v < rows[n - 1].max)
        return n - 1;
    const std::size_t first = rule.scanEnds ? 0 : 1;
    const std::size_t end = rule.scanEnds ? n : n - 1;
    if (rule.descending) {
        const std::size_t i =
            FirstReached(first, end, [&](std::size_t k) { return AtLeast(v, rows[k].min); });
        // Bisection finds the first row whose min the value reaches. A value not below that row's
        // max falls in a gap and gets nothing.
        if (i < end && v < rows[i].max)
            return i;
        return std::nullopt;
    }
    for (std::size_t i = first; i < end; ++i) {
        if (AtLeast(v, rows[i].min) && v < rows[i].max)
            return i;
    }
    return std::nullopt;
}

template std::optional<std::size_t> FindBracket(const std::vector<BracketRow>&, double, const BracketRule&);
template std::optional<std::size_t> FindBracket(const std::vector<X1Row>&, double, const BracketRule&);

std::optional<std::size_t> FindKey(const std::vector<KeyRow>& rows, double v, bool descending) {
    if (rows.empty())
        return std::nullopt;
    if (v > rows.front().key)
        return 0;
    if (v < rows.back().key)
        return rows.size() - 1;
    if (descending) {
        // Keys {5, 4, 3}, v = 4: the first key ≤ 4 is at index 1 and equals v, giving 1. For v =
        // 3.5 it is index 2, whose key 3 differs, giving nothing.
        const std::size_t i = FirstReached(0, rows.size(), [&](std::size_t k) { return rows[k].key <= v; });
        if (i < rows.size() && rows[i].key == v)
            return i;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].key == v)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ChooseBand(const std::vector<BandRow>& bands, double v) {
    if (bands.empty())
        return std::nullopt;
    const std::size_t n = bands.size();
    // The last band is tested before the first, and the loop covers bands 1 to n−2 only.
    if (v < bands[n - 1].upper)
        return n - 1;
    if (AtLeast(v, bands[0].lower))
        return 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (AtLeast(v, bands[i].lower) && v < bands[i].upper)
            return i;
    }
    return std::nullopt;
}

}  // namespace dorvo
