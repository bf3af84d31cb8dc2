#pragma once
// The review results of one period side by side: its real data and every simulation of it, each
// computed as the review of that dataset alone, and for each work type the dataset that gives it
// the highest overall score P.
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "dataset/Catalogue.h"
#include "dataset/PeriodRecord.h"
#include "dataset/Selection.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"

namespace dorvo {

struct ComparisonColumn {
    int simulation = 0;  // 0 = the real data, else the simulation's number
    std::string label;   // the title the user gave the simulation; empty for the real data
    DatasetSelection selection;
    ReviewResult review;
};

struct BestScore {
    std::string workType;
    int simulation = 0;  // of the first column with the highest P
    double P = 0;
};

struct ReviewComparison {
    std::string company;  // 会社名 of the real data
    int fiscalYear = 0;   // 事業年度
    ReviewOptions options;
    std::vector<ComparisonColumn> columns;  // the real data, then the simulations in catalogue order
    std::vector<BestScore> best;            // in work-type order, その他 left out
};

// For each work type scored in any column but その他 (which every result scores), the first column
// with the highest P.
std::vector<BestScore> BestScores(const std::vector<ComparisonColumn>& columns);

// A dataset of the compared period as loaded, before its review.
struct ComparisonDataset {
    int simulation = 0;
    std::string label;
    DatasetSelection selection;
    PeriodRecord record;
};

// Loads the real data and every simulation of period `periodIndex` of `file` (in catalogue order)
// as a switch in the explorer loads them.
std::vector<ComparisonDataset> LoadComparisonDatasets(const CatalogueFile& file, int periodIndex);

// The review of each dataset with `options`, side by side, and the best P of each work type.
ReviewComparison ReviewDatasets(std::vector<ComparisonDataset>& datasets, int fiscalYear,
                                Class経審Tables_Serach& store, const ReviewOptions& options);

// LoadComparisonDatasets, then ReviewDatasets.
ReviewComparison CompareReviews(const CatalogueFile& file, int periodIndex, Class経審Tables_Serach& store,
                                const ReviewOptions& options);

}  // namespace dorvo
