#pragma once
#include "base/ReviewOptions.h"
#include "cli/CliContext.h"
#include "data/DatasetLoader.h"
#include "scoring/ScoreTables.h"

namespace dorvo::cli {

struct PreparedReview {
    DatasetSelection selection;
    LoadedDataset loaded;
    ReviewOptions options;
};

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
