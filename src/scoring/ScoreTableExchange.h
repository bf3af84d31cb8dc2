#pragma once
// The score tables as files the user can read and replace: one UTF-8 CSV file per table
// (<table>.csv, a header row of the stored column names), so that the published tables can be
// loaded into the reference database.
#include <filesystem>
#include <span>
#include <vector>

#include "scoring/ScoreTableLoad.h"
#include "storage/Database.h"

namespace dorvo {

// The steps of an export and an import, for any list of reference tables: every table written as
// <table>.csv; every file present with exactly the stored columns in order; the stored rows
// replaced by the files'; the tables marked imported in the status table.
using TableNames = std::span<const char* const>;
void WriteTableFiles(Database& reference, const std::filesystem::path& folder, TableNames names);
void CheckTableFiles(const std::filesystem::path& folder, TableNames names, std::vector<TableProblem>& problems);
void LoadTableFiles(Database& reference, const std::filesystem::path& folder, TableNames names,
                    std::vector<TableProblem>& problems);
void MarkTablesImported(Database& reference, const std::filesystem::path& folder, TableNames names);

// Writes the ten score tables of the reference database into `folder` (created if missing).
void ExportScoreTables(Database& reference, const std::filesystem::path& folder);

// Replaces the ten score tables of the reference database with the files of `folder`, in one
// transaction, after checking every file and every table rule; the imported tables are no
// longer marked provisional. Returns the problems found: when there are any, nothing changed.
std::vector<TableProblem> ImportScoreTables(Database& reference, const std::filesystem::path& folder);

}  // namespace dorvo
