/*
 * Runs the review, review-all and compare commands under the current review scheme. Each command
 * first settles the review options, the user's saved options overridden by --options, and opens
 * the current tables, stopping with exit 2 or 1 when either step fails. It then loads one or more
 * datasets, reviews each through ComputeCurrentReview and prints the results through
 * CurrentReviewJson. Provisional tables used by any review are warned about once, after all
 * reviews ran. TakeSchemeArgument strips --scheme from another command's arguments and reports
 * whether the current scheme was asked for.
 */
#include "cli/CurrentSchemeCommands.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>
#include <ostream>

#include "base/AppSettings.h"
#include "cli/CurrentReviewJson.h"
#include "cli/DatasetArgs.h"
#include "cli/ReviewCommands.h"
#include "cli/UserSettings.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Home.h"
#include "exchange/JsonText.h"
#include "scoring/current/CurrentReview.h"
#include "scoring/current/CurrentTableLoad.h"
#include "storage/DbError.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// The catch-all work type never enters the best-P list of compare.
constexpr const char* kOtherWorkType = "その他";

bool ReviewOptionsOf(CliContext& ctx, const std::optional<std::string>& text, ReviewOptions& options) {
    // The saved options are the base, and --options, when given, is parsed over them.
    options = ReadReviewOptions(UserSettings(ctx.home));
    if (text && !ParseReviewOptions(*text, options)) {
        ctx.err << "--options needs three digits 0 or 1 as C,E,S (completed works, equity, staff): " << *text
                << "\n";
        return false;
    }
    return true;
}

current::CurrentReviewResult Review(const current::CurrentScheme& store, const ReviewOptions& options,
                                    const PeriodRecord& record) {
    return current::ComputeCurrentReview(store.tables, options, record, store.provisional);
}

// The provisional tables a set of results used, each named once.
void WarnUsedProvisional(CliContext& ctx, const std::vector<current::CurrentReviewResult>& results) {
    // A vector with a linear search keeps the table names in first-seen order, which a sorted set
    // would not.
    std::vector<std::string> used;
    for (const auto& r : results) {
        for (const auto& t : r.provisionalTables) {
            if (std::find(used.begin(), used.end(), t) == used.end())
                used.push_back(t);
        }
    }
    WarnIfProvisional(ctx, used);
}

}  // namespace

bool TakeSchemeArgument(CliContext& ctx, bool& current) {
    current = false;
    std::vector<std::string> rest;
    const auto& a = ctx.args;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Every other argument passes through in its original order.
        if (a[i] != "--scheme") {
            rest.push_back(a[i]);
            continue;
        }
        // A missing value or anything but current or old is refused, echoing the value when there
        // is one.
        if (i + 1 >= a.size() || (a[i + 1] != "current" && a[i + 1] != "old")) {
            ctx.err << "--scheme takes current or old" << (i + 1 < a.size() ? ": " + a[i + 1] : std::string()) << "\n";
            return false;
        }
        // A repeated --scheme is allowed, and the last one decides.
        current = a[++i] == "current";
    }
    ctx.args = rest;
    return true;
}

bool OpenCurrentTables(CliContext& ctx, current::CurrentScheme& scheme) {
    std::vector<TableProblem> problems;
    try {
        if (auto opened = current::OpenCurrentScheme(PrepareHome(ctx.home), problems)) {
            scheme = std::move(*opened);
            return true;
        }
    } catch (const DbError& e) {
        // A database error joins the problem list with an empty table name, so it prints in the
        // same form as the others.
        problems.push_back({"", e.what()});
    }
    // Reached both when opening returns nothing and when it threw.
    ctx.err << "データベースが開けません。\n";
    for (const auto& p : problems)
        ctx.err << "  " << p.table << ": " << p.rule << "\n";
    return false;
}

namespace {

// The review options (given, else the user's) and the current tables: 0, else the exit code.
int PrepareCurrent(CliContext& ctx, const std::optional<std::string>& optionsText, ReviewOptions& options,
                   current::CurrentScheme& store) {
    if (!ReviewOptionsOf(ctx, optionsText, options))
        return kBadInput;
    return OpenCurrentTables(ctx, store) ? kOk : kFailure;
}

}  // namespace

int CurrentReviewCommand(CliContext& ctx) {
    DatasetArgs args;
    DatasetSelection selection;
    if (!ParseDatasetArgs(ctx, {.reviewOptions = true}, args) || !ResolveDataset(ctx, args, selection))
        return kBadInput;
    ReviewOptions options;
    current::CurrentScheme store;
    if (const int code = PrepareCurrent(ctx, args.reviewOptions, options, store); code != kOk)
        return code;
    // The dataset is loaded directly, not through the as-shown opener the old-scheme commands use.
    const LoadedDataset loaded = LoadDataset(selection, LoadCause::Switch);
    const auto result = Review(store, options, loaded.record);
    WarnUsedProvisional(ctx, {result});
    ctx.out << JsonText(CurrentReviewJson(result, selection.Title(), selection.SeqNo), 2) << "\n";
    return kOk;
}

