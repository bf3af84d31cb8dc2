/*
 * Recomputes the Total lines of both statements from their typed lines. Rows run from index 0, the
 * latest period, towards older periods at the end. ApplyIncomeCascade totals the oldest row first,
 * and each newer row then takes the older row's 次期繰越利益 as its 前期繰越利益 before being totalled.
 * ApplySheetTotals runs that cascade and then totals each balance sheet on its own.
 */
#include "accounts/StatementTotals.h"

namespace dorvo {

void ApplyStatutoryTotals(IncomeStatementRow& r) {
    r.売上高計 = r.完成工事高 + r.兼業売上高;
    // Labour subcontracting is already inside labour cost.
    r.売上原価計 = r.材料費 + r.労務費 + r.外注費 + r.経費 + r.兼業売上原価;
    r.売上総利益合計 = r.売上高計 - r.売上原価計;
    r.営業利益 = r.売上総利益合計 - r.販売費及び一般管理費;
    r.経常利益 =
        r.営業利益 + r.受取利息配当金 + r.その他の営業外収益 - r.支払利息割引料 - r.その他の営業外費用;
    r.税引前当期利益 = r.経常利益 + r.特別利益 - r.特別損失;
    r.当期利益 = r.税引前当期利益 - r.法人税住民税及び事業税 - r.法人税等調整額;
    r.当期未処分利益 = r.当期利益 + r.前期繰越利益 - r.調整額 - r.中間配当額 - r.中間配当に伴う利益準備金;
    r.次期繰越利益 =
        r.当期未処分利益 - r.配当金 - r.役員賞与 - r.利益準備金積立額 - r.任意積立金積立額 + r.積立金取崩額;
}

void ApplyStatutoryTotals(BalanceSheetRow& r) {
    // The allowance rows are entered as zero or negative and are simply added.
    r.流動資産合計 = r.現貯金 + r.受取手形 + r.完成工事未収入金 + r.売掛金 + r.有価証券 + r.未完工事支出金 +
                     r.短期貸付金 + r.繰延税金資産 + r.その他流動資産 + r.貸倒引当金;
    r.固定資産合計 = r.有形固定資産 + r.無形固定資産 + r.投資有価証券 + r.長期貸付金 + r.保険積立金 +
                     r.長期繰延税金資産 + r.その他固定資産 + r.引当金固定資産;
    r.資産合計 = r.流動資産合計 + r.固定資産合計 + r.繰延資産合計;
    r.流動負債合計 = r.支払手形 + r.工事未払金 + r.買掛金 + r.短期借入金 + r.未払金 + r.未払法人税等 +
                     r.繰延税金負債 + r.未完工事受入金 + r.引当金1 + r.その他流動負債;
    r.固定負債合計 = r.長期借入金 + r.社債 + r.長期繰延税金負債 + r.引当金2 + r.その他固定負債;
    r.負債合計 = r.流動負債合計 + r.固定負債合計;
    r.資本合計 = r.資本金 + r.資本準備金 + r.その他資本剰余金 + r.利益準備金 + r.任意積立金 +
                 r.当期末処分利益 + r.そのた差額 + r.自己株式;
    r.負債資本合計 = r.負債合計 + r.資本合計;
}

void CarryProfitForward(const IncomeStatementRow& previous, IncomeStatementRow& current) {
    current.前期繰越利益 = previous.次期繰越利益;
    ApplyStatutoryTotals(current);
}

void ApplyIncomeCascade(std::vector<IncomeStatementRow>& rows) {
    // Besides skipping work, this guard keeps rows.size() - 1 from wrapping around on an empty
    // vector.
    if (rows.empty()) return;
    ApplyStatutoryTotals(rows.back());
    // Example with three rows: row 2 is totalled, then its 次期繰越利益 goes into row 1, which is
    // totalled, and row 1's result goes into row 0. The oldest row keeps its typed 前期繰越利益.
    for (std::size_t k = rows.size() - 1; k > 0; --k) CarryProfitForward(rows[k], rows[k - 1]);
}

void TakeUnappropriatedProfit(const IncomeStatementRow& income, BalanceSheetRow& balance) {
    balance.当期末処分利益 = income.当期未処分利益;
    ApplyStatutoryTotals(balance);
}

void ApplySheetTotals(std::vector<IncomeStatementRow>& incomes, std::vector<BalanceSheetRow>& balances) {
    ApplyIncomeCascade(incomes);
    for (auto& b : balances) ApplyStatutoryTotals(b);
}

}  // namespace dorvo
