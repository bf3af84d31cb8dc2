/*
 * Shared preparation for the review commands. The arguments name a dataset, review options come
 * from --options or the user's settings, the score-table store is opened from the home's reference
 * database, and the dataset is loaded. ReviewCommand and MitigationCommand then compute and print
 * JSON with a context of title, sequence number and provisional tables.
 */
#include "cli/ReviewCommands.h"

#include <ostream>

#include "base/AppSettings.h"
#include "cli/CurrentSchemeCommands.h"
#include "cli/DatasetArgs.h"
#include "cli/UserSettings.h"
#include "cli/ReviewJson.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Home.h"
#include "scoring/MitigationList.h"

namespace dorvo::cli {

bool ParseReviewOptions(const std::string& text, ReviewOptions& options) {
    // The text must be exactly five characters with commas at positions 1 and 3. For example,
    // "1,0,1" sets KanAvrg to 1, jikoshn to 0 and shokuin to 1.
    if (text.size() != 5 || text[1] != ',' || text[3] != ',')
        return false;
    std::int16_t* fields[] = {&options.KanAvrg, &options.jikoshn, &options.shokuin};
    for (int i = 0; i < 3; ++i) {
        // The digits sit at positions 0, 2 and 4. Any field before a bad digit has already been
        // written when false is returned.
        const char c = text[static_cast<std::size_t>(2 * i)];
        if (c != '0' && c != '1')
            return false;
        *fields[i] = static_cast<std::int16_t>(c - '0');
    }
    return true;
}

bool OpenStore(CliContext& ctx, Class経審Tables_Serach& store) {
    store.DataBaseName(PrepareHome(ctx.home));
    // ClsInitalize returns 0 on success. Otherwise a fixed message, followed by each load problem
    // as "table: rule", goes to the error stream.
    if (store.ClsInitalize() == 0)
        return true;
    ctx.err << "データベースが開けません。\n";
    for (const auto& p : store.LoadProblems())
        ctx.err << "  " << p.table << ": " << p.rule << "\n";
    return false;
}

void WarnIfProvisional(CliContext& ctx, const std::vector<std::string>& tables) {
    if (tables.empty())
        return;
    std::string names;
    for (const auto& t : tables)
        names += (names.empty() ? "" : ", ") + t;
    ctx.err << "warning: provisional score tables in use (" << names
            << "): this result is not an official review score\n";
}

int PrepareReview(CliContext& ctx, bool allowOptions, Class経審Tables_Serach& store, PreparedReview& p) {
    DatasetArgs args;
    if (!ParseDatasetArgs(ctx, {.reviewOptions = allowOptions}, args) ||
        !ResolveDataset(ctx, args, p.selection)) {
        return kBadInput;
    }
    if (args.reviewOptions && !ParseReviewOptions(*args.reviewOptions, p.options)) {
        ctx.err << "--options needs three digits 0 or 1 as C,E,S (completed works, equity, staff): "
                << *args.reviewOptions << "\n";
        return kBadInput;
    }
    if (!args.reviewOptions)
        p.options = ReadReviewOptions(UserSettings(ctx.home));
    if (!OpenStore(ctx, store))
        return kFailure;
    // The dataset is loaded only after the store has opened, and the provisional warning is
    // checked on every successful preparation.
    p.loaded = LoadDataset(p.selection, LoadCause::Switch);
    WarnIfProvisional(ctx, store.ProvisionalTables());
    return kOk;
}

namespace {

ResultContext ContextOf(const PreparedReview& p, const Class経審Tables_Serach& store) {
    return {p.selection.Title(), p.selection.SeqNo, store.ProvisionalTables()};
}

}  // namespace

int ReviewCommand(CliContext& ctx) {
    bool current = false;
    if (!TakeSchemeArgument(ctx, current))
        return kBadInput;
    if (current)
        return CurrentReviewCommand(ctx);
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = PrepareReview(ctx, true, store, p); code != kOk)
        return code;
    const ReviewResult result = ComputeReviewResult(store, p.options, ReviewInputsOf(p.loaded.record));
    ctx.out << ReviewJson(result, ContextOf(p, store));
    return kOk;
}

int MitigationCommand(CliContext& ctx) {
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = PrepareReview(ctx, false, store, p); code != kOk)
        return code;
    // Mitigation takes no --options, and its list is computed from the store and the inputs alone.
    ctx.out << MitigationJson(MitigationList(store, ReviewInputsOf(p.loaded.record)), ContextOf(p, store));
    return kOk;
}

}  // namespace dorvo::cli