int CurrentReviewAllCommand(CliContext& ctx) {
    std::optional<std::string> optionsText;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        // Only --options is accepted; any other argument prints the usage.
        if (ctx.args[i] == "--options" && i + 1 < ctx.args.size()) {
            optionsText = ctx.args[++i];
        } else {
            ctx.err << "usage: dorvo-cli review-all [--options C,E,S] --scheme current\n";
            return kBadInput;
        }
    }
    ReviewOptions options;
    current::CurrentScheme store;
    if (const int code = PrepareCurrent(ctx, optionsText, options, store); code != kOk)
        return code;
    const auto files = FilesIn(UserDbFolder(ctx.home), kDataFileExtension);
    Json results = Json::array();
    std::vector<current::CurrentReviewResult> reviewed;
    for (std::size_t n = 0; n < files.size(); ++n) {
        const std::string name = files[n].stem().string();
        // Progress goes to the error stream, e.g. 3/12 NAME, so standard output holds only the
        // JSON.
        ctx.err << n + 1 << "/" << files.size() << " " << name << "\n";
        try {
            CatalogueFile file;
            file.name = name;
            file.path = files[n];
            Notice problem;
            // Each data file is opened read-only, and catalogue and period problems are raised as
            // DbError so they land in the same per-file error entry.
            auto db = Database::Open(files[n], OpenMode::ReadOnly);
            if (!ReadCatalogueFile(db, file, problem))
                throw DbError(problem.text);
            if (file.periods.empty())
                throw DbError(files[n].string() + ": no period");
            // The catalogue's last period is reviewed, with its real data (simulation 0).
            const DatasetSelection selection = SelectionFor(file, static_cast<int>(file.periods.size()) - 1, 0);
            const LoadedDataset loaded = LoadDataset(db, selection, LoadCause::Review);
            reviewed.push_back(Review(store, options, loaded.record));
            results.push_back(
                {{"name", name}, {"review", CurrentReviewJson(reviewed.back(), selection.Title(), selection.SeqNo)}});
        } catch (const std::exception& e) {
            // A failing file yields an error entry and the loop goes on; the command still exits
            // 0.
            results.push_back({{"name", name}, {"error", e.what()}});
        }
    }
    // Only files that were reviewed contribute provisional-table warnings.
    WarnUsedProvisional(ctx, reviewed);
    ctx.out << JsonText(results, 2) << "\n";
    return kOk;
}

int CurrentCompareCommand(CliContext& ctx) {
    for (const auto& a : ctx.args) {
        // These flags are refused before any parsing, since compare under this scheme prints JSON
        // only and reviews every simulation.
        if (a == "--pdf" || a == "--paper" || a == "--sim") {
            ctx.err << a << " is not an option of compare --scheme current\n";
            return kBadInput;
        }
    }
    DatasetArgs args;
    CatalogueFile file;
    int period = -1;
    if (!ParseDatasetArgs(ctx, {.reviewOptions = true}, args) || !ResolvePeriod(ctx, args, file, period))
        return kBadInput;
    ReviewOptions options;
    current::CurrentScheme store;
    if (const int code = PrepareCurrent(ctx, args.reviewOptions, options, store); code != kOk)
        return code;
    const CataloguePeriod& p = file.periods[static_cast<std::size_t>(period)];
    // Column 0 is the real data with an empty label, followed by each simulation with its number
    // and label.
    std::vector<std::pair<int, std::string>> datasets = {{0, ""}};
    for (const auto& s : p.simulations)
        datasets.emplace_back(s.number, s.label);
    Json columns = Json::array();
    std::vector<current::CurrentReviewResult> reviewed;
    // By work-type index: the name, the first column with the highest P and that P.
    std::map<int, std::tuple<std::string, int, std::int64_t>> best;
    for (const auto& [sim, label] : datasets) {
        const DatasetSelection selection = SelectionFor(file, period, sim);
        const LoadedDataset loaded = LoadDataset(selection, LoadCause::Switch);
        reviewed.push_back(Review(store, options, loaded.record));
        for (const auto& w : reviewed.back().workTypes) {
            if (w.name == kOtherWorkType)
                continue;
            const auto it = best.find(w.index);
            // Only a strictly greater P replaces the entry, so a tie keeps the earlier column: P
            // 800 in sim 0 and 800 in sim 2 keeps sim 0.
            if (it == best.end() || w.P > std::get<2>(it->second))
                best[w.index] = {w.name, sim, w.P};
        }
        columns.push_back({{"sim", sim},
                           {"title", selection.Title()},
                           {"label", label},
                           {"review", CurrentReviewJson(reviewed.back(), selection.Title(), selection.SeqNo)}});
    }
    Json bestJson = Json::array();
    // The map iterates by work-type index, so the best list comes out in index order, not in
    // column order.
    for (const auto& [index, b] : best)
        bestJson.push_back({{"workType", std::get<0>(b)}, {"sim", std::get<1>(b)}, {"P", std::get<2>(b)}});
    WarnUsedProvisional(ctx, reviewed);
    // front() always exists because column 0 is always reviewed, and the company is taken from it.
    ctx.out << JsonText(Json{{"company", reviewed.front().company},
                             {"fiscalYear", p.fiscalYear},
                             {"scheme", "current"},
                             {"options", {options.KanAvrg, options.jikoshn, options.shokuin}},
                             {"columns", columns},
                             {"best", bestJson}},
                        2)
            << "\n";
    return kOk;
}

}  // namespace dorvo::cli
