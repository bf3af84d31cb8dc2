/*
 * Implements the report command. TakeReportArgs removes the report's own options from the
 * arguments, PrepareReview loads the dataset from what is left, and the source gathered from it is
 * built into a document. That document is then printed as page JSON or written as a PDF.
 */
#include "cli/ReportCommands.h"

#include <ostream>

#include "cli/CurrentSchemeCommands.h"
#include "cli/DatasetArgs.h"
#include "cli/UserSettings.h"
#include "cli/PageJson.h"
#include "cli/PdfOutput.h"
#include "cli/ReviewCommands.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Home.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportCatalogue.h"
#include "storage/Database.h"

namespace dorvo::cli {
namespace {

// Once TakeReportArgs has accepted them, exactly one of code or all is set, and exactly one of pdf
// or pageJson. paper defaults to b4.
struct ReportArgs {
    std::optional<int> code;
    bool all = false;
    bool pageJson = false;
    std::string pdf;
    std::string paper = "b4";
};

// Takes the report's own options out of the arguments; the rest name the dataset.
bool TakeReportArgs(CliContext& ctx, ReportArgs& out) {
    std::vector<std::string> rest;
    const auto& a = ctx.args;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A valued option given as the last argument has no value and stops parsing.
        const bool valued = a[i] == "--code" || a[i] == "--pdf" || a[i] == "--paper";
        if (valued && i + 1 >= a.size()) {
            ctx.err << a[i] << " needs a value\n";
            return false;
        }
        if (a[i] == "--code") {
            out.code = WholeNumber(a[++i]);
            if (!out.code) {
                ctx.err << "--code needs a report code\n";
                return false;
            }
        } else if (a[i] == "--pdf") {
            out.pdf = a[++i];
        } else if (a[i] == "--paper") {
            out.paper = a[++i];
        } else if (a[i] == "--all") {
            out.all = true;
        } else if (a[i] == "--page-json") {
            out.pageJson = true;
        } else {
            // Every other word, including options not named here, is kept as a dataset argument.
            rest.push_back(a[i]);
        }
    }
    // The two sides are equal only when both or neither are given, and both cases are refused.
    if (out.code.has_value() == out.all) {
        ctx.err << "give either --code C or --all\n";
        return false;
    }
    // An empty pdf without --page-json, or a pdf together with --page-json, makes the sides equal
    // and is refused.
    if (out.pdf.empty() == !out.pageJson) {
        ctx.err << "give either --pdf OUT or --page-json\n";
        return false;
    }
    if (out.paper != "b4" && out.paper != "a4" && out.paper != "a3") {
        ctx.err << "--paper takes b4, a4 or a3: " << out.paper << "\n";
        return false;
    }
    // The arguments are replaced so that PrepareReview sees only the dataset part.
    ctx.args = rest;
    return true;
}

}  // namespace

int ReportCommand(CliContext& ctx) {
    ReportArgs args;
    if (!TakeReportArgs(ctx, args))
        return kBadInput;
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = PrepareReview(ctx, true, store, p); code != kOk)
        return code;
    auto db = Database::Open(p.selection.FilePath(), OpenMode::ReadOnly);
    const reports::AuthorityNames authorities = reports::ReadAuthorityNames(db);
    reports::ReportSource source{p.loaded.record, store, p.options, authorities};
    source.selection = &p.selection;
    source.taxVariant = VariantInForce(p.selection.IsSimulation(),
                                       ReadTaxLinkage(UserSettings(ctx.home)));
    source.printed = !args.pageJson;
    // real and previousReal must outlive the build, because the source keeps pointers into them.
    std::optional<LoadedDataset> real;
    if (p.selection.IsSimulation()) {
        real = LoadDataset(p.selection.RealData(), LoadCause::Other);
        source.realRecord = &real->record;
    }
    const std::optional<LoadedDataset> previousReal = LoadPreviousRealData(p.selection);
    if (previousReal)
        source.previousRealRecord = &previousReal->record;
    // The current scheme's summary is computed with the current tables, read only for it.
    current::CurrentScheme currentScheme;
    // With --all the code is empty and compares unequal, so the current tables are opened only for
    // the summary report requested by code.
    if (args.code == reports::kCurrentSummaryCode) {
        if (!OpenCurrentTables(ctx, currentScheme))
            return kFailure;
        source.currentScheme = &currentScheme;
    }
    const reports::ReportOutcome out =
        args.all ? reports::BuildPrintAll(source) : reports::BuildReport(*args.code, source);
    if (out.refused) {
        ctx.err << out.refused->text << "\n";
        return kBadInput;
    }
    if (args.pageJson) {
        ctx.out << PageJson(out.document);
        return kOk;
    }
    return WriteDocumentPdf(ctx, out.document, args.paper, args.pdf, "; use --page-json");
}

}  // namespace dorvo::cli
