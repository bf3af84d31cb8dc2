/*
 * Moves the current scheme's tables, named in kCurrentTableNames, between CSV files and the
 * reference database through the shared table-exchange helpers.
 */
#include "scoring/current/CurrentTableExchange.h"

#include "scoring/ScoreTableExchange.h"
#include "scoring/current/CurrentTableLoad.h"

namespace dorvo::current {

bool HasCurrentTableFiles(const std::filesystem::path& folder) {
    for (const char* name : kCurrentTableNames) {
        // Stops at the first current table file found.
        if (std::filesystem::exists(folder / (std::string(name) + ".csv")))
            return true;
    }
    return false;
}

void ExportCurrentTables(Database& reference, const std::filesystem::path& folder) {
    WriteTableFiles(reference, folder, kCurrentTableNames);
}

std::vector<TableProblem> ImportCurrentTables(Database& reference, const std::filesystem::path& folder) {
    std::vector<TableProblem> problems;
    // File problems are found before any transaction starts, so a bad folder touches nothing.
    CheckTableFiles(folder, kCurrentTableNames, problems);
    if (!problems.empty())
        return problems;
    // An early return leaves tx uncommitted, which the header describes as changing nothing.
    Transaction tx(reference);
    LoadTableFiles(reference, folder, kCurrentTableNames, problems);
    if (!problems.empty())
        return problems;
    // Reading the loaded tables back also runs CheckCurrentTables, so an import is held to the
    // same rules as opening the scheme.
    ReadCurrentTables(reference, problems);
    if (!problems.empty())
        return problems;
    MarkTablesImported(reference, folder, kCurrentTableNames);
    tx.Commit();
    return problems;
}

}  // namespace dorvo::current
