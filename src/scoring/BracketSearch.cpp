#include "scoring/BracketSearch.h"

#include "base/Tolerance.h"

namespace dorvo {

template <class Row>
std::optional<std::size_t> FindBracket(const std::vector<Row>& rows, double v, const BracketRule& rule) {
    if (rows.empty())
        return std::nullopt;
    const std::size_t n = rows.size();
    const bool top = rule.topInclusive ? AtLeast(v, rule.top) : v > rule.top;
    if (top)
        return 0;
    if (v < rows[n - 1].max)
        return n - 1;
    const std::size_t first = rule.scanEnds ? 0 : 1;
    const std::size_t end = rule.scanEnds ? n : n - 1;
    for (std::size_t i = first; i < end; ++i) {
        if (AtLeast(v, rows[i].min) && v < rows[i].max)
            return i;
    }
    return std::nullopt;
}

template std::optional<std::size_t> FindBracket(const std::vector<BracketRow>&, double, const BracketRule&);
template std::optional<std::size_t> FindBracket(const std::vector<X1Row>&, double, const BracketRule&);

std::optional<std::size_t> FindKey(const std::vector<KeyRow>& rows, double v) {
    if (rows.empty())
        return std::nullopt;
    if (v > rows.front().key)
        return 0;
    if (v < rows.back().key)
        return rows.size() - 1;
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
