/*
 * Puts the real data and each simulation of one catalogue period side by side. Each dataset is
 * loaded, reviewed with the same options into a column, and the best P of each work type is then
 * picked across the columns. CompareReviews chains loading and reviewing, while ReviewDatasets can
 * also take datasets that are already loaded. The company name comes from the first column, which
 * LoadComparisonDatasets makes the real data.
 */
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
            // The last index (その他) is skipped, and so is any work type that is not applied.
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

std::vector<ComparisonDataset> LoadComparisonDatasets(const CatalogueFile& file, int periodIndex) {
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(periodIndex));
    // Number 0 with an empty label stands for the real data and is listed first, so it becomes
    // column 0.
    std::vector<std::pair<int, std::string>> numbers = {{0, ""}};
    for (const CatalogueSimulation& s : period.simulations)
        numbers.emplace_back(s.number, s.label);
    std::vector<ComparisonDataset> datasets;
    for (const auto& [number, label] : numbers) {
        ComparisonDataset d;
        d.simulation = number;
        d.label = label;
        d.selection = SelectionFor(file, periodIndex, number);
        // Only the record is kept from what the load returns.
        d.record = std::move(LoadDataset(d.selection, LoadCause::Switch).record);
        datasets.push_back(std::move(d));
    }
    return datasets;
}

ReviewComparison ReviewDatasets(std::vector<ComparisonDataset>& datasets, int fiscalYear,
                                Class経審Tables_Serach& store, const ReviewOptions& options) {
    ReviewComparison comparison;
    comparison.fiscalYear = fiscalYear;
    comparison.options = options;
    for (ComparisonDataset& d : datasets) {
        ComparisonColumn column;
        column.simulation = d.simulation;
        column.label = d.label;
        column.selection = d.selection;
        // The record is passed non-const because the review rewrites period lengths of 0 to 12 in
        // its works rows; this is why the datasets are taken by non-const reference.
        column.review = ComputeReviewResult(store, options, ReviewInputsOf(d.record));
        comparison.columns.push_back(std::move(column));
    }
    // With no datasets the company stays empty and best comes out empty.
    if (!comparison.columns.empty())
        comparison.company = comparison.columns.front().review.company;
    comparison.best = BestScores(comparison.columns);
    return comparison;
}

ReviewComparison CompareReviews(const CatalogueFile& file, int periodIndex, Class経審Tables_Serach& store,
                                const ReviewOptions& options) {
    std::vector<ComparisonDataset> datasets = LoadComparisonDatasets(file, periodIndex);
    return ReviewDatasets(datasets, file.periods.at(static_cast<std::size_t>(periodIndex)).fiscalYear, store,
                          options);
}

}  // namespace dorvo
