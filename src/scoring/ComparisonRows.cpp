/*
 * Rows are built from every column's scored work types, and each row's figure is read out of a
 * ReviewResult by its kind. The work types go through a map keyed by index, so the rows follow
 * index order and each type appears once even when several columns score it. Raw returns the
 * company-wide figures directly and finds P, X1 and Z through the row's work type. Values are
 * rounded to the row's decimals, and a difference is taken between two rounded values and then
 * rounded again.
 */
#include "scoring/ComparisonRows.h"

#include <algorithm>
#include <map>

#include "base/NumberMask.h"
#include "scoring/BusinessCondition.h"
#include "storage/WorkTypes.h"

namespace dorvo {
namespace {

constexpr int kIndicatorDecimals = 3;

// Only an entry with nonzero applied counts, so a work type present with applied 0 gives no P, X1
// or Z for that review.
const WorkTypeScore* ScoreOf(const ReviewResult& r, int index) {
    for (const WorkTypeScore& s : r.workTypes) {
        if (s.index == index && s.applied != 0)
            return &s;
    }
    return nullptr;
}

// X2, Y, W and the indicators return from the switch; P, X1 and Z break out of it to the work-type
// lookup below.
std::optional<double> Raw(const ComparisonRow& row, const ReviewResult& r) {
    using enum ComparisonFigure;
    switch (row.figure) {
        case X2:
            return r.x2.X2;
        case Y:
            return r.y.Y;
        case W:
            return r.w.W;
        case Indicator:
            return r.y.indicators[static_cast<std::size_t>(row.indicator)].value;
        case P:
        case X1:
        case Z:
            break;
    }
    const WorkTypeScore* s = ScoreOf(r, row.workType);
    if (!s)
        return std::nullopt;
    return row.figure == P ? s->P : row.figure == X1 ? s->X1 : s->Z;
}

}  // namespace

std::vector<ComparisonRow> ComparisonRows(const ReviewComparison& c) {
    using enum ComparisonFigure;
    // emplace keeps the first name seen for an index, so a later column cannot rename a row.
    std::map<int, std::string> scored;
    for (const ComparisonColumn& column : c.columns) {
        for (const WorkTypeScore& s : column.review.workTypes) {
            // The last index (その他) never gets rows.
            if (s.applied != 0 && s.index != kWorkTypeCount - 1)
                scored.emplace(s.index, s.workType);
        }
    }
    std::vector<ComparisonRow> rows;
    for (const auto& [index, name] : scored) {
        rows.push_back({name + "　Ｐ", P, index, name, -1, 0, true});
        rows.push_back({"　　Ｘ１", X1, index, name, -1, 0, false});
        rows.push_back({"　　Ｚ", Z, index, name, -1, 0, false});
    }
    rows.push_back({"Ｘ２", X2, -1, "", -1, 0, true});
    rows.push_back({"Ｙ", Y, -1, "", -1, 0, true});
    // The twelve indicator rows come after Y and before W, each shown with three decimals; the
    // final order is work types, X2, Y, indicators, W.
    for (int i = 0; i < static_cast<int>(kIndicators.size()); ++i)
        rows.push_back({std::string("　") + kIndicators[static_cast<std::size_t>(i)].label, Indicator, -1, "", i,
                        kIndicatorDecimals, false});
    rows.push_back({"Ｗ", W, -1, "", -1, 0, true});
    return rows;
}

std::optional<double> ComparisonValue(const ComparisonRow& row, const ReviewResult& review) {
    const std::optional<double> raw = Raw(row, review);
    if (!raw)
        return std::nullopt;
    return RoundHalfAwayFromZero(*raw, row.decimals);
}

std::optional<double> DifferenceFromReal(const ComparisonRow& row, const ReviewComparison& c, std::size_t column) {
    // Column 0 is the real data, so it has no difference; an index past the last column also gives
    // none.
    if (column == 0 || column >= c.columns.size())
        return std::nullopt;
    const std::optional<double> real = ComparisonValue(row, c.columns.front().review);
    const std::optional<double> value = ComparisonValue(row, c.columns[column].review);
    if (!real || !value)
        return std::nullopt;
    // Rounding again clears floating residue, so that with three decimals 1.235 less 1.2 shows
    // 0.035.
    return RoundHalfAwayFromZero(*value - *real, row.decimals);
}

bool IsWorse(const ComparisonRow& row, double difference) {
    if (row.figure != ComparisonFigure::Indicator)
        return difference < 0;
    const IndicatorDefinition& d = kIndicators[static_cast<std::size_t>(row.indicator)];
    // An indicator whose best bound lies below its worst is worse when it rises: with worst 10 and
    // best 0, a difference of +0.5 is for the worse.
    return d.best > d.worst ? difference < 0 : difference > 0;
}

bool IsBestCell(const ComparisonRow& row, const ReviewComparison& c, std::size_t column) {
    if (row.figure != ComparisonFigure::P || column >= c.columns.size())
        return false;
    // A best score is matched by the column's simulation and the row's work-type name, not by
    // column position.
    const int simulation = c.columns[column].simulation;
    return std::any_of(c.best.begin(), c.best.end(), [&](const BestScore& b) {
        return b.simulation == simulation && b.workType == row.workTypeName;
    });
}

}  // namespace dorvo
