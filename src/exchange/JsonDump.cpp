/*
 * Exports a company's data as JSON shaped {"tables": {T: [{C: value}, ...]}} and imports such a
 * document. Export walks DataFileTables in order and dumps every company table present in the
 * file, rows in rowid order. Import parses with a callback that tracks the parser's place through
 * DocumentPlace, so an unrepresentable number is named by its table, row and column. Import then
 * checks every table, row and cell into PreparedRows. It opens the Transaction and inserts only
 * after all checks pass, so an InputError raised while checking comes before any write.
 */
#include "exchange/JsonDump.h"


#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "exchange/InputError.h"
#include "storage/CurrentSchemeRow.h"
#include "storage/Schema.h"

#include "exchange/JsonValue.h"

namespace dorvo {
namespace {

using Json = nlohmann::ordered_json;

// Builds "table T, row N" and adds ", column C" when a column is given. Callers pass 1-based row
// numbers.
std::string Where(const std::string& table, std::size_t row, const std::string& column = {}) {
    std::string w = "table " + table + ", row " + std::to_string(row);
    if (!column.empty())
        w += ", column " + column;
    return w;
}

// An unsigned integer above INT64_MAX is rejected before conversion. A floating number must be
// whole: 3.0 becomes 3, and 3.5 throws. The range check follows: Int16 columns take -32768 to
// 32767, and every other integer type takes the 32-bit range, so 40000 fails for Int16 but passes
// otherwise.
Value IntegerValue(const Json& j, ColumnType type, const std::string& where) {
    std::int64_t value = 0;
    if (j.is_number_integer()) {
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            throw InputError(where + ": " + j.dump() + " is out of range");
        }
        value = j.get<std::int64_t>();
    } else {
        const double d = j.get<double>();
        if (d != static_cast<double>(static_cast<std::int64_t>(d))) {
            throw InputError(where + ": " + j.dump() + " is not a whole number");
        }
        value = static_cast<std::int64_t>(d);
    }
    const bool small = type == ColumnType::Int16;
    const std::int64_t lo = small ? INT16_MIN : INT32_MIN;
    const std::int64_t hi = small ? INT16_MAX : INT32_MAX;
    if (value < lo || value > hi) {
        throw InputError(where + ": " + j.dump() + " is outside the " + (small ? "16" : "32") + "-bit range");
    }
    return value;
}

// A null becomes an empty Value for any column type. Text columns take only JSON strings, and
// numbers are not converted to text. Double columns take any number, integers included.
Value CellValue(const Json& j, ColumnType type, const std::string& where) {
    if (j.is_null())
        return std::monostate{};
    if (type == ColumnType::Text) {
        if (!j.is_string())
            throw InputError(where + ": a text is stored here, got " + j.dump());
        return j.get<std::string>();
    }
    if (!j.is_number())
        throw InputError(where + ": a number is stored here, got " + j.dump());
    if (type == ColumnType::Double)
        return j.get<double>();
    return IntegerValue(j, type, where);
}

// The column names and values are parallel, in the JSON object's key order.
struct PreparedRow {
    std::vector<std::string> columns;
    std::vector<Value> values;
};

// Columns are checked against the file's stored columns from db.Columns, not the schema
// definition. For tables with a uniqueKey, each (ﾀｲﾄﾙ, SeqNo) pair may appear once within this
// document. A missing or non-string title counts as "" and a missing SeqNo as 0, so two rows
// lacking both collide.
std::vector<PreparedRow> CheckTable(Database& db, const TableDef& def, const Json& rows) {
    if (!rows.is_array())
        throw InputError("table " + def.name + ": expected an array of rows");
    std::vector<ColumnInfo> stored = db.Columns(def.name);
    std::set<std::pair<std::string, std::int64_t>> keys;
    std::vector<PreparedRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t rowNo = i + 1;
        const Json& row = rows[i];
        if (!row.is_object())
            throw InputError(Where(def.name, rowNo) + ": expected an object");
        PreparedRow prepared;
        // A linear search over the stored columns; a name listed more than once matches its last
        // entry.
        for (const auto& [column, cell] : row.items()) {
            const ColumnInfo* info = nullptr;
            for (const auto& c : stored) {
                if (c.name == column)
                    info = &c;
            }
            if (!info)
                throw InputError(Where(def.name, rowNo, column) + ": no such column");
            prepared.columns.push_back(column);
            prepared.values.push_back(CellValue(cell, info->type, Where(def.name, rowNo, column)));
        }
        if (def.uniqueKey) {
            const auto title =
                row.contains("ﾀｲﾄﾙ") && row["ﾀｲﾄﾙ"].is_string() ? row["ﾀｲﾄﾙ"].get<std::string>() : "";
            const auto seq =
                row.contains("SeqNo") && row["SeqNo"].is_number() ? row["SeqNo"].get<std::int64_t>() : 0;
            if (!keys.insert({title, seq}).second) {
                throw InputError(Where(def.name, rowNo, "SeqNo") + ": a second row with ﾀｲﾄﾙ \"" + title +
                                 "\" and SeqNo " + std::to_string(seq));
            }
        }
        out.push_back(std::move(prepared));
    }
    return out;
}

