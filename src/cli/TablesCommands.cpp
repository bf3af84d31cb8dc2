/*
 * Moves the score tables of the home's reference database out to, or in from, a folder of CSV
 * files. TablesCommand requires exactly two arguments, makes the folder absolute and hands it to
 * Export or Import. Both open the database, do their work and print a JSON summary naming the
 * tables and the folder.
 */
#include "cli/TablesCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "dataset/Home.h"
#include "scoring/ScoreTableExchange.h"
#include "scoring/ScoreTableRows.h"
#include "scoring/current/CurrentTableExchange.h"
#include "scoring/current/CurrentTableRows.h"

namespace dorvo::cli {
namespace {

// The ten score tables under `what`, the current scheme's under `what` + "Current" when they were
// carried too.
nlohmann::ordered_json Summary(const std::string& what, const std::filesystem::path& folder, bool current) {
    // The table-name list becomes the value under `what`; with the current tables their key
    // follows it, and "folder" comes last.
    nlohmann::ordered_json summary = {{what, kScoreTableNames}};
    if (current)
        summary[what + "Current"] = current::kCurrentTableNames;
    summary["folder"] = folder.string();
    return summary;
}

int Export(CliContext& ctx, const std::filesystem::path& folder) {
    auto reference = Database::Open(PrepareHome(ctx.home), OpenMode::ReadOnly);
    ExportScoreTables(reference, folder);
    current::ExportCurrentTables(reference, folder);
    ctx.out << Summary("exported", folder, true).dump(2) << "\n";
    return kOk;
}

int Import(CliContext& ctx, const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        ctx.err << folder.string() << ": no such folder\n";
        return kBadInput;
    }
    auto reference = Database::Open(PrepareHome(ctx.home), OpenMode::ReadWrite);
    // Both sets of tables or neither: the older scheme's import runs inside this transaction.
    Transaction tx(reference);
    // The current scheme's files are imported first, and only when the folder holds them; the
    // older tables are tried only if that found no problems, so the two sets' problems are never
    // reported together.
    const bool current = current::HasCurrentTableFiles(folder);
    auto problems = current ? current::ImportCurrentTables(reference, folder) : std::vector<TableProblem>{};
    if (problems.empty())
        problems = ImportScoreTables(reference, folder);
    if (!problems.empty()) {
        for (const auto& p : problems)
            ctx.err << p.table << ": " << p.rule << "\n";
        ctx.err << "no table was changed\n";
        return kBadInput;
    }
    tx.Commit();
    ctx.out << Summary("imported", folder, current).dump(2) << "\n";
    return kOk;
}

}  // namespace

int TablesCommand(CliContext& ctx) {
    const auto& a = ctx.args;
    if (a.size() != 2 || (a[0] != "export" && a[0] != "import")) {
        ctx.err << "usage: dorvo-cli [--home DIR] tables export|import DIR\n";
        return kBadInput;
    }
    // Made absolute so the folder printed in the summary is a full path even when the argument was
    // relative.
    const std::filesystem::path folder = std::filesystem::absolute(a[1]);
    return a[0] == "export" ? Export(ctx, folder) : Import(ctx, folder);
}

}  // namespace dorvo::cli
