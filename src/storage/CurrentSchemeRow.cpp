/*
 * Maps a CurrentSchemeRow to and from the columns of its database row. For each work type there
 * are three prime-contract completed-works columns and six staff columns, followed by the flat
 * field list. CurrentSchemeColumns, CurrentSchemeFromValues and CurrentSchemeToValues walk the
 * same order (work types, years, staff classes, then fields), so a change to one needs the same
 * change in the others. CarriedCurrentScheme derives the next period's row from this one and the
 * previous balance sheet.
 */
#include "storage/CurrentSchemeRow.h"

namespace dorvo {
namespace {

// The member name is stringized, so each field's column name is exactly its member's identifier.
#define F(m)                             \
    Field<CurrentSchemeRow> {            \
#m, &CurrentSchemeRow::m \
    }

using StaffMember = std::int16_t CurrentWorkTypeInputs::*;
constexpr std::array<std::pair<const char*, StaffMember>, 6> kStaffColumns = {{
    {"一級監理受講者", &CurrentWorkTypeInputs::一級監理受講者},
    {"一級", &CurrentWorkTypeInputs::一級},
    {"補佐", &CurrentWorkTypeInputs::補佐},
    {"基幹", &CurrentWorkTypeInputs::基幹},
    {"二級", &CurrentWorkTypeInputs::二級},
    {"その他", &CurrentWorkTypeInputs::その他},
}};

// Year indexes 0 to 2 are named with suffixes 1 to 3.
std::string PrimeColumn(int workType, int year) {
    return std::string(kWorkTypeNames[static_cast<std::size_t>(workType)]) + "元請" + std::to_string(year + 1);
}

std::string StaffColumn(int workType, const char* cls) {
    return std::string(kWorkTypeNames[static_cast<std::size_t>(workType)]) + cls;
}

}  // namespace

const std::vector<Field<CurrentSchemeRow>>& CurrentSchemeFields() {
    static const std::vector<Field<CurrentSchemeRow>> fields = {
        F(雇用保険未加入), F(健康保険未加入), F(厚生年金保険未加入), F(建設業退職金共済),
        F(退職一時金企業年金), F(法定外労災), F(技術職員数), F(若年技術職員数),
        F(新規若年技術職員数), F(CPD単位合計), F(技能者数), F(技能レベル向上者数),
        F(控除対象者数), F(WLB認定), F(CCUS), F(民事再生会社更生),
        F(防災協定), F(法令遵守), F(監査), F(公認会計士等数),
        F(二級登録経理試験合格者数), F(研究開発費), F(前期研究開発費), F(建設機械台数),
        F(ISO9001), F(ISO14001), F(エコアクション21), F(前々期貸倒引当金),
        F(前々期売掛債権), F(前々期仕入債務), F(前々期棚卸資産), F(前々期未成工事受入金),
    };
    return fields;
}

#undef F

// Completed-works columns are Double and staff columns Int16; the field columns take their types
// from each Field.
std::vector<std::pair<std::string, ColumnType>> CurrentSchemeColumns() {
    std::vector<std::pair<std::string, ColumnType>> cols;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        for (int y = 0; y < 3; ++y)
            cols.emplace_back(PrimeColumn(w, y), ColumnType::Double);
        for (const auto& [name, member] : kStaffColumns)
            cols.emplace_back(StaffColumn(w, name), ColumnType::Int16);
    }
    for (const auto& f : CurrentSchemeFields())
        cols.emplace_back(f.column, f.Type());
    return cols;
}

// The row is compared with a default row given the same key, so any input that differs from its
// default counts as data.
bool HasCurrentSchemeInputs(const CurrentSchemeRow& row) {
    CurrentSchemeRow empty;
    empty.key = row.key;
    return !(row == empty);
}

// The completed works shift down one year: {100, 80, 60} becomes {100, 100, 80}, or {0, 100, 80}
// when completedWorks is false. The oldest year is dropped. The key is always kept. This period's
// research expense becomes the previous period's. The two-periods-back amounts come from
// previousBalance, with receivables as notes plus uncollected works and payables as notes plus
// unpaid works.
CurrentSchemeRow CarriedCurrentScheme(const CurrentSchemeRow& from, const BalanceSheetRow& previousBalance,
                                      bool completedWorks, bool staff, bool items) {
    CurrentSchemeRow out = items ? from : CurrentSchemeRow{};
    out.key = from.key;
    for (std::size_t w = 0; w < out.workTypes.size(); ++w) {
        const CurrentWorkTypeInputs& f = from.workTypes[w];
        CurrentWorkTypeInputs& t = out.workTypes[w];
        t = staff ? f : CurrentWorkTypeInputs{};
        t.元請完成工事高 = {completedWorks ? f.元請完成工事高[0] : 0, f.元請完成工事高[0], f.元請完成工事高[1]};
    }
    out.研究開発費 = 0;
    out.前期研究開発費 = from.研究開発費;
    out.前々期貸倒引当金 = previousBalance.貸倒引当金;
    out.前々期売掛債権 = previousBalance.受取手形 + previousBalance.完成工事未収入金;
    out.前々期仕入債務 = previousBalance.支払手形 + previousBalance.工事未払金;
    out.前々期棚卸資産 = previousBalance.未完工事支出金;
    out.前々期未成工事受入金 = previousBalance.未完工事受入金;
    return out;
}

CurrentSchemeRow CurrentSchemeFromValues(const RowValues& row) {
    CurrentSchemeRow r;
    ReadValues(row, KeyFields(), r.key);
    // One cursor is passed to every lookup, in the same order as the columns are laid out. A
    // column that is not found reads as 0.
    std::size_t from = 0;
    for (int w = 0; w < kWorkTypeCount; ++w) {
        auto& inputs = r.workTypes[static_cast<std::size_t>(w)];
        for (int y = 0; y < 3; ++y) {
            const Value* v = FindValueFrom(row, PrimeColumn(w, y), from);
            inputs.元請完成工事高[static_cast<std::size_t>(y)] = v ? ValueAsDouble(*v) : 0;
        }
        for (const auto& [name, member] : kStaffColumns) {
            const Value* v = FindValueFrom(row, StaffColumn(w, name), from);
            // The stored integer is narrowed to int16.
            inputs.*member = static_cast<std::int16_t>(v ? ValueAsInteger(*v) : 0);
        }
    }
    ReadValues(row, CurrentSchemeFields(), r);
    return r;
}

RowValues CurrentSchemeToValues(const CurrentSchemeRow& row) {
    RowValues out;
    AppendValues(row.key, KeyFields(), out);
    out.pop_back();  // 備考: the table has none
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const auto& inputs = row.workTypes[static_cast<std::size_t>(w)];
        for (int y = 0; y < 3; ++y)
            out.push_back({PrimeColumn(w, y), inputs.元請完成工事高[static_cast<std::size_t>(y)]});
        for (const auto& [name, member] : kStaffColumns)
            out.push_back({StaffColumn(w, name), static_cast<std::int64_t>(inputs.*member)});
    }
    // The flat fields come last, as in CurrentSchemeColumns.
    AppendValues(row, CurrentSchemeFields(), out);
    return out;
}

}  // namespace dorvo
