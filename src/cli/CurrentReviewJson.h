#pragma once
// The current review scheme's result as dorvo-cli prints it: {"company", "fiscalYear", "title",
// "seqNo", "scheme": "current", "options", "X21", "X22", "X2", "Y": {"indicators", "clamped", "A",
// "Y"}, "W": {"items", "sum", "W"}, "workTypes": [{"name", "X1", "average", "Z1", "Z2", "Z", "P"}]}.
// The indicators are written in their units (%, months, 億円) with three decimals, A with two.
#include <nlohmann/json.hpp>
#include <string>

#include "scoring/current/CurrentReview.h"

namespace dorvo::cli {

nlohmann::ordered_json CurrentReviewJson(const current::CurrentReviewResult& r, const std::string& title, int seqNo);

}  // namespace dorvo::cli
