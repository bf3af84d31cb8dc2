/*
 * Reads and writes a stored tax plan and its checklist amounts. ReadKeyed fetches one row by ﾀｲﾄﾙ
 * and SeqNo, and the schema's column order turns item and checklist positions into column names
 * through ColumnAt. kItemTables pairs each of the four item tables with the TaxPlan member it
 * fills, so reading and writing walk the same tables in the same order. A plan is written main row
 * first, and a locked main row stops the item lists from being written. Checklist reads and writes
 * swallow DbError.
 */
#include "dataset/TaxPlanRows.h"

#include "dataset/SectionRows.h"
#include "storage/DbError.h"
#include "storage/RowWriter.h"
#include "storage/Schema.h"

namespace dorvo {
namespace {

// Takes the first row by rowid whose ﾀｲﾄﾙ and SeqNo match, bound as ?1 and ?2. It returns the row
// as name/value pairs in the order the table returns its columns, or nothing when no row matches.
std::optional<RowValues> ReadKeyed(Database& db, const std::string& table, const std::string& title,
                                   int seqNo) {
    auto st = db.Prepare("SELECT * FROM " + QuoteIdent(table) +
                         " WHERE \"ﾀｲﾄﾙ\" = ?1 AND \"SeqNo\" = ?2 ORDER BY rowid LIMIT 1");
    st.Bind(1, title).Bind(2, std::int64_t{seqNo});
    if (!st.Step())
        return std::nullopt;
    RowValues row;
    for (int c = 0; c < st.ColumnCount(); ++c)
        row.push_back({st.ColumnName(c), st.Column(c)});
    return row;
}

// The table must have a schema definition, because the result is dereferenced. A position past the
// last column throws std::out_of_range from at().
const std::string& ColumnAt(const std::string& table, int position) {
    return FindTableDef(table)->columns.at(static_cast<std::size_t>(position)).name;
}

// Item i (1 to kTaxItemCount) goes to items[i - 1]. Its label and amount columns are found by
// schema position. A column missing from the row reads as empty text or 0.
TaxItemListRow ItemsFromValues(const std::string& table, const RowValues& row) {
    TaxItemListRow list;
    list.key = KeyFromValues(row);
    for (int i = 1; i <= kTaxItemCount; ++i) {
        const Value* label = FindValue(row, ColumnAt(table, TaxItemLabelPosition(i)));
        const Value* amount = FindValue(row, ColumnAt(table, TaxItemAmountPosition(i)));
        auto& item = list.items[static_cast<std::size_t>(i - 1)];
        item.label = label ? ValueAsText(*label) : "";
        item.amount = amount ? ValueAsDouble(*amount) : 0;
    }
    return list;
}

// The inverse of ItemsFromValues: the key columns come first, then each item's label and amount,
// both named by schema position.
RowValues ItemsToValues(const std::string& table, const TaxItemListRow& list) {
    RowValues out;
    AppendKeyValues(list.key, true, out);
    for (int i = 1; i <= kTaxItemCount; ++i) {
        const auto& item = list.items[static_cast<std::size_t>(i - 1)];
        out.push_back({ColumnAt(table, TaxItemLabelPosition(i)), item.label});
        out.push_back({ColumnAt(table, TaxItemAmountPosition(i)), item.amount});
    }
    return out;
}

// A member pointer, so one loop serves all four lists for both reading and writing.
struct ItemTable {
    const char* name;
    TaxItemListRow TaxPlan::*list;
};

constexpr ItemTable kItemTables[] = {
    {"税務2_加算項目", &TaxPlan::additions},
    {"税務2_減算項目", &TaxPlan::deductions},
    {"税務2_特控除法人税", &TaxPlan::corporateCredits},
    {"税務2_特控除住民税", &TaxPlan::residentCredits},
};

constexpr const char* kChecklistTable = "税務2_勘どころ";

}  // namespace

// Without a main row there is no plan, even when item rows exist. An item table with no matching
// row leaves its list empty but gives it the main row's key, so all five parts carry the same key.
std::optional<TaxPlan> ReadTaxPlan(Database& db, const std::string& title, int seqNo) {
    const auto main = ReadKeyed(db, "税務2_MAIN", title, seqNo);
    if (!main)
        return std::nullopt;
    TaxPlan plan;
    plan.main.key = KeyFromValues(*main);
    ReadValues(*main, TaxMainFields(), plan.main);
    for (const auto& t : kItemTables) {
        auto& list = plan.*(t.list);
        if (const auto row = ReadKeyed(db, t.name, title, seqNo)) {
            list = ItemsFromValues(t.name, *row);
        } else {
            list.key = plan.main.key;
        }
    }
    return plan;
}

// Any DbError, such as a file that lacks the checklist table, yields nothing. Amount i reads from
// the column at TaxChecklistPosition(i), and a missing column reads 0.
std::optional<TaxChecklistRow> ReadTaxChecklist(Database& db, const std::string& title, int seqNo) {
    try {
        const auto row = ReadKeyed(db, kChecklistTable, title, seqNo);
        if (!row)
            return std::nullopt;
        TaxChecklistRow r;
        r.key = KeyFromValues(*row);
        for (int i = 1; i <= kTaxChecklistCount; ++i) {
            const Value* v = FindValue(*row, ColumnAt(kChecklistTable, TaxChecklistPosition(i)));
            r.amounts[static_cast<std::size_t>(i - 1)] = v ? ValueAsDouble(*v) : 0;
        }
        return r;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Only a Locked outcome of the main write is checked. When it is Locked, the function returns
// before any item list is written. The outcomes of the four item writes are not looked at.
void WriteTaxPlan(Database& db, const TaxPlan& plan) {
    RowValues main;
    AppendKeyValues(plan.main.key, true, main);
    AppendValues(plan.main, TaxMainFields(), main);
    if (WriteRow(db, *FindTableDef("税務2_MAIN"), WriteMode::Update, main) == WriteOutcome::Locked)
        return;
    for (const auto& t : kItemTables) {
        WriteRow(db, *FindTableDef(t.name), WriteMode::Update, ItemsToValues(t.name, plan.*(t.list)));
    }
}

// The key columns come first, then one amount per checklist position, mirroring ReadTaxChecklist.
void WriteTaxChecklist(Database& db, const TaxChecklistRow& row) {
    try {
        RowValues out;
        AppendKeyValues(row.key, true, out);
        for (int i = 1; i <= kTaxChecklistCount; ++i) {
            out.push_back({ColumnAt(kChecklistTable, TaxChecklistPosition(i)),
                           row.amounts[static_cast<std::size_t>(i - 1)]});
        }
        WriteRow(db, *FindTableDef(kChecklistTable), WriteMode::Update, out);
    } catch (const DbError&) {
        // The checklist is an aid; a file without its table keeps the amounts in memory only.
    }
}

// All five keys get the same title, the fiscal year cast to int16, the SeqNo and LockFlag 0.
void KeyTaxPlan(TaxPlan& plan, const std::string& title, int fiscalYear, int seqNo) {
    for (DatasetKey* key : {&plan.main.key, &plan.additions.key, &plan.deductions.key,
                            &plan.corporateCredits.key, &plan.residentCredits.key}) {
        key->ﾀｲﾄﾙ = title;
        key->事業年度 = static_cast<std::int16_t>(fiscalYear);
        key->SeqNo = seqNo;
        key->LockFlag = 0;
    }
}

}  // namespace dorvo
