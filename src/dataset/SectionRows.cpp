/*
 * Maps rows of the company, income statement, balance sheet and social tables to their records and
 * back. Every reader starts from KeyFromValues and every writer from AppendKeyValues, with the
 * per-table rules applied around the generic field lists.
 */
#include "dataset/SectionRows.h"

#include "base/LenientNumber.h"
#include "dataset/CompanyText.h"

namespace dorvo {

DatasetKey KeyFromValues(const RowValues& row) {
    DatasetKey key;
    ReadValues(row, KeyFields(), key);
    return key;
}

void AppendKeyValues(const DatasetKey& key, bool withBiko, RowValues& out) {
    AppendValues(key, KeyFields(), out);
    if (!withBiko)
        out.pop_back();  // 備考 is the last key column
}

CompanyInfoRow CompanyInfoFromValues(const RowValues& row) {
    CompanyInfoRow r;
    r.key = KeyFromValues(row);
    ReadValues(row, CompanyInfoFields(), r);
    const Value* year = FindValue(row, "取得年度A");
    // The stored 許可番号A holds year and number together; SplitPermitA separates them, given the
    // 取得年度A column's text, or "" when the row has none.
    const PermitA permit = SplitPermitA(r.許可番号A, year ? ValueAsText(*year) : "");
    r.取得年度A = permit.year;
    r.許可番号A = permit.number;
    // Application dates are the only number columns that may hold free text in older files.
    for (auto [column, field] :
         {std::pair{"申請年", &r.申請年}, {"申請月", &r.申請月}, {"申請日", &r.申請日}}) {
        const Value* v = FindValue(row, column);
        // Only a text value that does not parse as a plain number is reset; numeric values and
        // readable text keep what ReadValues put in the field.
        if (v && std::holds_alternative<std::string>(*v) && !ParsePlainNumber(std::get<std::string>(*v)))
            *field = 0;
    }
    return r;
}

RowValues CompanyInfoToValues(const CompanyInfoRow& row) {
    RowValues out;
    AppendKeyValues(row.key, true, out);
    CompanyInfoRow stored = row;
    stored.許可番号A = JoinPermitA({row.取得年度A, row.許可番号A});
    AppendValues(stored, CompanyInfoFields(), out);
    return out;
}

double LegacyJournalTax(const Value& biko) {
    const std::string text = IsNull(biko) ? "0" : ValueAsText(biko);
    if (text == "0")
        return 0;
    return ParseLenient(text);
}

IncomeStatementRow IncomeStatementFromValues(const RowValues& row) {
    IncomeStatementRow r;
    r.key = KeyFromValues(row);
    ReadValues(row, IncomeStatementFields(), r);
    const Value* biko = FindValue(row, "備考");
    // The legacy amount is added to whatever 仕訳税 already holds, and 備考 is cleared so the record
    // never carries it.
    r.仕訳税 += LegacyJournalTax(biko ? *biko : Value{});
    r.key.備考.clear();
    return r;
}

RowValues IncomeStatementToValues(const IncomeStatementRow& row) {
    RowValues out;
    DatasetKey key = row.key;
    // Writing 備考 empty keeps the amount from being added to 仕訳税 a second time when the row is read
    // back.
    key.備考.clear();
    AppendKeyValues(key, true, out);
    AppendValues(row, IncomeStatementFields(), out);
    return out;
}

BalanceSheetRow BalanceSheetFromValues(const RowValues& row) {
    BalanceSheetRow r;
    r.key = KeyFromValues(row);
    ReadValues(row, BalanceSheetFields(), r);
    return r;
}

RowValues BalanceSheetToValues(const BalanceSheetRow& row) {
    RowValues out;
    AppendKeyValues(row.key, false, out);
    BalanceSheetRow stored = row;
    // Every saved balance-sheet row is stamped Version 2, whatever the record held.
    stored.Version = 2;
    AppendValues(stored, BalanceSheetFields(), out);
    return out;
}

SocialRow SocialFromValues(const RowValues& row) {
    SocialRow r;
    r.key = KeyFromValues(row);
    ReadValues(row, SocialFields(), r);
    return r;
}

RowValues SocialToValues(const SocialRow& row) {
    RowValues out;
    // Social rows, like balance-sheet rows, are written without the 備考 key column.
    AppendKeyValues(row.key, false, out);
    AppendValues(row, SocialFields(), out);
    return out;
}

}  // namespace dorvo