// An empty row object inserts a row of defaults. Otherwise only the given columns are named, with
// numbered parameters: columns A and B give "(A, B) VALUES (?1, ?2)".
void InsertRows(Database& db, const TableDef& def, const std::vector<PreparedRow>& rows) {
    for (const auto& row : rows) {
        if (row.columns.empty()) {
            db.Exec("INSERT INTO " + QuoteIdent(def.name) + " DEFAULT VALUES");
            continue;
        }
        std::string cols, params;
        for (std::size_t c = 0; c < row.columns.size(); ++c) {
            cols += (c ? ", " : "") + QuoteIdent(row.columns[c]);
            params += (c ? ", ?" : "?") + std::to_string(c + 1);
        }
        auto st =
            db.Prepare("INSERT INTO " + QuoteIdent(def.name) + " (" + cols + ") VALUES (" + params + ")");
        st.BindAll(row.values).Run();
    }
}

}  // namespace

// Tables that are not company data, or that the file lacks, are skipped. A row's keys follow the
// SELECT * column order. The strict error handler makes dump throw on text that is not valid
// UTF-8, and the output is indented by two spaces and ends with a newline.
std::string ExportCompanyData(Database& db) {
    Json tables = Json::object();
    for (const auto& def : DataFileTables()) {
        if (!IsCompanyDataTable(def) || !db.HasTable(def.name))
            continue;
        Json rows = Json::array();
        auto st = db.Prepare("SELECT * FROM " + QuoteIdent(def.name) + " ORDER BY rowid");
        while (st.Step()) {
            Json row = Json::object();
            for (int c = 0; c < st.ColumnCount(); ++c)
                row[st.ColumnName(c)] = ValueToJson(st.Column(c));
            rows.push_back(std::move(row));
        }
        // The current scheme's inputs are written only when a dataset has any, so that the document
        // of a company without them is the one earlier versions wrote.
        if (def.name == kCurrentSchemeTable && rows.empty())
            continue;
        tables[def.name] = std::move(rows);
    }
    Json doc = Json::object();
    doc["tables"] = std::move(tables);
    return doc.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
}

namespace {

// Where the parser is in the document {"tables": {T: [{C: ...}, ...]}}: the key of each open
// object and the element count of each open array, so that a number the parser cannot hold is
// named by its table, row and column.
class DocumentPlace {
  public:
    // Counts the element before pushing a new level, so an object starting inside an array
    // advances that array's count. It always returns true, so the parser keeps every value.
    bool Track(Json::parse_event_t event, const Json& parsed) {
        using E = Json::parse_event_t;
        if (event == E::object_start || event == E::array_start || event == E::value)
            CountElement();
        if (event == E::object_start)
            levels_.push_back({false, 0, {}});
        if (event == E::array_start)
            levels_.push_back({true, 0, {}});
        if ((event == E::object_end || event == E::array_end) && !levels_.empty())
            levels_.pop_back();
        if (event == E::key && !levels_.empty())
            levels_.back().key = parsed.get<std::string>();
        return true;
    }

    // Exactly four open levels (object, object, array, object) under "tables" mean a cell: a bad
    // number in the third row of T at key X gives "table T, row 3, column X". Any other place
    // becomes a path such as document.tables.T[3].
    std::string Describe() const {
        const bool cell = levels_.size() == 4 && !levels_[0].array && !levels_[1].array && levels_[2].array &&
                          !levels_[3].array && levels_[0].key == "tables";
        if (cell)
            return Where(levels_[1].key, levels_[2].count, levels_[3].key);
        std::string path = "document";
        for (const auto& l : levels_)
            path += l.array ? "[" + std::to_string(l.count) + "]" : "." + l.key;
        return path;
    }

  private:
    struct Level {
        bool array;
        std::size_t count;  // elements begun so far (arrays)
        std::string key;    // the last key read (objects)
    };

    // An element starts inside an array: arrays count their elements from 1.
    void CountElement() {
        if (!levels_.empty() && levels_.back().array)
            ++levels_.back().count;
    }

    std::vector<Level> levels_;
};

// An out_of_range error from the parser is reported with the tracked place. A parse_error is
// reported as malformed JSON with the parser's own message only.
Json ParseDocument(std::string_view json) {
    DocumentPlace place;
    try {
        return Json::parse(json.begin(), json.end(), [&place](int, Json::parse_event_t event, Json& parsed) {
            return place.Track(event, parsed);
        });
    } catch (const Json::out_of_range& e) {
        throw InputError(place.Describe() + ": the number is out of range (" + e.what() + ")");
    } catch (const Json::parse_error& e) {
        throw InputError(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace

// Every table name must be a known company data table, or the import stops before any write. Rows
// are only inserted, and nothing already in the tables is deleted or replaced here. Commit runs
// after every table's rows are in.
void ImportCompanyData(Database& db, std::string_view json) {
    const Json doc = ParseDocument(json);
    if (!doc.is_object() || !doc.contains("tables") || !doc["tables"].is_object()) {
        throw InputError("the document must be an object with an object \"tables\"");
    }
    std::vector<std::pair<const TableDef*, std::vector<PreparedRow>>> checked;
    for (const auto& [name, rows] : doc["tables"].items()) {
        const TableDef* def = FindTableDef(name);
        if (!def || !IsCompanyDataTable(*def))
            throw InputError("table " + name + ": no such table");
        checked.emplace_back(def, CheckTable(db, *def, rows));
    }
    Transaction tx(db);
    for (const auto& [def, rows] : checked)
        InsertRows(db, *def, rows);
    tx.Commit();
}

}  // namespace dorvo
