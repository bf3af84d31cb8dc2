#pragma once
// The current scheme's tables as CSV files beside the older scheme's (<table>.csv): written by an
// export, and read back by an import that checks every file and every table rule first.
#include <filesystem>
#include <vector>

#include "scoring/ScoreTableLoad.h"
#include "storage/Database.h"

namespace dorvo::current {

// Whether `folder` holds a file of any current table: an import then takes all of them.
bool HasCurrentTableFiles(const std::filesystem::path& folder);

void ExportCurrentTables(Database& reference, const std::filesystem::path& folder);

// Replaces the current tables with the files of `folder` in one transaction (a savepoint inside
// the caller's); the problems found, and when there are any nothing changed.
std::vector<TableProblem> ImportCurrentTables(Database& reference, const std::filesystem::path& folder);

}  // namespace dorvo::current
