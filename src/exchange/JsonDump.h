#pragma once
// The company's own data of a data file as one JSON document:
// {"tables": {"企業情報": [{"ﾀｲﾄﾙ": "実データ", "事業年度": 10, ...}, ...], ...}}
// Keys are table and column names as stored, rows in stored order, numbers as JSON numbers,
// texts as strings, Null as null.
#include <string>
#include <string_view>

#include "storage/Database.h"

namespace dorvo {

// Every company-data table of the file, each with all its stored columns.
std::string ExportCompanyData(Database& db);

// Appends the rows of `json` in one transaction. A column that is not given takes Null; a table
// that is not given stays as it is. Throws InputError, with nothing written, for malformed JSON,
// an unknown table or column, a value of the wrong type or range, or a second row with the same
// (ﾀｲﾄﾙ, SeqNo) in a section table.
void ImportCompanyData(Database& db, std::string_view json);

}  // namespace dorvo
