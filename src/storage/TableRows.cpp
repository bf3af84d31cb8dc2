#include "storage/TableRows.h"

#include <optional>

#include "storage/DbError.h"
#include "storage/Schema.h"

namespace dorvo {
namespace {

std::vector<RowValues> StepRows(Statement& st) {
    // The names once per statement; every row copies them.
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(st.ColumnCount()));
    for (int c = 0; c < st.ColumnCount(); ++c)
        names.push_back(st.ColumnName(c));
    std::vector<RowValues> rows;
    while (st.Step()) {
        RowValues row;
        row.reserve(names.size());
        for (std::size_t c = 0; c < names.size(); ++c)
            row.push_back({names[c], st.Column(static_cast<int>(c))});
        rows.push_back(std::move(row));
    }
    return rows;
}

void RequireKnown(const std::string& table) {
    if (!FindTableDef(table))
        throw DbError("unknown table " + table);
}

}  // namespace

std::vector<RowValues> ReadRows(Database& db, const std::string& table) {
    RequireKnown(table);
    auto st = db.Prepare("SELECT * FROM " + QuoteIdent(table) + " ORDER BY rowid");
    return StepRows(st);
}

std::vector<RowValues> ReadRows(Database& db, const std::string& table, const std::vector<std::string>& columns) {
    RequireKnown(table);
    // Qualified: an unknown column is then an error, never the engine's fallback of reading a
    // double-quoted name it cannot find as a text literal.
    std::string list;
    for (const auto& c : columns)
        list += (list.empty() ? "" : ", ") + QuoteIdent(table) + "." + QuoteIdent(c) + " AS " + QuoteIdent(c);
    std::optional<Statement> st;
    try {
        st.emplace(db.Prepare("SELECT " + list + " FROM " + QuoteIdent(table) + " ORDER BY rowid"));
    } catch (const DbError&) {
        return ReadRows(db, table);  // a column the file does not have yet
    }
    return StepRows(*st);
}

}  // namespace dorvo
