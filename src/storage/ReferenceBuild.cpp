/*
 * Builds the reference database from a folder of CSV files. BuildReferenceDatabase creates a new
 * database at a temporary path, creates every data-file table (left empty) and every reference
 * table, writes the format version, then fills each reference table through LoadCsvIntoTable. That
 * function reads records with ReadRecord and converts each cell with CellValue according to the
 * column's declared type. All of this runs inside one transaction, and the temporary file is
 * renamed over the target only after the commit, so an exception leaves an existing target as it
 * was.
 */
#include "storage/ReferenceBuild.h"

#include <fstream>
#include <sstream>

#include "base/LenientNumber.h"
#include "storage/DbError.h"

namespace dorvo {
namespace {

// One CSV record; quoted fields may hold commas, doubled quotes and line breaks.
bool ReadRecord(std::istream& in, std::vector<std::string>& fields, int& line) {
    fields.clear();
    std::string field;
    bool quoted = false, any = false;
    char c;
    // `line` is advanced for every newline consumed, including newlines inside quoted fields, so
    // the caller can report the line a record started on.
    while (in.get(c)) {
        any = true;
        // Inside quotes, a doubled quote gives one literal quote and a single quote ends the
        // quoting; commas, CR and LF are kept as text.
        if (quoted) {
            if (c == '"') {
                if (in.peek() == '"') {
                    in.get(c);
                    field += '"';
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\r') {
            continue;
        } else if (c == '\n') {
            ++line;
            fields.push_back(field);
            return true;
        } else {
            field += c;
        }
    }
    // At end of stream with no character read, there is no record. Otherwise the last record had
    // no final newline, and its pending field is still added so that record is not lost.
    if (!any)
        return false;
    fields.push_back(field);
    return true;
}

Value CellValue(const std::string& cell, ColumnType type, const std::string& where) {
    // An empty cell becomes Null whatever the column type, and a text cell is stored as read.
    // Numeric cells must parse or the load stops with the file, line and column in the message;
    // integer columns get the parsed number converted to a 64-bit integer.
    if (cell.empty())
        return std::monostate{};
    if (type == ColumnType::Text)
        return cell;
    const auto number = ParsePlainNumber(cell);
    if (!number)
        throw DbError(where + ": not a number: \"" + cell + "\"");
    if (type == ColumnType::Double)
        return *number;
    return static_cast<std::int64_t>(*number);
}

std::filesystem::path SourceOf(const std::filesystem::path& folder, const std::string& table) {
    // The plain file is chosen over the placeholder when both exist; an empty path means that
    // neither exists.
    for (const char* suffix : {".csv", ".placeholder.csv"}) {
        const auto p = folder / (table + suffix);
        if (std::filesystem::exists(p))
            return p;
    }
    return {};
}

}  // namespace

void CreateTables(Database& db, const std::vector<TableDef>& tables) {
    for (const auto& t : tables) {
        std::vector<ColumnInfo> cols;
        for (const auto& c : t.columns)
            cols.push_back({c.name, std::string(ColumnTypeName(c.type)), c.type});
        db.CreateTable(t.name, cols);
        // The unique index is named <table>_key, so each table's index name is distinct.
        if (t.uniqueKey) {
            db.Exec("CREATE UNIQUE INDEX " + QuoteIdent(t.name + "_key") + " ON " + QuoteIdent(t.name) +
                    " (\"ﾀｲﾄﾙ\", \"SeqNo\")");
        }
    }
}

void LoadCsvIntoTable(Database& db, const TableDef& table, const std::filesystem::path& csv) {
    std::ifstream in(csv, std::ios::binary);
    if (!in)
        throw DbError(csv.string() + ": cannot read the file");
    std::vector<std::string> header, fields;
    int line = 1;
    if (!ReadRecord(in, header, line))
        throw DbError(csv.string() + ": empty file");
    // A UTF-8 byte order mark would otherwise stay in the first column name and make its lookup
    // fail.
    if (!header.empty() && header[0].rfind("\xEF\xBB\xBF", 0) == 0)
        header[0].erase(0, 3);
    std::vector<const ColumnDef*> columns;
    std::string cols, params;
    // The header may list the columns in any order and need not list all of them. Each name must
    // match a table column exactly, and the INSERT binds ?1, ?2... in header order.
    for (std::size_t i = 0; i < header.size(); ++i) {
        const ColumnDef* c = table.FindColumn(header[i]);
        if (!c)
            throw DbError(csv.string() + ":1: table " + table.name + " has no column " + header[i]);
        columns.push_back(c);
        cols += (i ? ", " : "") + QuoteIdent(c->name);
        params += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    auto insert =
        db.Prepare("INSERT INTO " + QuoteIdent(table.name) + " (" + cols + ") VALUES (" + params + ")");
    while (true) {
        // This is captured before reading, because ReadRecord moves `line` past the record, by
        // several lines when quoted fields contain line breaks.
        const int recordLine = line;
        if (!ReadRecord(in, fields, line))
            break;
        // A blank line reads as one empty field; it is skipped instead of being rejected as a
        // short record.
        if (fields.size() == 1 && fields[0].empty())
            continue;
        if (fields.size() != columns.size()) {
            throw DbError(csv.string() + ":" + std::to_string(recordLine) + ": " +
                          std::to_string(fields.size()) + " fields, the header has " +
                          std::to_string(columns.size()));
        }
        insert.Reset();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string where =
                csv.string() + ":" + std::to_string(recordLine) + ": column " + columns[i]->name;
            insert.Bind(static_cast<int>(i + 1), CellValue(fields[i], columns[i]->type, where));
        }
        insert.Run();
    }
}

void BuildReferenceDatabase(const std::filesystem::path& sources, const std::filesystem::path& out) {
    // A temporary left by an earlier failed build is removed, so every build starts from a new
    // file.
    const auto tmp = std::filesystem::path(out.string() + ".tmp");
    std::filesystem::remove(tmp);
    std::filesystem::create_directories(out.parent_path());
    {
        auto db = Database::CreateNew(tmp);
        Transaction tx(db);
        CreateTables(db, DataFileTables());
        CreateTables(db, ReferenceTables());
        db.Exec(std::string("INSERT INTO \"version\" (\"Version\") VALUES ('") + kFormatVersion + "')");
        for (const auto& t : ReferenceTables()) {
            // The status table's source is named status.csv or status.placeholder.csv, not after
            // the table.
            const auto source = SourceOf(sources, t.name == kReferenceStatusTable ? "status" : t.name);
            if (source.empty()) {
                if (t.name == "市区コード")
                    continue;  // delivered empty
                throw DbError(sources.string() + ": no source file for table " + t.name);
            }
            LoadCsvIntoTable(db, t, source);
        }
        db.SetApplicationId(kApplicationId);
        tx.Commit();
    }
    // The database object is destroyed at the end of the block above, before its file is renamed
    // over `out`.
    std::filesystem::rename(tmp, out);
}

}  // namespace dorvo
