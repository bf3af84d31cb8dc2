#pragma once
// Reading the current review scheme's tables from the reference database, with the rules every
// table must keep (the same rules check a table set being imported), and which of them the
// reference database marks as provisional.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scoring/ScoreTableLoad.h"
#include "scoring/current/CurrentTableRows.h"
#include "storage/Database.h"

namespace dorvo::current {

// Reads every table of kCurrentTableNames; a table that is missing, has an empty or non-number
// cell where a number belongs, or breaks a rule is named in `problems`.
CurrentTableSet ReadCurrentTables(Database& db, std::vector<TableProblem>& problems);

// The rules: brackets run from the top (open above) down to 0 without gaps, every formula row
// but the top has b > 0 and the top a constant, the indicators are X1 to X8 and CONST, every W
// item is there, the machine counts rise from 0.
std::vector<TableProblem> CheckCurrentTables(const CurrentTableSet& t);

// The current tables whose status is neither exact, imported nor own.
std::vector<std::string> ReadCurrentProvisionalTables(Database& db);

// The current scheme's tables as a program holds them while it runs.
struct CurrentScheme {
    CurrentTableSet tables;
    std::vector<std::string> provisional;  // of ReadCurrentProvisionalTables
};

// Opens the reference database read-only and reads the current tables; nothing, with `problems`
// saying why, when the file cannot be opened or a table is missing or breaks a rule.
std::optional<CurrentScheme> OpenCurrentScheme(const std::filesystem::path& referenceDb,
                                               std::vector<TableProblem>& problems);

}  // namespace dorvo::current
