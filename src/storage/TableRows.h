#pragma once
// Reading the rows of a table in the order they were added.
#include <string>
#include <vector>

#include "storage/Database.h"
#include "storage/RecordFields.h"

namespace dorvo {

// Every row of `table` (a registry name), all stored columns, in rowid order.
std::vector<RowValues> ReadRows(Database& db, const std::string& table);

// The same rows with only `columns`, in that order, where the table has them all; a file that
// lacks one of them (written before it was added) gives every stored column, as ReadRows does.
std::vector<RowValues> ReadRows(Database& db, const std::string& table, const std::vector<std::string>& columns);

}  // namespace dorvo
