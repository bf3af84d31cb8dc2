#include "scoring/MitigationList.h"

#include <algorithm>

namespace dorvo {

namespace {

// The P of a result's work types in single precision, as the best P is compared.
std::vector<float> SinglePs(const ReviewResult& r) {
    std::vector<float> ps;
    ps.reserve(r.workTypes.size());
    for (const auto& s : r.workTypes)
        ps.push_back(static_cast<float>(s.P));
    return ps;
}

// Marks the best P per work-type position of the first result from the results' P (`ps`, one
// list per result, in list order; a result that scored fewer work types has a shorter list).
void MarkBest(std::vector<ReviewResult>& results, const std::vector<std::vector<float>>& ps) {
    if (ps.empty())
        return;
    const std::size_t count = ps.front().size();
    std::vector<float> best(count);
    std::vector<char> any(count, 0);
    for (const auto& p : ps) {
        for (std::size_t k = 0; k < std::min(count, p.size()); ++k) {
            best[k] = any[k] != 0 ? std::max(best[k], p[k]) : p[k];
            any[k] = 1;
        }
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        for (std::size_t k = 0; k < std::min(count, ps[i].size()); ++k) {
            if (ps[i][k] == best[k])
                results[i].workTypes[k].mark = -1;
        }
    }
}

}  // namespace

void MarkBestP(std::vector<ReviewResult>& results) {
    std::vector<std::vector<float>> ps;
    ps.reserve(results.size());
    for (const auto& r : results)
        ps.push_back(SinglePs(r));
    MarkBest(results, ps);
}

std::vector<ReviewResult> MitigationList(Class経審Tables_Serach& tables, const ReviewInputs& inputs) {
    // Each piece of a result is computed once per value of the options it depends on: the
    // option-free parts and the figures once; the completed-works average, W and X1 per average
    // mode; Z per staff basis; the X2 equity bracket per average mode and equity basis, the X2
    // staff bracket per average mode and staff basis. The eight results are assembled from them.
    ReviewResult optionFree = ComputeOptionFreeParts(inputs);
    ReviewFigures figures = ComputeReviewFigures(inputs);
    const std::array<AverageModeParts, 2> byAverage = {
        ComputeAverageModeParts(tables, 0, inputs, figures, optionFree.x1TableVersion),
        ComputeAverageModeParts(tables, 1, inputs, figures, optionFree.x1TableVersion)};
    const std::array<StaffBasisParts, 2> byStaff = {ComputeStaffBasisParts(tables, 0, figures),
                                                    ComputeStaffBasisParts(tables, 1, figures)};
    // [average mode][basis]
    std::array<std::array<X2Bracket, 2>, 2> equity{}, staff{};
    for (std::size_t mode = 0; mode < 2; ++mode) {
        const double average = byAverage[mode].completedWorksAverage;
        for (std::int16_t basis = 0; basis < 2; ++basis) {
            const auto b = static_cast<std::size_t>(basis);
            equity[mode][b] = ReviewEquityBracket(tables, basis, inputs, average);
            staff[mode][b] = ReviewStaffBracket(tables, basis, inputs, average);
        }
    }
    std::vector<ReviewResult> results;
    results.reserve(kMitigationCombinations.size());
    // The P of each result taken as it is assembled, while its work types are at hand.
    std::vector<std::vector<float>> ps;
    ps.reserve(kMitigationCombinations.size());
    for (std::size_t i = 0; i < kMitigationCombinations.size(); ++i) {
        const ReviewOptions& options = kMitigationCombinations[i];
        const auto mode = static_cast<std::size_t>(options.KanAvrg);
        const auto equityBasis = static_cast<std::size_t>(options.jikoshn);
        const auto staffBasis = static_cast<std::size_t>(options.shokuin);
        const X2Figures x2 = ReviewX2(tables, equity[mode][equityBasis], staff[mode][staffBasis]);
        // The last result takes the parts and the work types instead of copies.
        const bool last = i + 1 == kMitigationCombinations.size();
        ReviewResult& r =
            last ? results.emplace_back(std::move(optionFree)) : results.emplace_back(optionFree);
        AssembleReviewResult(r, options, last ? std::move(figures.workTypes) : figures.workTypes,
                             byAverage[mode], byStaff[staffBasis], x2);
        ps.push_back(SinglePs(r));
    }
    MarkBest(results, ps);
    return results;
}

}  // namespace dorvo
