/*
 * Copies one table from an attached database. It reads the source's stored CREATE TABLE and CREATE
 * INDEX text from its sqlite_master, then drops the target, replays that text and copies the rows,
 * all under one Transaction.
 */
#include "storage/TableCopy.h"

#include <vector>

#include "storage/DbError.h"

namespace dorvo {

void CopyTableFromAttached(Database& db, const std::string& alias, const std::string& table) {
    std::string sourceName, createSql;
    std::vector<std::string> indexSql;
    {  // the statements must be finished before the schema changes
        // NOCASE lets any capitalisation of the name find the table; the source's own spelling is
        // then used for the index lookup and the copy.
        auto find = db.Prepare("SELECT name, sql FROM " + QuoteIdent(alias) +
                               ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
        find.Bind(1, table);
        if (!find.Step())
            throw DbError("table " + table + " is missing from the database it is copied from");
        sourceName = ValueAsText(find.Column(0));
        createSql = ValueAsText(find.Column(1));
        auto idx = db.Prepare("SELECT sql FROM " + QuoteIdent(alias) +
                              ".sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL "
                              "ORDER BY rowid");
        idx.Bind(1, sourceName);
        while (idx.Step())
            indexSql.push_back(ValueAsText(idx.Column(0)));
    }

    Transaction tx(db);
    db.DropTableOrView(table);
    db.Exec(createSql);
    for (const auto& sql : indexSql)
        db.Exec(sql);
    // Rows are inserted in the source's rowid order, so ReadRows, which orders by rowid, sees them
    // in the same order as in the source.
    db.Exec("INSERT INTO main." + QuoteIdent(sourceName) + " SELECT * FROM " + QuoteIdent(alias) + "." +
            QuoteIdent(sourceName) + " ORDER BY rowid");
    tx.Commit();
}

void CopyTableFromFile(Database& db, const std::filesystem::path& source, const std::string& table) {
    Attachment src(db, source, "copysrc");
    CopyTableFromAttached(db, src.Alias(), table);
}

}  // namespace dorvo
