#include "scoring/MitigationList.h"

#include <algorithm>

namespace dorvo {

void MarkBestP(std::vector<ReviewResult>& results) {
    if (results.empty())
        return;
    for (std::size_t k = 0; k < results.front().workTypes.size(); ++k) {
        bool any = false;
        float best = 0;
        for (const auto& r : results) {
            if (k >= r.workTypes.size())
                continue;
            const float p = static_cast<float>(r.workTypes[k].P);
            best = any ? std::max(best, p) : p;
            any = true;
        }
        for (auto& r : results) {
            if (k < r.workTypes.size() && static_cast<float>(r.workTypes[k].P) == best)
                r.workTypes[k].mark = -1;
        }
    }
}

std::vector<ReviewResult> MitigationList(Class経審Tables_Serach& tables, const ReviewInputs& inputs) {
    std::vector<ReviewResult> results;
    results.reserve(kMitigationCombinations.size());
    // Y and the twelve-month statement do not depend on the options: computed once.
    const ReviewResult optionFree = ComputeOptionFreeParts(inputs);
    for (const auto& options : kMitigationCombinations) {
        results.push_back(CompleteReviewResult(tables, options, inputs, optionFree));
    }
    MarkBestP(results);
    return results;
}

}  // namespace dorvo
