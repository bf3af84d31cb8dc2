#pragma once
// The arguments of the commands that work on one dataset: NAME [--year N] [--sim N] and the
// options a command adds, and the dataset selection they name.
#include <optional>
#include <string>

#include "cli/CliContext.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Selection.h"

namespace dorvo::cli {

struct DatasetArgs {
    std::string name;
    std::optional<int> year;                   // 事業年度; default the last period
    int simulation = 0;                        // 0 = real data
    int times = 1;                             // --times
    std::optional<std::string> reviewOptions;  // --options C,E,S
};

// Which options a command accepts besides --year and --sim.
struct ExtraOptions {
    bool times = false;
    bool reviewOptions = false;
};

// NAME followed by the options the command allows; false (with a message) on bad arguments.
bool ParseDatasetArgs(CliContext& ctx, ExtraOptions extra, DatasetArgs& out);

// The data file and the period (index into its periods; default the last) named by the
// arguments; false (with a message) when the file or the period does not exist.
bool ResolvePeriod(CliContext& ctx, const DatasetArgs& args, CatalogueFile& file, int& period);

// The selection named by the arguments; false (with a message) when the file, period or
// simulation does not exist.
bool ResolveDataset(CliContext& ctx, const DatasetArgs& args, DatasetSelection& selection);

// NAME [--year N] [--sim N] given as `args` (the command's own options taken out): the dataset
// resolved and loaded as a switch from the explorer loads it; false (with a message) otherwise.
bool OpenDataset(CliContext& ctx, const std::vector<std::string>& args, DatasetSelection& selection,
                 LoadedDataset& loaded);

// The same dataset as the data-entry sheets show it once it is open (totals, the brought-forward
// profit, completed works into the income statement when the link the program starts with is
// on); `linked` tells whether that link is on.
bool OpenDatasetAsShown(CliContext& ctx, const std::vector<std::string>& args, DatasetSelection& selection,
                        LoadedDataset& loaded, bool& linked);

// Takes a FILE argument (the second plain argument, after NAME) out of `args`; empty when there is
// none. The values of --year and --sim are never taken for it.
std::vector<std::string> TakeFileArgument(const std::vector<std::string>& args, std::string& file);

// A whole number written as nothing but its digits (and a sign).
std::optional<int> WholeNumber(const std::string& text);

}  // namespace dorvo::cli
