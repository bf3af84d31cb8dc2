/*
 * Fills the analytic income statement from a stored row and computes its derived lines. Each
 * LoadIncomeStatement copies the stored lines, sets the two appropriation sets and runs PLAcction,
 * which rebuilds every derived line from the stored ones. After postings, PLAcctionEx recomputes
 * the totals but keeps the analytic lines as they stand. Both share ComputeBelowOrdinaryProfit for
 * the steps from ordinary profit to unappropriated profit, and the work-type methods only pass
 * through to the WorkTypeStore.
 */
#include "accounts/IncomeStatement.h"

namespace dorvo {

損益計算書 損益計算書::LoadIncomeStatement(const IncomeStatementRow& row) {
    損益計算書 s;
    s.LoadStoredLines(row);
    // The plain set comes from the same row, and the F set keeps its zeros.
    s.v_.配当金 = row.配当金;
    s.v_.役員賞与 = row.役員賞与;
    s.v_.利益準備金積立額 = row.利益準備金積立額;
    s.v_.任意積立金積立額 = row.任意積立金積立額;
    s.v_.積立金取崩額 = row.積立金取崩額;
    s.PLAcction();
    return s;
}

損益計算書 損益計算書::LoadIncomeStatement(const IncomeStatementRow& row,
                                           const IncomeStatementRow& previous) {
    損益計算書 s;
    s.LoadStoredLines(row);
    // The previous period's appropriation is what is paid out during this one.
    s.v_.配当金 = previous.配当金;
    s.v_.役員賞与 = previous.役員賞与;
    s.v_.利益準備金積立額 = previous.利益準備金積立額;
    s.v_.任意積立金積立額 = previous.任意積立金積立額;
    s.v_.積立金取崩額 = previous.積立金取崩額;
    // The F set takes this row's own appropriation, which is only paid out in the next period.
    s.v_.配当金F = row.配当金;
    s.v_.役員賞与F = row.役員賞与;
    s.v_.利益準備金積立額F = row.利益準備金積立額;
    s.v_.任意積立金積立額F = row.任意積立金積立額;
    s.v_.積立金取崩額F = row.積立金取崩額;
    s.PLAcction();
    return s;
}

// Copies every stored line except the appropriation sets, which each LoadIncomeStatement fills
// itself. Three row fields land here under different names.
void 損益計算書::LoadStoredLines(const IncomeStatementRow& row) {
    Values& v = v_;
    v.完成工事高 = row.完成工事高;
    v.兼業売上高 = row.兼業売上高;
    v.材料費 = row.材料費;
    v.労務費 = row.労務費;
    v.うち労務外注費 = row.うち労務外注費;
    v.外注費 = row.外注費;
    v.経費 = row.経費;
    v.兼業売上原価 = row.兼業売上原価;
    v.販売費及び一般管理費 = row.販売費及び一般管理費;
    v.受取利息配当金 = row.受取利息配当金;
    v.その他の営業外収益 = row.その他の営業外収益;
    v.支払利息割引料 = row.支払利息割引料;
    v.その他の営業外費用 = row.その他の営業外費用;
    v.特別利益 = row.特別利益;
    v.特別損失 = row.特別損失;
    v.債務免除益 = row.債務免除益;
    v.法人税住民税及び事業税 = row.法人税住民税及び事業税;
    v.法人税等調整額 = row.法人税等調整額;
    v.前期繰越利益 = row.前期繰越利益;
    v.調整額 = row.調整額;
    v.中間配当額 = row.中間配当額;
    v.中間配当に伴う利益準備金 = row.中間配当に伴う利益準備金;
    v.兼業商品仕入高 = row.兼業商品仕入高;
    v.兼業外注加工費 = row.兼業外注加工費;
    v.兼業材料費 = row.兼業材料費;
    v.当期減価償却費 = row.当期減価償却;
    v.受取手形割引高 = row.受取手形割引高;
    v.引当金増減額 = row.引当金増加額;
    v.役員報酬 = row.役員報酬;
    v.役員退職金 = row.役員退職金;
    v.交際費 = row.交際費;
    v.社長借入金等 = row.社長借入金等;
    v.特別償却準備金積立額 = row.特別償却準備金積立額;
    v.特別償却準備金取崩額 = row.特別償却準備金取崩額;
    v.特別償却準備金 = row.特別償却準備金;
    v.助成給付金収入 = row.助成給付金収入;
    v.保険金収入 = row.保険金収入;
    v.仕訳税調整 = row.仕訳税;
}

void 損益計算書::PLAcction() {
    Values& v = v_;
    v.売上高計 = v.完成工事高 + v.兼業売上高;
    // Outflow cost is what leaves the company (materials, subcontracting, goods bought in for
    // the side business); the rest of the cost, selling and administration included, is the
    // internal cost of labour and expenses.
    const double boughtIn = v.兼業商品仕入高 + v.兼業材料費 + v.兼業外注加工費;
    // Example: 兼業売上原価 500 with 300 bought in leaves 200 of internal side-business cost, which is
    // counted with labour and expenses.
    v.兼業売上内部原価 = v.兼業売上原価 - boughtIn;
    v.内部原価労務費 = v.労務費 - v.うち労務外注費;
    v.流出原価 = v.材料費 + v.外注費 + v.うち労務外注費 + boughtIn;
    v.労経費 = v.内部原価労務費 + v.経費 + v.販売費及び一般管理費 + v.兼業売上内部原価;
    v.売上原価計 = v.流出原価 + v.労経費;
    v.売上総利益合計 = v.売上高計 - v.売上原価計;
    // Selling and administration costs are already inside 労経費, so operating profit equals gross
    // profit.
    v.営業利益 = v.売上総利益合計;
    v.経常利益 =
        v.営業利益 + v.受取利息配当金 + v.その他の営業外収益 - v.支払利息割引料 - v.その他の営業外費用;
    ComputeBelowOrdinaryProfit();
    v.配当賞与 = v.配当金 + v.役員賞与;
    v.次期繰越利益 = v.当期未処分利益 - v.配当賞与 - v.利益準備金積立額 - v.任意積立金積立額 + v.積立金取崩額;
    v.受取利息 = v.受取利息配当金;
    v.支払利息 = v.支払利息割引料;
    // A net amount: other non-operating income minus other non-operating expenses, positive when
    // income is larger.
    v.営業外費用 = v.その他の営業外収益 - v.その他の営業外費用;
    // Cash flow adds back what did not leave as cash (deferred tax, depreciation, allowances)
    // and takes off the appropriation paid out in the period.
    v.CashuFlow = v.当期利益 + v.法人税等調整額 + v.当期減価償却費 + v.引当金増減額 - v.配当金 - v.役員賞与;
}

void 損益計算書::PLAcctionEx() {
    Values& v = v_;
    v.売上高計 = v.完成工事高 + v.兼業売上高;
    // 流出原価 and 労経費 are taken as they stand instead of being rebuilt from the cost lines, so
    // postings to those analytic labels survive.
    v.売上原価計 = v.流出原価 + v.労経費;
    v.営業利益 = v.売上高計 - v.売上原価計;
    v.営業外費用 = v.その他の営業外収益 - v.その他の営業外費用;
    // Uses the analytic 受取利息 and 支払利息 instead of the stored interest lines.
    v.経常利益 = v.営業利益 + v.受取利息 + v.営業外費用 - v.支払利息;
    ComputeBelowOrdinaryProfit();
    v.次期繰越利益 = v.当期未処分利益 - v.配当賞与 - v.利益準備金積立額 - v.任意積立金積立額 + v.積立金取崩額;
    // Unlike PLAcction, this subtracts 配当賞与 as it stands, not 配当金 + 役員賞与.
    v.CashuFlow = v.当期利益 + v.法人税等調整額 + v.当期減価償却費 + v.引当金増減額 - v.配当賞与;
}

void 損益計算書::ComputeBelowOrdinaryProfit() {
    Values& v = v_;
    v.特別損益 = v.特別利益 - v.特別損失;
    v.税引前当期利益 = v.経常利益 + v.特別損益;
    v.当期利益 = v.税引前当期利益 - v.法人税住民税及び事業税 - v.法人税等調整額;
    // Example: current profit 1,000, 500 brought forward and a 100 interim dividend give 1,400
    // unappropriated.
    v.当期未処分利益 = v.当期利益 + v.前期繰越利益 - v.調整額 - v.中間配当額 - v.中間配当に伴う利益準備金;
}

void 損益計算書::Set工種別完工高Ini(int index, double amount, std::int16_t grade1, std::int16_t grade2,
                                    std::int16_t grade3) {
    workTypes_.SetInitial(index, amount, grade1, grade2, grade3);
}

double 損益計算書::Get工種別完工高(int index) const {
    return workTypes_.Amount(index);
}

void 損益計算書::Set工種別完工高仕訳(int index, double amount) {
    workTypes_.PostAmount(index, amount);
}

void 損益計算書::Set工種別技術員(int index, int grade, std::int16_t count) {
    workTypes_.SetStaff(index, grade, count);
}

int 損益計算書::Move工種別技術員Tbl(WorkTypeStore::Counts& grade1, WorkTypeStore::Counts& grade2,
                                    WorkTypeStore::Counts& grade3, WorkTypeStore::Counts& presence) const {
    return workTypes_.CopyStaffFromOne(grade1, grade2, grade3, presence);
}

}  // namespace dorvo
