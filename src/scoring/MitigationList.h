#pragma once
// The mitigation list (激変緩和措置): the review result under all eight combinations of the three
// review options, the combination with the highest P marked per work type.
#include <array>
#include <vector>

#include "base/ReviewOptions.h"
#include "scoring/ReviewResult.h"

namespace dorvo {

// The combinations in list order: completed-works average, equity basis, staff basis.
inline constexpr std::array<ReviewOptions, 8> kMitigationCombinations = {{
    {0, 0, 0},
    {0, 1, 0},
    {0, 0, 1},
    {0, 1, 1},
    {1, 0, 0},
    {1, 1, 0},
    {1, 0, 1},
    {1, 1, 1},
}};

// Per work-type position of the first result: the mark -1 on that work type in every result
// whose P is the highest, the P compared in single precision (ties are all marked).
void MarkBestP(std::vector<ReviewResult>& results);

// The eight results in list order, marked.
std::vector<ReviewResult> MitigationList(Class経審Tables_Serach& tables, const ReviewInputs& inputs);

}  // namespace dorvo
