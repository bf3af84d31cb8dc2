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
    // Y and the twelve-month statement do not depend on the options: computed once. The equity
    // basis moves only X2 and P: a combination with basis 1 takes the result of the same
    // combination with basis 0, which comes first in the list, and recomputes those two.
    const ReviewResult optionFree = ComputeOptionFreeParts(inputs);
    for (const auto& options : kMitigationCombinations) {
        const auto basis0 = std::find_if(results.begin(), results.end(), [&](const ReviewResult& r) {
            return r.options.KanAvrg == options.KanAvrg && r.options.shokuin == options.shokuin &&
                   r.options.jikoshn == 0;
        });
        if (options.jikoshn == 1 && basis0 != results.end()) {
            results.push_back(WithEquityBasis(tables, inputs, *basis0, 1));
        } else {
            results.push_back(CompleteReviewResult(tables, options, inputs, optionFree));
        }
    }
    MarkBestP(results);
    return results;
}

}  // namespace dorvo
