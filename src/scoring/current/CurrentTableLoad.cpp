/*
 * Turns the current scheme's database tables into a CurrentTableSet and checks it.
 * ReadCurrentTables passes each named table to ReadOne, which picks a row parser by table name. A
 * bad cell or missing table throws, and the error is recorded against that table while the other
 * tables are still read. The structural rules run only when every table read cleanly.
 * OpenCurrentScheme adds a read-only open and gives nothing if any problem was recorded.
 */
#include "scoring/current/CurrentTableLoad.h"

#include <stdexcept>

#include "base/Rounding.h"
#include "storage/DbError.h"
#include "storage/Schema.h"
#include "storage/TableRows.h"

namespace dorvo::current {
namespace {

// Its message is stored in problems as is; ReadCurrentTables catches it as std::exception.
class CellError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A number cell; an empty cell reads as `empty` when one is allowed.
double Number(const RowValues& row, std::size_t index, const char* column, const double* empty = nullptr) {
    // A missing column concerns the whole table, so its message names no row; row numbers in
    // messages are one-based.
    const Value* v = FindValue(row, column);
    const std::string where = "row " + std::to_string(index + 1) + " column " + column;
    if (!v)
        throw CellError(std::string("has no column ") + column);
    if (IsNull(*v)) {
        if (empty)
            return *empty;
        throw CellError(where + " is empty");
    }
    // Integer cells are widened to double; any other type is rejected.
    if (const auto* d = std::get_if<double>(v))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(v))
        return static_cast<double>(*i);
    throw CellError(where + " is not a number");
}

std::string Text(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    if (!v)
        throw CellError(std::string("has no column ") + column);
    return ValueAsText(*v);
}

// Top rows leave their upper bound empty. CheckLadder never compares the first row's max, so this
// 0 is never checked.
constexpr double kOpen = 0;  // an open upper bound (the top row) reads as 0

FormulaTable Formulas(const std::vector<RowValues>& rows) {
    FormulaTable t;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowValues& r = rows[i];
        const double zero = 0;
        // The constant column is read on every row, with an empty cell as 0, but only the top row
        // uses it.
        const double constant = Number(r, i, "定数", &zero);
        Formula f;
        // Only the top row is a constant. Every later row needs a, b and c, and an empty one
        // throws.
        f.isConstant = i == 0;
        if (f.isConstant) {
            f.constant = CInt(constant);
        } else {
            f.a = CInt(Number(r, i, "a"));
            f.b = CInt(Number(r, i, "b"));
            f.c = CInt(Number(r, i, "c"));
        }
        t.formulas.push_back(f);
        // The bracket's points hold the constant on the top row and 0 elsewhere; FormulaTableScore
        // scores from formulas, not from these points.
        t.bounds.push_back({f.isConstant ? constant : 0, Number(r, i, "上限（未満）", &kOpen),
                            Number(r, i, "下限（以上）")});
    }
    return t;
}

std::vector<BracketRow> Points(const std::vector<RowValues>& rows) {
    std::vector<BracketRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.push_back({Number(rows[i], i, "点数"), Number(rows[i], i, "上限（未満）", &kOpen),
                       Number(rows[i], i, "下限（以上）")});
    }
    return out;
}

void ReadIndicators(const std::vector<RowValues>& rows, CurrentTableSet& t) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string symbol = Text(rows[i], "記号");
        // The CONST row sets yConstant and is not an indicator; if there are several, the last one
        // wins.
        if (symbol == "CONST") {
            t.yConstant = Number(rows[i], i, "係数");
            continue;
        }
        t.indicators.push_back({symbol, Text(rows[i], "指標"), Number(rows[i], i, "上限"),
                                Number(rows[i], i, "下限"), Number(rows[i], i, "係数")});
    }
}

// Names that match no branch leave t unchanged. Appending branches rely on t starting empty, which
// ReadCurrentTables provides.
void ReadOne(Database& db, const std::string& name, CurrentTableSet& t) {
    const auto rows = ReadRows(db, name);
    if (name == "現行X1")
        t.X1 = Formulas(rows);
    else if (name == "現行X21")
        t.X21 = Formulas(rows);
    else if (name == "現行X22")
        t.X22 = Formulas(rows);
    else if (name == "現行Z1")
        t.Z1 = Formulas(rows);
    else if (name == "現行Z2")
        t.Z2 = Formulas(rows);
    else if (name == "現行Y指標")
        ReadIndicators(rows, t);
    else if (name == "現行W項目")
        for (std::size_t i = 0; i < rows.size(); ++i)
            t.items[Text(rows[i], "項目")] = Number(rows[i], i, "点数");
    else if (name == "現行W知識CPD")
        t.cpd = Points(rows);
    else if (name == "現行W知識技能")
        t.skill = Points(rows);
    else if (name == "現行W知識総合")
        t.knowledge = Points(rows);
    else if (name == "現行W研究開発")
        t.research = Points(rows);
    else if (name == "現行WWLB")
        for (std::size_t i = 0; i < rows.size(); ++i)
            t.wlb.emplace_back(Text(rows[i], "認定"), Number(rows[i], i, "点数"));
    else if (name == "現行W会計士")
        for (std::size_t i = 0; i < rows.size(); ++i)
            t.accountants.push_back({Number(rows[i], i, "完工高下限（以上）"), Number(rows[i], i, "完工高上限（未満）", &kOpen),
                                     Number(rows[i], i, "数値下限（以上）"), Number(rows[i], i, "数値上限（未満）", &kOpen),
                                     Number(rows[i], i, "点数")});
    else if (name == "現行W建設機械")
        for (std::size_t i = 0; i < rows.size(); ++i)
            t.machinery.push_back({Number(rows[i], i, "点数"), Number(rows[i], i, "台数")});
}

