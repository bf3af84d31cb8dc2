#include "scoring/ReviewComparison.h"

#include <map>

#include "dataset/DatasetLoader.h"
#include "storage/WorkTypes.h"

namespace dorvo {

std::vector<BestScore> BestScores(const std::vector<ComparisonColumn>& columns) {
    // Keyed by work-type index, so the list comes out in work-type order.
    std::map<int, BestScore> best;
    for (const ComparisonColumn& column : columns) {
        for (const WorkTypeScore& s : column.review.workTypes) {
            if (s.index == kWorkTypeCount - 1 || s.applied == 0)
                continue;
            const auto found = best.find(s.index);
            if (found == best.end())
                best.emplace(s.index, BestScore{s.workType, column.simulation, s.P});
            else if (s.P > found->second.P)  // a tie keeps the earlier column
                found->second = BestScore{s.workType, column.simulation, s.P};
        }
    }
    std::vector<BestScore> out;
    for (auto& [index, score] : best)
        out.push_back(std::move(score));
    return out;
}

ReviewComparison CompareReviews(const CatalogueFile& file, int periodIndex, Class経審Tables_Serach& store,
                                const ReviewOptions& options) {
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(periodIndex));
    ReviewComparison comparison;
    comparison.fiscalYear = period.fiscalYear;
    comparison.options = options;
    std::vector<std::pair<int, std::string>> datasets = {{0, ""}};
    for (const CatalogueSimulation& s : period.simulations)
        datasets.emplace_back(s.number, s.label);
    for (const auto& [number, label] : datasets) {
        ComparisonColumn column;
        column.simulation = number;
        column.label = label;
        column.selection = SelectionFor(file, periodIndex, number);
        LoadedDataset loaded = LoadDataset(column.selection, LoadCause::Switch);
        column.review = ComputeReviewResult(store, options, ReviewInputsOf(loaded.record));
        comparison.columns.push_back(std::move(column));
    }
    comparison.company = comparison.columns.front().review.company;
    comparison.best = BestScores(comparison.columns);
    return comparison;
}

}  // namespace dorvo
