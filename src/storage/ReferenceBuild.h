#pragma once
// Building the reference database from its text sources: every data-file table (empty), the
// score tables and code tables from CSV files, the format version and the status of each
// delivered table (placeholder tables are provisional).
#include <filesystem>
#include <string>
#include <vector>

#include "storage/Database.h"
#include "storage/Schema.h"

namespace dorvo {

// Creates every table of `tables` in `db`, with the UNIQUE (ﾀｲﾄﾙ, SeqNo) guard where the
// registry asks for it.
void CreateTables(Database& db, const std::vector<TableDef>& tables);

// Appends the rows of a UTF-8 CSV file (header row of column names, empty cell = Null) to
// `table`. Numbers must be plain decimals; an error names the file, line and column.
void LoadCsvIntoTable(Database& db, const TableDef& table, const std::filesystem::path& csv);

// Builds the reference database at `out` (replacing it) from the folder `sources`: one file per
// filled table, named <table>.csv or <table>.placeholder.csv, and status.csv.
void BuildReferenceDatabase(const std::filesystem::path& sources, const std::filesystem::path& out);

}  // namespace dorvo
