#pragma once
// Writing one row of a dataset table in the modes add, update and delete, with the lock rule:
// a row whose LockFlag is 1 is never overwritten. In 完工高 LockFlag holds the period's months,
// so the row of a one-month period counts as locked too.
#include "storage/Database.h"
#include "storage/RecordFields.h"
#include "storage/Schema.h"

namespace dorvo {

enum class WriteMode { Add = 0, Update = 1, Delete = 2 };

enum class WriteOutcome {
    Added,    // a new row was appended
    Updated,  // the existing row was overwritten in place
    Deleted,
    Locked,     // update refused: the row is locked; nothing written
    Duplicate,  // add refused: a company row with this key exists; nothing written
    Missing,    // delete found no row
    Skipped,    // tax table row without a key (事業年度 0 and empty ﾀｲﾄﾙ): nothing written
};

// `row` holds the key columns and every column of the section to write; the key (ﾀｲﾄﾙ, SeqNo) is
// taken from it.
WriteOutcome WriteRow(Database& db, const TableDef& table, WriteMode mode, const RowValues& row);

}  // namespace dorvo
