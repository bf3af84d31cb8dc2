/*
 * Writes one row of a dataset table by its key (ﾀｲﾄﾙ, SeqNo). WriteRow takes the key from the row,
 * skips tax rows that have no key, and looks up the first stored row with that key. Depending on
 * the mode, it then inserts, updates that row in place or deletes it. Insert and UpdateInPlace
 * build their SQL only from the row's own columns, each checked against the table definition, with
 * the values bound as numbered parameters. The lock is read from the stored row, not from the row
 * being written.
 */
#include "storage/RowWriter.h"

#include <optional>

#include "storage/DbError.h"

namespace dorvo {
namespace {

struct Key {
    std::string title;
    std::int64_t seqNo = 0;
};

// Both key columns must be present, or the write fails before any SQL runs.
Key KeyOf(const TableDef& table, const RowValues& row) {
    const Value* title = FindValue(row, "ﾀｲﾄﾙ");
    const Value* seq = FindValue(row, "SeqNo");
    if (!title || !seq)
        throw DbError(table.name + ": a row to write needs ﾀｲﾄﾙ and SeqNo");
    return {ValueAsText(*title), ValueAsInteger(*seq)};
}

bool IsTaxTable(const TableDef& table) {
    return table.name.rfind("税務2_", 0) == 0;
}

struct Found {
    std::int64_t rowid;
    std::int64_t lockFlag;
};

// When several rows share the key, only the one with the lowest rowid is found. Tables without a
// LockFlag column report 0, so their rows are never locked.
std::optional<Found> FindFirst(Database& db, const TableDef& table, const Key& key) {
    const bool hasLock = table.FindColumn("LockFlag") != nullptr;
    auto st =
        db.Prepare("SELECT rowid" + std::string(hasLock ? ", \"LockFlag\"" : "") + " FROM " +
                   QuoteIdent(table.name) + " WHERE \"SeqNo\" = ?1 AND \"ﾀｲﾄﾙ\" = ?2 ORDER BY rowid LIMIT 1");
    st.Bind(1, key.seqNo).Bind(2, key.title);
    if (!st.Step())
        return std::nullopt;
    return Found{ValueAsInteger(st.Column(0)), hasLock ? ValueAsInteger(st.Column(1)) : 0};
}

void Insert(Database& db, const TableDef& table, const RowValues& row) {
    std::string cols, params;
    std::vector<Value> values;
    for (const auto& nv : row) {
        // Every column is checked before the statement is prepared, so an unknown name throws with
        // nothing inserted.
        if (!table.FindColumn(nv.column))
            throw DbError(table.name + ": unknown column " + nv.column);
        if (!values.empty()) {
            cols += ", ";
            params += ", ";
        }
        values.push_back(nv.value);
        cols += QuoteIdent(nv.column);
        params += "?" + std::to_string(values.size());
    }
    auto st = db.Prepare("INSERT INTO " + QuoteIdent(table.name) + " (" + cols + ") VALUES (" + params + ")");
    st.BindAll(values).Run();
}

// What a Null reads as (0, an empty text): writing it over a Null changes nothing that is read.
bool ReadsAsNull(const Value& v) {
    if (const auto* text = std::get_if<std::string>(&v))
        return text->empty();
    // For example 0, 0.0, Null and "" read as Null. The text "0" does not, because a text counts
    // only when it is empty.
    return IsNull(v) || ValueAsDouble(v) == 0;
}

// A row that already holds the values is left as it is (the engine compares them with the
// column's type, as it would store them; a Null where 0 or an empty text would be written counts
// as holding it): a save of unchanged figures writes nothing.
void UpdateInPlace(Database& db, const TableDef& table, std::int64_t rowid, const RowValues& row) {
    std::string sets, differs;
    std::vector<Value> values;
    for (const auto& nv : row) {
        if (!table.FindColumn(nv.column))
            throw DbError(table.name + ": unknown column " + nv.column);
        if (!values.empty()) {
            sets += ", ";
            differs += " OR ";
        }
        values.push_back(nv.value);
        const std::string param = "?" + std::to_string(values.size());
        sets += QuoteIdent(nv.column) + " = " + param;
        // A column counts as changed when the stored value is not the bound one. For a Null-like
        // value, a stored Null also counts as equal: writing 0 over Null makes `IS NOT 0` true but
        // `IS NOT NULL` false.
        differs += "(" + QuoteIdent(nv.column) + " IS NOT " + param +
                   (ReadsAsNull(nv.value) ? " AND " + QuoteIdent(nv.column) + " IS NOT NULL)" : ")");
    }
    values.push_back(rowid);
    // When no column differs, the WHERE clause matches nothing and no row is written; WriteRow
    // still reports Updated.
    auto st = db.Prepare("UPDATE " + QuoteIdent(table.name) + " SET " + sets + " WHERE rowid = ?" +
                         std::to_string(values.size()) + " AND (" + differs + ")");
    st.BindAll(values).Run();
}

}  // namespace

WriteOutcome WriteRow(Database& db, const TableDef& table, WriteMode mode, const RowValues& row) {
    const Key key = KeyOf(table, row);
    if (IsTaxTable(table)) {
        const Value* year = FindValue(row, "事業年度");
        // A tax row with an empty title and a missing or zero 事業年度 is not written in any mode.
        if (key.title.empty() && (!year || ValueAsInteger(*year) == 0))
            return WriteOutcome::Skipped;
    }
    switch (mode) {
        case WriteMode::Add:
            // Only 企業情報 checks for an existing row with the same key before adding; other tables
            // are inserted without looking.
            if (table.name == "企業情報" && FindFirst(db, table, key))
                return WriteOutcome::Duplicate;
            Insert(db, table, row);
            return WriteOutcome::Added;
        case WriteMode::Update: {
            const auto found = FindFirst(db, table, key);
            if (!found) {
                Insert(db, table, row);
                return WriteOutcome::Added;
            }
            // Any other LockFlag value, including a 完工高 month count other than 1, allows the
            // update.
            if (found->lockFlag == 1)
                return WriteOutcome::Locked;
            UpdateInPlace(db, table, found->rowid, row);
            return WriteOutcome::Updated;
        }
        case WriteMode::Delete: {
            // Only the first row with the key is deleted; any later rows with the same key remain.
            const auto found = FindFirst(db, table, key);
            if (!found)
                return WriteOutcome::Missing;
            auto st = db.Prepare("DELETE FROM " + QuoteIdent(table.name) + " WHERE rowid = ?1");
            st.Bind(1, found->rowid).Run();
            return WriteOutcome::Deleted;
        }
    }
    // Reached only for a mode value outside the three enumerators.
    return WriteOutcome::Skipped;
}

}  // namespace dorvo
