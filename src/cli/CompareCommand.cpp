/*
 * Runs the compare command for the old review scheme: the review of a period's real data and of
 * each of its simulations, printed as JSON or written as a PDF page. Arguments are peeled off in
 * stages, each replacing ctx.args with what it did not consume: first --scheme, then --pdf and
 * --paper, then the dataset arguments. Review options come from the user's settings, overridden by
 * --options. The tables store is then opened, and CompareReviews produces the columns that either
 * the report builder or ComparisonJson turns into output.
 */
#include "cli/CompareCommand.h"

#include "exchange/JsonText.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/AppSettings.h"
#include "cli/CurrentSchemeCommands.h"
#include "cli/DatasetArgs.h"
#include "cli/JsonAmount.h"
#include "cli/PdfOutput.h"
#include "cli/ReviewCommands.h"
#include "cli/ReviewJson.h"
#include "cli/UserSettings.h"
#include "reports/ComparisonReport.h"
#include "scoring/ReviewComparison.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

struct PdfArgs {
    std::string out;
    // B4 is used when --paper is not given.
    std::string paper = "b4";
};

// Takes --pdf and --paper out of the arguments; the rest name the period. A simulation is not
// chosen: every one of the period is a column.
bool TakeCompareArgs(CliContext& ctx, PdfArgs& pdf) {
    std::vector<std::string> rest;
    const auto& a = ctx.args;
    bool paperGiven = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A value flag given as the last argument is refused here, before the branches below read
        // a[++i] past the end.
        if ((a[i] == "--pdf" || a[i] == "--paper") && i + 1 >= a.size()) {
            ctx.err << a[i] << " needs a value\n";
            return false;
        }
        if (a[i] == "--pdf") {
            pdf.out = a[++i];
        } else if (a[i] == "--paper") {
            pdf.paper = a[++i];
            paperGiven = true;
        } else if (a[i] == "--sim") {
            ctx.err << "compare takes every simulation of the period; --sim is not an option of it\n";
            return false;
        } else {
            rest.push_back(a[i]);
        }
    }
    // Checked after the loop, so the order of --paper and --pdf on the command line does not
    // matter.
    if (paperGiven && pdf.out.empty()) {
        ctx.err << "--paper goes with --pdf OUT\n";
        return false;
    }
    // The default also passes this check; only an explicitly given other name fails, e.g. --pdf
    // out.pdf --paper letter.
    if (pdf.paper != "b4" && pdf.paper != "a4" && pdf.paper != "a3") {
        ctx.err << "--paper takes b4, a4 or a3: " << pdf.paper << "\n";
        return false;
    }
    // Only the unconsumed arguments go on to ParseDatasetArgs; on any refusal above, ctx.args is
    // left untouched.
    ctx.args = rest;
    return true;
}

std::string ComparisonJson(const ReviewComparison& c, const std::vector<std::string>& provisional) {
    Json columns = Json::array(), best = Json::array();
    for (const ComparisonColumn& column : c.columns) {
        // The review of the column exactly as `review --sim k` prints it.
        const ResultContext context{column.selection.Title(), column.selection.SeqNo, provisional};
        columns.push_back({{"sim", column.simulation},
                           {"title", column.selection.Title()},
                           {"label", column.label},
                           {"review", ReviewJsonValue(column.review, context)}});
    }
    for (const BestScore& b : c.best)
        best.push_back({{"workType", b.workType}, {"sim", b.simulation}, {"P", AmountJson(b.P)}});
    return JsonText(Json{{"company", c.company},
                         {"fiscalYear", c.fiscalYear},
                         {"options", {c.options.KanAvrg, c.options.jikoshn, c.options.shokuin}},
                         {"columns", columns},
                         {"best", best}},
                    2) +
           "\n";
}

}  // namespace

int CompareCommand(CliContext& ctx) {
    bool current = false;
    if (!TakeSchemeArgument(ctx, current))
        return kBadInput;
    // The current scheme handles its own arguments, so it is handed off before --pdf or --paper
    // are taken.
    if (current)
        return CurrentCompareCommand(ctx);
    PdfArgs pdf;
    DatasetArgs args;
    if (!TakeCompareArgs(ctx, pdf) || !ParseDatasetArgs(ctx, {.reviewOptions = true}, args))
        return kBadInput;
    CatalogueFile file;
    int period = -1;
    if (!ResolvePeriod(ctx, args, file, period))
        return kBadInput;
    ReviewOptions options = ReadReviewOptions(UserSettings(ctx.home));
    if (args.reviewOptions && !ParseReviewOptions(*args.reviewOptions, options)) {
        ctx.err << "--options needs three digits 0 or 1 as C,E,S (completed works, equity, staff): "
                << *args.reviewOptions << "\n";
        return kBadInput;
    }
    Class経審Tables_Serach store;
    // Failing to open the tables store is a failure (exit 1), not bad input.
    if (!OpenStore(ctx, store))
        return kFailure;
    WarnIfProvisional(ctx, store.ProvisionalTables());
    const ReviewComparison comparison = CompareReviews(file, period, store, options);
    // With --pdf the page is written and no JSON is printed.
    if (!pdf.out.empty())
        return WriteDocumentPdf(ctx, reports::BuildComparisonPages(comparison, store.ProvisionalTables()), pdf.paper,
                                pdf.out);
    ctx.out << ComparisonJson(comparison, store.ProvisionalTables());
    return kOk;
}

}  // namespace dorvo::cli
