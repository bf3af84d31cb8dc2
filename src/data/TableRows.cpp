/*
 * Reads a whole registered table with one SELECT ordered by rowid. A name unknown to FindTableDef
 * throws DbError before any query is built, and each row holds name and value pairs in
 * result-column order.
 */
#include "data/TableRows.h"

#include "data/DbError.h"
#include "data/Schema.h"

namespace dorvo {

std::vector<RowValues> ReadRows(Database& db, const std::string& table) {
    if (!FindTableDef(table)) throw DbError("unknown table " + table);
    auto st = db.Prepare("SELECT * FROM " + QuoteIdent(table) + " ORDER BY rowid");
    std::vector<RowValues> rows;
    while (st.Step()) {
        RowValues row;
        for (int c = 0; c < st.ColumnCount(); ++c) row.push_back({st.ColumnName(c), st.Column(c)});
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace dorvo