// Rows from the top down: each row's upper bound is the lower bound of the row above, the last
// starts at 0.
void CheckLadder(const char* name, const std::vector<BracketRow>& rows, std::vector<TableProblem>& out) {
    // Too few rows ends the check at once, so no bound errors follow for this table.
    if (rows.size() < 2) {
        out.push_back({name, "needs at least two rows"});
        return;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows with min 1000, 500, 0 and max 0, 1000, 500 pass; a max of 900 under a min of 1000
        // fails. Only the first bad row is reported.
        if (rows[i].max != rows[i - 1].min || rows[i].min >= rows[i].max) {
            out.push_back({name, "row " + std::to_string(i + 1) +
                                     ": its upper bound must be the lower bound of the row above and exceed its own"});
            return;
        }
    }
    if (rows.back().min != 0)
        out.push_back({name, "the last row must start at 0"});
}

void CheckFormulas(const char* name, const FormulaTable& t, std::vector<TableProblem>& out) {
    CheckLadder(name, t.bounds, out);
    for (std::size_t i = 1; i < t.formulas.size(); ++i) {
        // Row 0 is the constant row, so its b is skipped. Each later b is the divisor FormulaScore
        // passes to FloorDiv, which expects it above 0.
        if (t.formulas[i].b <= 0) {
            out.push_back({name, "row " + std::to_string(i + 1) + ": b must be above 0"});
            return;
        }
    }
}

}  // namespace

std::vector<TableProblem> CheckCurrentTables(const CurrentTableSet& t) {
    std::vector<TableProblem> out;
    CheckFormulas("現行X1", t.X1, out);
    CheckFormulas("現行X21", t.X21, out);
    CheckFormulas("現行X22", t.X22, out);
    CheckFormulas("現行Z1", t.Z1, out);
    CheckFormulas("現行Z2", t.Z2, out);
    const char* symbols[] = {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"};
    // Exactly eight indicators in order X1 to X8; the CONST row is not counted because
    // ReadIndicators keeps it apart.
    bool indicatorsOk = t.indicators.size() == 8;
    for (std::size_t i = 0; indicatorsOk && i < 8; ++i)
        indicatorsOk = t.indicators[i].symbol == symbols[i] && t.indicators[i].lower < t.indicators[i].upper;
    if (!indicatorsOk)
        out.push_back({"現行Y指標", "rows X1 to X8 in order, each floor below its cap, then CONST"});
    // Every name in item::kAll must be present; extra items are not rejected.
    for (const char* name : item::kAll) {
        if (!t.items.count(name))
            out.push_back({"現行W項目", std::string("no item ") + name});
    }
    CheckLadder("現行W知識CPD", t.cpd, out);
    CheckLadder("現行W知識技能", t.skill, out);
    CheckLadder("現行W知識総合", t.knowledge, out);
    CheckLadder("現行W研究開発", t.research, out);
    if (t.wlb.empty())
        out.push_back({"現行WWLB", "needs at least one certificate"});
    if (t.accountants.empty())
        out.push_back({"現行W会計士", "needs at least one row"});
    // Machine counts must start at 0 and rise strictly; an empty table fails.
    bool machinesOk = !t.machinery.empty() && t.machinery.front().key == 0;
    for (std::size_t i = 1; machinesOk && i < t.machinery.size(); ++i)
        machinesOk = t.machinery[i].key > t.machinery[i - 1].key;
    if (!machinesOk)
        out.push_back({"現行W建設機械", "machine counts must rise from 0"});
    return out;
}

CurrentTableSet ReadCurrentTables(Database& db, std::vector<TableProblem>& problems) {
    CurrentTableSet t;
    // Counting from here lets problems the caller already had not block the rule check.
    const std::size_t before = problems.size();
    for (const char* name : kCurrentTableNames) {
        try {
            if (!db.HasTable(name))
                throw CellError("the table is missing");
            ReadOne(db, name, t);
        } catch (const std::exception& e) {
            problems.push_back({name, e.what()});
        }
    }
    // Rules run only when every table read, so a half-filled set reports no extra rule failures.
    if (problems.size() == before) {
        for (auto& p : CheckCurrentTables(t))
            problems.push_back(std::move(p));
    }
    // The set is returned even with problems, and callers decide by problems whether to use it.
    return t;
}

std::vector<std::string> ReadCurrentProvisionalTables(Database& db) {
    return ReadProvisionalTables(db, kCurrentTableNames);
}

std::optional<CurrentScheme> OpenCurrentScheme(const std::filesystem::path& referenceDb,
                                               std::vector<TableProblem>& problems) {
    CurrentScheme scheme;
    try {
        // Database errors from opening or reading are caught below; cell errors are already
        // recorded per table inside ReadCurrentTables.
        auto db = Database::Open(referenceDb, OpenMode::ReadOnly);
        scheme.tables = ReadCurrentTables(db, problems);
        scheme.provisional = ReadCurrentProvisionalTables(db);
    } catch (const DbError& e) {
        problems.push_back({"", e.what()});
    }
    // Any entry in problems, including one present before the call, makes the result empty.
    if (!problems.empty())
        return std::nullopt;
    return scheme;
}

}  // namespace dorvo::current
