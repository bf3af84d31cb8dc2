/*
 * Implements review-all. After the scheme argument, it reads the review options and an optional
 * CSV path, and opens the score tables once. It then reviews the last period of each data file in
 * the home's database folder, streaming one JSON entry per file and collecting a summary for the
 * CSV.
 */
#include "cli/ReviewAllCommand.h"

#include "exchange/JsonText.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/AppSettings.h"
#include "cli/CurrentSchemeCommands.h"
#include "cli/JsonListWriter.h"
#include "cli/ReviewCommands.h"
#include "cli/ReviewJson.h"
#include "cli/UserSettings.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Home.h"
#include "exchange/ReviewSummaryCsv.h"
#include "scoring/LastPeriodReview.h"
#include "storage/DbError.h"
#include "storage/ReplaceFile.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

int ReviewAllCommand(CliContext& ctx) {
    bool current = false;
    if (!TakeSchemeArgument(ctx, current))
        return kBadInput;
    if (current)
        return CurrentReviewAllCommand(ctx);
    std::optional<std::string> optionsText, csv;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        // Each argument must be --options or --csv followed by a value. Anything else, including a
        // trailing option without a value, prints the usage. A repeated option keeps its last
        // value.
        if (ctx.args[i] == "--options" && i + 1 < ctx.args.size()) {
            optionsText = ctx.args[++i];
        } else if (ctx.args[i] == "--csv" && i + 1 < ctx.args.size()) {
            csv = ctx.args[++i];
        } else {
            ctx.err << "usage: dorvo-cli review-all [--options C,E,S] [--csv OUT]\n";
            return kBadInput;
        }
    }
    ReviewOptions options = ReadReviewOptions(UserSettings(ctx.home));
    if (optionsText && !ParseReviewOptions(*optionsText, options)) {
        ctx.err << "--options needs three digits 0 or 1 as C,E,S (completed works, equity, staff): "
                << *optionsText << "\n";
        return kBadInput;
    }
    Class経審Tables_Serach store;
    if (!OpenStore(ctx, store))
        return kFailure;
    const auto files = FilesIn(UserDbFolder(ctx.home), kDataFileExtension);
    JsonListWriter results(ctx.out);
    std::vector<ReviewSummaryLine> summary;
    for (std::size_t n = 0; n < files.size(); ++n) {
        const std::string name = files[n].stem().string();
        // Progress goes to the error stream, for example "3/10 name", so it stays out of the JSON
        // list on standard output.
        ctx.err << std::to_string(n + 1) + "/" + std::to_string(files.size()) + " " + name + "\n";
        Json entry;
        // Failures are caught per file, so a file that cannot be reviewed becomes an error entry
        // and the remaining files are still reviewed.
        try {
            DatasetSelection selection;
            ReviewResult r = ReviewLastPeriod(files[n], store, options, selection);
            entry = {{"name", name},
                     {"review",
                      ReviewJsonValue(r, {selection.Title(), selection.SeqNo, store.ProvisionalTables()})}};
            // r is moved into the summary only after its JSON entry has been built from it.
            if (csv)
                summary.push_back({name, std::move(r), {}});
        } catch (const std::exception& e) {
            entry = {{"name", name}, {"error", e.what()}};
            if (csv)
                summary.push_back({name, std::nullopt, e.what()});
        }
        results.Add(entry);
    }
    results.Finish();
    if (csv) {
        // The CSV is written after the whole JSON list, so a write failure returns kFailure with
        // the list already printed.
        if (const auto failed = WriteFileReplacing(*csv, WriteCsv(ReviewSummaryTable(summary)))) {
            ctx.err << *failed << "\n";
            return kFailure;
        }
    }
    return kOk;
}

}  // namespace dorvo::cli
