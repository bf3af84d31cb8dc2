#pragma once
// Which column each record field is stored in. These lists are the one place where the record
// layout meets the data-file columns: the schema registry builds the section tables from them
// and the readers and writers convert rows with them.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "storage/Records.h"
#include "storage/Value.h"

namespace dorvo {

template <class R>
struct Field {
    const char* column;
    std::variant<std::string R::*, std::int16_t R::*, std::int32_t R::*, double R::*> member;

    ColumnType Type() const {
        switch (member.index()) {
            case 0:
                return ColumnType::Text;
            case 1:
                return ColumnType::Int16;
            case 2:
                return ColumnType::Int32;
            default:
                return ColumnType::Double;
        }
    }
};

// Key columns in stored order: ﾀｲﾄﾙ, 事業年度, SeqNo, LockFlag, データコメント, データラベル and,
// in the tables that have it, 備考.
const std::vector<Field<DatasetKey>>& KeyFields();
// Company fields after the key. 取得年度A (read only, Part of the permit rule) and
// 市区町村ｺｰﾄﾞ (never stored) are not in this list.
const std::vector<Field<CompanyInfoRow>>& CompanyInfoFields();
const std::vector<Field<IncomeStatementRow>>& IncomeStatementFields();
const std::vector<Field<BalanceSheetRow>>& BalanceSheetFields();
const std::vector<Field<SocialRow>>& SocialFields();
const std::vector<Field<TaxMainRow>>& TaxMainFields();
const std::vector<Field<JournalLineRow>>& JournalLineFields();

// A row as named values, in column order.
struct NamedValue {
    std::string column;
    Value value;
    bool operator==(const NamedValue&) const = default;
};
using RowValues = std::vector<NamedValue>;

const Value* FindValue(const RowValues& row, const std::string& column);
// The same, searching from position `from` on (and then from the start), which becomes the
// position after the one found: reading the fields of a row in its column order finds each at
// once.
const Value* FindValueFrom(const RowValues& row, const std::string& column, std::size_t& from);

// Appends the fields of `record` to `out`.
template <class R>
void AppendValues(const R& record, const std::vector<Field<R>>& fields, RowValues& out) {
    for (const auto& f : fields) {
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    out.push_back({f.column, record.*member});
                } else if constexpr (std::is_same_v<T, double>) {
                    out.push_back({f.column, record.*member});
                } else {
                    out.push_back({f.column, static_cast<std::int64_t>(record.*member)});
                }
            },
            f.member);
    }
}

// Sets the fields of `record` from `row`: a missing column or Null reads as "" or 0, a text in a
// number field reads leniently.
template <class R>
void ReadValues(const RowValues& row, const std::vector<Field<R>>& fields, R& record) {
    std::size_t from = 0;
    for (const auto& f : fields) {
        const Value* v = FindValueFrom(row, f.column, from);
        const Value empty;
        const Value& value = v ? *v : empty;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    record.*member = ValueAsText(value);
                } else if constexpr (std::is_same_v<T, double>) {
                    record.*member = ValueAsDouble(value);
                } else {
                    record.*member = static_cast<T>(ValueAsInteger(value));
                }
            },
            f.member);
    }
}

}  // namespace dorvo
