#pragma once
// Reading the ten score tables of the reference database into memory, and which of them the
// reference database marks as provisional.
#include <span>
#include <string>
#include <vector>

#include "scoring/ScoreTableRows.h"
#include "storage/Database.h"

namespace dorvo {

// A table that could not be read or breaks a rule, with the reason.
struct TableProblem {
    std::string table;
    std::string rule;
};

// Reads the tables in the order of kScoreTableNames. A table that cannot be read (missing, a
// column missing, an empty cell anywhere but in W4, a text where a number belongs) is named in
// `problems` and left empty; the other tables are still read.
ScoreTableSet ReadScoreTables(Database& db, std::vector<TableProblem>& problems);

// The score tables whose status in the reference database is "placeholder": values constructed
// to satisfy the lookups, not the published ones. Empty when the database records no status.
std::vector<std::string> ReadProvisionalTables(Database& db);
// The same among the tables `names` (neither exact, imported nor own), in the status table's order.
std::vector<std::string> ReadProvisionalTables(Database& db, std::span<const char* const> names);

}  // namespace dorvo
