#pragma once
// The comparison page (総合評点比較表): P of every scored work type with its X1 and Z, then X2, Y
// and W, one column per dataset of the period (the real data, then its simulations), the best P
// of each work type shaded, the twelve Y indicators, and beside each simulation's figure its
// difference from the real data (bold when for the worse). Columns that do not fit continue on further pages.
#include <string>
#include <vector>

#include "reports/Page.h"
#include "scoring/ReviewComparison.h"

namespace dorvo::reports {

inline constexpr int kComparisonColumnsPerPage = 6;

// `provisionalTables`: the score tables the reference database marks as provisional; while there
// are any, every page says so in its footer line.
Document BuildComparisonPages(const ReviewComparison& comparison,
                              const std::vector<std::string>& provisionalTables);

}  // namespace dorvo::reports
