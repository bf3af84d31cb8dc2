#pragma once
// The rules the score tables must obey for the lookups to mean what the review says: the row
// orders, the fixed first and last brackets, the 45 X1 brackets, the labour-welfare items and
// the six accounting-clerk bands.
#include <string>
#include <vector>

#include "scoring/ScoreTableLoad.h"
#include "scoring/ScoreTableRows.h"

namespace dorvo {

// Every rule a table breaks, named with the table. `w1Texts` are the 審査項目 texts of the W1
// rows in their order (the loaded slots no longer show texts that match no item).
std::vector<TableProblem> CheckScoreTables(const ScoreTableSet& tables,
                                           const std::vector<std::string>& w1Texts);

}  // namespace dorvo
