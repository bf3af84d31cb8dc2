#pragma once
#include "base/ReviewOptions.h"
#include "cli/CliContext.h"
#include "dataset/DatasetLoader.h"
#include "scoring/ScoreTables.h"

namespace dorvo::cli {

struct PreparedReview {
    DatasetSelection selection;
    LoadedDataset loaded;
    ReviewOptions options;
};

// "C,E,S": completed-works average, equity basis, staff basis, each 0 or 1.
bool ParseReviewOptions(const std::string& text, ReviewOptions& options);

// The score-table store of the home's reference database; false (with the reasons written) when
// a table cannot be loaded.
bool OpenStore(CliContext& ctx, Class経審Tables_Serach& store);

// The warning on the error stream while provisional score tables are in use.
void WarnIfProvisional(CliContext& ctx, const std::vector<std::string>& tables);

// NAME [--year N] [--sim N] and, when allowed, [--options C,E,S] (else the user's review
// options): the dataset loaded and the score-table store opened. 0 when ready, else the exit
// code (the message is written).
int PrepareReview(CliContext& ctx, bool allowOptions, Class経審Tables_Serach& store, PreparedReview& p);

// review NAME [--year N] [--sim N] [--options C,E,S]: the review result of a dataset as JSON,
// with the review options given or else those of the user's settings.
int ReviewCommand(CliContext& ctx);
// mitigation NAME [--year N] [--sim N]: the eight results of the mitigation list as JSON.
int MitigationCommand(CliContext& ctx);

}  // namespace dorvo::cli
