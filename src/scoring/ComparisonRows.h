#pragma once
// The rows of a comparison of reviews, as the comparison window and the comparison page show them:
// for every work type scored in any column (その他 left out) its P with X1 and Z under it, then X2,
// Y, W and the twelve Y indicators. Each row knows its figure in a review, the difference of a
// column from the real data and whether that difference is a change for the worse.
#include <optional>
#include <string>
#include <vector>

#include "scoring/ReviewComparison.h"

namespace dorvo {

enum class ComparisonFigure { P, X1, Z, X2, Y, W, Indicator };

struct ComparisonRow {
    std::string caption;
    ComparisonFigure figure = ComparisonFigure::P;
    int workType = -1;  // the work type's index for P, X1 and Z
    std::string workTypeName;
    int indicator = -1;  // 0 to 11 for an indicator
    int decimals = 0;    // as shown
    bool heading = false;  // a work type's P, X2, Y, W: a row that opens a group
};

std::vector<ComparisonRow> ComparisonRows(const ReviewComparison& comparison);

// The row's figure in `review`, rounded as shown; none when the review does not score the work
// type.
std::optional<double> ComparisonValue(const ComparisonRow& row, const ReviewResult& review);

// The figure of `column` less that of the real data (the first column), both as shown; none for
// the real data itself and where either has no figure.
std::optional<double> DifferenceFromReal(const ComparisonRow& row, const ReviewComparison& comparison,
                                         std::size_t column);

// A difference is for the worse when the figure moved away from its better end: down for the
// scores, towards the indicator's worst bound for an indicator.
bool IsWorse(const ComparisonRow& row, double difference);

// The column holds the best P of the row's work type (the first of equal maxima).
bool IsBestCell(const ComparisonRow& row, const ReviewComparison& comparison, std::size_t column);

}  // namespace dorvo
