#pragma once
// The review result and the mitigation list as JSON: numbers unrounded as computed, whole
// numbers written as integers.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scoring/ReviewResult.h"

namespace dorvo::cli {

// What the result does not hold itself: the dataset it was computed for and the score tables
// the reference database marks as provisional.
struct ResultContext {
    std::string title;  // ﾀｲﾄﾙ of the dataset
    int seqNo = 0;
    std::vector<std::string> provisionalTables;
};

// {"company", "label", "fiscalYear", "title", "seqNo", "options", "x1TableVersion",
// "periodMonths", "completedWorksAverage", "provisionalTables", "X2", "Y", "W", "workTypes",
// "proposal"}
std::string ReviewJson(const ReviewResult& result, const ResultContext& context);
// The same document as a value, to be placed inside another.
nlohmann::ordered_json ReviewJsonValue(const ReviewResult& result, const ResultContext& context);

// {"results": [the eight results in list order, each with its marks]}
std::string MitigationJson(const std::vector<ReviewResult>& results, const ResultContext& context);

}  // namespace dorvo::cli
