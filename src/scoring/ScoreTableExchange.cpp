/*
 * Exports the score tables of the reference database as one CSV file per table and imports them
 * back. An import checks every file's header before it touches the database. Then, inside one
 * transaction, it clears and reloads each table, reads and checks the loaded set, and marks each
 * table as imported. Any problem returns before the commit.
 */
#include "scoring/ScoreTableExchange.h"

#include <fstream>

#include "scoring/DecimalText.h"
#include "scoring/ScoreTableRules.h"
#include "storage/DbError.h"
#include "storage/ReferenceBuild.h"
#include "storage/Schema.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

constexpr const char* kCsvExtension = ".csv";
constexpr const char* kImportedStatus = "imported";

std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& table) {
    return folder / (table + kCsvExtension);
}

// Null gives an empty cell and numbers give their shortest decimal text. Text is quoted only when
// it holds a comma, quote or line break, with each quote doubled: a"b becomes "a""b".
std::string Cell(const Value& v) {
    if (IsNull(v))
        return "";
    if (const auto* d = std::get_if<double>(&v))
        return ShortestDecimal(*d);
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return std::to_string(*i);
    const std::string& text = std::get<std::string>(v);
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void WriteTable(Database& db, const TableDef& def, const std::filesystem::path& file) {
    // Binary mode writes the CRLF row ends exactly as given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw DbError(file.string() + ": cannot write the file");
    for (std::size_t c = 0; c < def.columns.size(); ++c)
        out << (c ? "," : "") << def.columns[c].name;
    out << "\r\n";
    for (const auto& row : ReadRows(db, def.name)) {
        for (std::size_t c = 0; c < def.columns.size(); ++c) {
            // A column the row lacks is written as an empty cell, so every row has as many cells
            // as the header.
            const Value* v = FindValue(row, def.columns[c].name);
            out << (c ? "," : "") << (v ? Cell(*v) : std::string());
        }
        out << "\r\n";
    }
    // The flush reports write failures before the function returns.
    if (!out.flush())
        throw DbError(file.string() + ": cannot write the file");
}

// The column names of the header row (names hold no commas; quotes around a name are dropped).
std::vector<std::string> HeaderOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    // A leading UTF-8 byte-order mark is dropped, so the first name can match its column.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    // getline splits at LF only, so the CR of a CRLF ending is removed here.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        // The line is split at every comma; a trailing comma yields an empty last name, which then
        // fails the comparison.
        std::string name = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        names.push_back(name);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

std::vector<std::string> W1Texts(Database& db) {
    std::vector<std::string> texts;
    for (const auto& row : ReadRows(db, "W1")) {
        const Value* v = FindValue(row, "審査項目");
        // The 審査項目 text of each W1 row, with an empty text where the column is absent, is passed
        // to CheckScoreTables.
        texts.push_back(v ? ValueAsText(*v) : std::string());
    }
    return texts;
}

}  // namespace

void WriteTableFiles(Database& reference, const std::filesystem::path& folder, TableNames names) {
    std::filesystem::create_directories(folder);
    // Each name must have a table definition, since the definition found is dereferenced.
    for (const char* name : names)
        WriteTable(reference, *FindTableDef(name), FileOf(folder, name));
}

// Every file is present and has exactly the stored columns in the stored order.
void CheckTableFiles(const std::filesystem::path& folder, TableNames names, std::vector<TableProblem>& problems) {
    for (const char* name : names) {
        const auto file = FileOf(folder, name);
        // A missing file is recorded and the checks go on, so one pass reports every problem.
        if (!std::filesystem::is_regular_file(file)) {
            problems.push_back({name, "no file " + file.string()});
            continue;
        }
        std::vector<std::string> expected;
        std::string list;
        for (const auto& c : FindTableDef(name)->columns) {
            expected.push_back(c.name);
            list += (list.empty() ? "" : ", ") + c.name;
        }
        // The vectors must be equal, so both the order and the count of the columns matter.
        if (HeaderOf(file) != expected)
            problems.push_back({name, "the header row must be exactly: " + list});
    }
}

void LoadTableFiles(Database& db, const std::filesystem::path& folder, TableNames names,
                    std::vector<TableProblem>& problems) {
    for (const char* name : names) {
        // The table is emptied before its load, so a table whose load fails is left empty within
        // the transaction.
        db.Exec("DELETE FROM " + QuoteIdent(name));
        try {
            LoadCsvIntoTable(db, *FindTableDef(name), FileOf(folder, name));
        } catch (const DbError& e) {
            problems.push_back({name, e.what()});
        }
    }
}

void MarkTablesImported(Database& db, const std::filesystem::path& folder, TableNames names) {
    auto remove =
        db.Prepare("DELETE FROM " + QuoteIdent(kReferenceStatusTable) + " WHERE \"table_name\" = ?1");
    auto insert = db.Prepare("INSERT INTO " + QuoteIdent(kReferenceStatusTable) +
                             " (\"table_name\", \"status\", \"note\") VALUES (?1, ?2, ?3)");
    for (const char* name : names) {
        // Deleting before inserting keeps one status row per table; each prepared statement is
        // reset before it is used again.
        remove.Reset();
        remove.Bind(1, std::string(name)).Run();
        insert.Reset();
        insert.Bind(1, std::string(name)).Bind(2, std::string(kImportedStatus));
        insert.Bind(3, "imported by the user from " + folder.string()).Run();
    }
}

void ExportScoreTables(Database& reference, const std::filesystem::path& folder) {
    WriteTableFiles(reference, folder, kScoreTableNames);
}

std::vector<TableProblem> ImportScoreTables(Database& reference, const std::filesystem::path& folder) {
    std::vector<TableProblem> problems;
    CheckTableFiles(folder, kScoreTableNames, problems);
    // File problems stop the import before anything is deleted.
    if (!problems.empty())
        return problems;
    // All deletions, loads and status rows happen in this transaction, and every early return
    // below leaves before the commit.
    Transaction tx(reference);
    LoadTableFiles(reference, folder, kScoreTableNames, problems);
    if (!problems.empty())
        return problems;
    const ScoreTableSet tables = ReadScoreTables(reference, problems);
    if (!problems.empty())
        return problems;
    // problems is empty at this point, so the assignment only takes the rule checks' findings.
    problems = CheckScoreTables(tables, W1Texts(reference));
    if (!problems.empty())
        return problems;
    MarkTablesImported(reference, folder, kScoreTableNames);
    tx.Commit();
    // An empty list means the import was committed.
    return problems;
}

}  // namespace dorvo
