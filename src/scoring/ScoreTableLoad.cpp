/*
 * Turns the rows of the reference database's score tables into the in-memory rows of
 * ScoreTableSet, and lists the tables the status table does not mark exact, imported or own.
 * ReadScoreTables passes each name of kScoreTableNames to ReadOne, which reads that table's rows
 * and hands them to the converter for that table. Every cell is read through Number, which throws
 * CellError with the row and column. A throw is caught per table and recorded as a TableProblem,
 * so one bad table stays unfilled while the others still load.
 */
#include "scoring/ScoreTableLoad.h"

#include <stdexcept>

#include "scoring/ScoringTexts.h"
#include "storage/DbError.h"
#include "storage/Schema.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

// Its message becomes the rule text of the failing table's TableProblem.
class CellError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class NullRule { Refuse, ReadAsZero };

// An int64 cell is widened, a null cell gives 0 under ReadAsZero and throws otherwise, and any
// other kind throws. rowIndex is 0-based but shown 1-based, so an empty 点数 at index 0 reads "row 1
// column 点数 is empty"; a missing column is reported without a row.
double Number(const RowValues& row, std::size_t rowIndex, const std::string& column, NullRule nulls) {
    const Value* v = FindValue(row, column);
    const std::string where = "row " + std::to_string(rowIndex + 1) + " column " + column;
    if (!v)
        throw CellError("has no column " + column);
    if (IsNull(*v)) {
        if (nulls == NullRule::ReadAsZero)
            return 0;
        throw CellError(where + " is empty");
    }
    if (const auto* d = std::get_if<double>(v))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(v))
        return static_cast<double>(*i);
    throw CellError(where + " is not a number");
}

std::vector<BracketRow> Brackets(const std::vector<RowValues>& rows) {
    std::vector<BracketRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.push_back({Number(rows[i], i, "点数", NullRule::Refuse),
                       Number(rows[i], i, "max（未満）", NullRule::Refuse),
                       Number(rows[i], i, "min（以上）", NullRule::Refuse)});
    }
    return out;
}

std::vector<KeyRow> Keys(const std::vector<RowValues>& rows, const std::string& keyColumn) {
    std::vector<KeyRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.push_back(
            {Number(rows[i], i, "点数", NullRule::Refuse), Number(rows[i], i, keyColumn, NullRule::Refuse)});
    }
    return out;
}

// W2 columns 30 … 0 and W4 columns 10 … 0: "<points>(min)" and "<points>(max)".
std::vector<BandRow> Bands(const std::vector<RowValues>& rows, std::initializer_list<int> columnPoints,
                           NullRule nulls) {
    std::vector<BandRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BandRow band{
            Number(rows[i], i, "完工高（以上）", nulls), Number(rows[i], i, "完工高（未満）", nulls), {}};
        // Cells are pushed in the order of columnPoints, so a cell's index fixes its points: index
        // 0 is the 30 column in W2 and the 10 column in W4.
        for (int p : columnPoints) {
            const std::string name = std::to_string(p);
            band.cells.push_back(
                {Number(rows[i], i, name + "(min)", nulls), Number(rows[i], i, name + "(max)", nulls)});
        }
        out.push_back(std::move(band));
    }
    return out;
}

// Only the bracket columns are read; A, B, C and the flag are 0 in every row.
std::vector<X1Row> X1Rows(const std::vector<RowValues>& rows) {
    std::vector<X1Row> out;
    for (const auto& b : Brackets(rows))
        out.push_back({b.points, b.max, b.min, 0, 0, 0, 0});
    return out;
}

// Rows are placed by their item text; a row of another text is ignored, an unfilled slot stays 0.
std::array<W1Slot, kW1Slots> W1Slots(const std::vector<RowValues>& rows) {
    std::array<W1Slot, kW1Slots> slots{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Value* text = FindValue(rows[i], "審査項目");
        if (!text)
            throw CellError("has no column 審査項目");
        if (IsNull(*text))
            throw CellError("row " + std::to_string(i + 1) + " column 審査項目 is empty");
        for (int s = 0; s < kW1Slots; ++s) {
            // With two rows of the same text, the later row's values stay in the slot.
            if (ValueAsText(*text) == kW1ItemTexts[static_cast<std::size_t>(s)]) {
                slots[static_cast<std::size_t>(s)] = {Number(rows[i], i, "有", NullRule::Refuse),
                                                      Number(rows[i], i, "無", NullRule::Refuse)};
            }
        }
    }
    return slots;
}

// Tables are chosen by exact name, and a name that matches none of the tests stores nothing. Each
// field is assigned only after its converter returns, so a throw leaves the field unchanged.
void ReadOne(Database& db, const std::string& name, ScoreTableSet& t) {
    const auto rows = ReadRows(db, name);
    // Every lookup needs at least its first and last row.
    if (rows.empty())
        throw CellError("has no rows");
    if (name == "W")
        t.W = Keys(rows, "W0");
    if (name == "W1")
        t.W1 = W1Slots(rows);
    if (name == "W2")
        t.W2 = Bands(rows, {30, 25, 20, 15, 10, 5, 0}, NullRule::Refuse);
    if (name == "W3")
        t.W3 = Brackets(rows);
    // Empty cells of W4 are the columns a small band does not use.
    if (name == "W4")
        t.W4 = Bands(rows, {10, 8, 6, 4, 2, 0}, NullRule::ReadAsZero);
    if (name == "X1")
        t.X1 = X1Rows(rows);
    if (name == "X2")
        t.X2 = Keys(rows, "X2");
    if (name == "X2-1")
        t.X21 = Brackets(rows);
    if (name == "X2-2")
        t.X22 = Brackets(rows);
    if (name == "Z")
        t.Z = Brackets(rows);
}

}  // namespace

ScoreTableSet ReadScoreTables(Database& db, std::vector<TableProblem>& problems) {
    ScoreTableSet tables;
    for (const char* name : kScoreTableNames) {
        try {
            ReadOne(db, name, tables);
        } catch (const std::exception& e) {
            problems.push_back({name, e.what()});
        }
    }
    return tables;
}

std::vector<std::string> ReadProvisionalTables(Database& db) {
    return ReadProvisionalTables(db, kScoreTableNames);
}

std::vector<std::string> ReadProvisionalTables(Database& db, std::span<const char* const> tables) {
    std::vector<std::string> names;
    if (!db.HasTable(kReferenceStatusTable))
        return names;
    for (const auto& row : ReadRows(db, kReferenceStatusTable)) {
        const Value* table = FindValue(row, "table_name");
        const Value* status = FindValue(row, "status");
        // Only tables copied from the published ones (or imported by the user) are official;
        // reconstructed values may be off, placeholders are made up.
        const std::string state = status ? ValueAsText(*status) : "";
        if (!table || state == "exact" || state == "imported" || state == "own")
            continue;
        // Names outside `tables` are dropped, and a table listed twice in the status table is
        // returned twice.
        for (const char* name : tables) {
            if (ValueAsText(*table) == name)
                names.push_back(name);
        }
    }
    return names;
}

}  // namespace dorvo
