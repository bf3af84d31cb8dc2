#pragma once
// Reading the rows of a table in the order they were added.
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/RecordFields.h"

namespace dorvo {

// Every row of `table` (a registry name), all stored columns, in rowid order.
std::vector<RowValues> ReadRows(Database& db, const std::string& table);

}  // namespace dorvo
