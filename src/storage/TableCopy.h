#pragma once
// Copying a table with its rows and indexes from another database file: the target's table or
// view of that name is dropped, the source's own CREATE TABLE and CREATE INDEX statements are
// run again (so declared types and indexes survive), then the rows are copied.
#include <filesystem>
#include <string>

#include "storage/Database.h"

namespace dorvo {

// Copies `table` from the database attached as `alias`, inside a savepoint of its own, so it
// can run within a caller's transaction.
void CopyTableFromAttached(Database& db, const std::string& alias, const std::string& table);

// Attaches `source`, copies `table` in one transaction, detaches.
void CopyTableFromFile(Database& db, const std::filesystem::path& source, const std::string& table);

}  // namespace dorvo
