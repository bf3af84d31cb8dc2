/*
 * Posts one side of a slip line into the stored statements, using three tables from label to
 * field. PostSlipLine passes the label through the income posting, the balance posting and the
 * of-which posting, in that order. Each takes its sign from its statement's rule, and a sign of 0
 * leaves that statement as it is. A few labels skip the tables: the tax line and unpaid tax go to
 * the link amounts, and some parenthesised labels move two fields at once.
 * RecomputeStoredStatements then rebuilds the totals and carries the previous period's profit into
 * this period and into the balance sheet.
 */
#include "journal/StatementPosting.h"

#include <array>
#include <string>
#include <vector>

#include "accounts/StatementTotals.h"

namespace dorvo {
namespace {

using IS = IncomeStatementRow;
using BS = BalanceSheetRow;
using IsField = double IS::*;
using BsField = double BS::*;

// Which income statement a rule writes: this period's, or the previous one, where the
// appropriation paid out in this period is kept.
enum class Period { Current, Previous };

// An income-statement posting: the lines the label moves (all by the same amount and sign).
struct IncomeRule {
    // Aliases that post the same way, such as 完成工事高... and 完成工事高.
    std::vector<std::string_view> labels;
    Period period;
    // Every field listed moves by the same signed amount. A sub-item's rule also lists its parent
    // line, so the parent's total keeps up.
    std::vector<IsField> fields;
};

// Built once on first use. Plain 株主配当金 and its siblings post to the previous period, while their
// （利益処分） forms post to the current one. For example, （債務免除益） with sign +1 and amount 100 adds 100
// to both 特別利益 and 債務免除益.
const std::vector<IncomeRule>& IncomeRules() {
    static const std::vector<IncomeRule> rules = {
        {{"完成工事高...", "完成工事高"}, Period::Current, {&IS::完成工事高}},
        {{"兼業売上高"}, Period::Current, {&IS::兼業売上高}},
        {{"材料費"}, Period::Current, {&IS::材料費}},
        {{"労務費..."}, Period::Current, {&IS::労務費}},
        {{"外注費"}, Period::Current, {&IS::外注費}},
        {{"経費"}, Period::Current, {&IS::経費}},
        {{"兼業売上原価"}, Period::Current, {&IS::兼業売上原価}},
        {{"販売費及び一般管理費"}, Period::Current, {&IS::販売費及び一般管理費}},
        {{"受取利息配当金"}, Period::Current, {&IS::受取利息配当金}},
        {{"その他営業外収益"}, Period::Current, {&IS::その他の営業外収益}},
        {{"支払利息割引料"}, Period::Current, {&IS::支払利息割引料}},
        {{"その他営業外費用"}, Period::Current, {&IS::その他の営業外費用}},
        {{"特別利益"}, Period::Current, {&IS::特別利益}},
        {{"特別損失"}, Period::Current, {&IS::特別損失}},
        {{"（債務免除益）"}, Period::Current, {&IS::特別利益, &IS::債務免除益}},
        {{"法人税等調整額"}, Period::Current, {&IS::法人税等調整額}},
        {{"調整額"}, Period::Current, {&IS::調整額}},
        {{"株主配当金"}, Period::Previous, {&IS::配当金}},
        {{"役員賞与"}, Period::Previous, {&IS::役員賞与}},
        {{"利益準備金積立額"}, Period::Previous, {&IS::利益準備金積立額}},
        {{"任意積立金積立額"}, Period::Previous, {&IS::任意積立金積立額}},
        {{"積立金取崩額"}, Period::Previous, {&IS::積立金取崩額}},
        {{"株主配当金（利益処分）"}, Period::Current, {&IS::配当金}},
        {{"役員賞与（利益処分）"}, Period::Current, {&IS::役員賞与}},
        {{"利益準備金積立額（利益処分）"}, Period::Current, {&IS::利益準備金積立額}},
        {{"任意積立金積立額（利益処分）"}, Period::Current, {&IS::任意積立金積立額}},
        {{"積立金取崩額（利益処分）"}, Period::Current, {&IS::積立金取崩額}},
        {{"（特別償却準備金積立額（利益処分））"}, Period::Current, {&IS::特別償却準備金積立額, &IS::任意積立金積立額}},
        {{"（特別償却準備金取崩額（利益処分））"}, Period::Current, {&IS::特別償却準備金取崩額, &IS::積立金取崩額}},
        {{"兼業商品仕入高", "（兼業商品仕入高）"}, Period::Current, {&IS::兼業商品仕入高, &IS::兼業売上原価}},
        {{"兼業材料費", "（兼業材料費）"}, Period::Current, {&IS::兼業材料費, &IS::兼業売上原価}},
        {{"兼業外注加工費", "（兼業外注加工費）"}, Period::Current, {&IS::兼業外注加工費, &IS::兼業売上原価}},
        {{"当期減価償却実施額", "（当期減価償却実施額）"}, Period::Current, {&IS::当期減価償却, &IS::販売費及び一般管理費}},
        {{"交際費", "（交際費）"}, Period::Current, {&IS::交際費, &IS::販売費及び一般管理費}},
        {{"（役員報酬）"}, Period::Current, {&IS::役員報酬, &IS::販売費及び一般管理費}},
        {{"（役員退職金）"}, Period::Current, {&IS::役員退職金, &IS::販売費及び一般管理費}},
        {{"引当金増減額"}, Period::Current, {&IS::引当金増加額}},
        {{"（社長借入金等）"}, Period::Current, {&IS::社長借入金等}},
        {{"特別償却準備金積立額"}, Period::Current, {&IS::特別償却準備金積立額}},
        {{"特別償却準備金取崩額"}, Period::Current, {&IS::特別償却準備金取崩額}},
        {{"[特別償却準備金]", "（特別償却準備金）"}, Period::Current, {&IS::特別償却準備金}},
        {{"（助成・給付金収入）"}, Period::Current, {&IS::助成給付金収入, &IS::その他の営業外収益}},
        {{"（保険金収入）"}, Period::Current, {&IS::保険金収入, &IS::その他の営業外収益}},
    };
    return rules;
}

// The of-which note a parent account's sub-item amount moves, in the income statement.
const std::vector<std::pair<std::string_view, IsField>>& IncomeOfWhich() {
    // Maps a parent label to the income-statement note its sub-item part moves. 受取手形... and 任意積立金
    // are balance-sheet labels, so their sign comes from the balance-sheet rule in PostOfWhich.
    static const std::vector<std::pair<std::string_view, IsField>> notes = {
        {"労務費...", &IS::うち労務外注費},
        {"受取手形...", &IS::受取手形割引高},
        {"長期借入金", &IS::社長借入金等},
        {"販売費及び一般管理費", &IS::役員報酬},
        {"特別利益", &IS::債務免除益},
        {"任意積立金", &IS::特別償却準備金},
        {"任意積立金積立額", &IS::特別償却準備金積立額},
        {"積立金取崩額", &IS::特別償却準備金取崩額},
    };
    return notes;
}

const std::vector<std::pair<std::string_view, BsField>>& BalanceLines() {
    static const std::vector<std::pair<std::string_view, BsField>> lines = {
        {"現金預金", &BS::現貯金}, {"受取手形...", &BS::受取手形}, {"完成工事未収入金", &BS::完成工事未収入金},
        {"売掛金", &BS::売掛金}, {"有価証券", &BS::有価証券}, {"未成工事支出金", &BS::未完工事支出金},
        {"短期貸付金", &BS::短期貸付金}, {"繰延税金資産", &BS::繰延税金資産}, {"その他流動資産", &BS::その他流動資産},
        {"貸倒引当金", &BS::貸倒引当金}, {"有形固定資産", &BS::有形固定資産}, {"無形固定資産", &BS::無形固定資産},
        {"投資有価証券", &BS::投資有価証券}, {"長期貸付金", &BS::長期貸付金}, {"保険積立金", &BS::保険積立金},
        {"長期繰延税金資産", &BS::長期繰延税金資産}, {"その他固定資産", &BS::その他固定資産},
        {"貸倒引当金(固定資産)", &BS::引当金固定資産}, {"繰延資産合計", &BS::繰延資産合計}, {"支払手形", &BS::支払手形},
        {"工事未払金", &BS::工事未払金}, {"買掛金", &BS::買掛金}, {"短期借入金", &BS::短期借入金}, {"未払金", &BS::未払金},
        {"繰延税金負債", &BS::繰延税金負債}, {"未成工事受入金", &BS::未完工事受入金}, {"引当金（流動負債）", &BS::引当金1},
        {"その他流動負債", &BS::その他流動負債}, {"長期借入金", &BS::長期借入金}, {"社債", &BS::社債},
        {"長期繰延税金負債", &BS::長期繰延税金負債}, {"引当金(固定負債)", &BS::引当金2},
        {"その他固定負債", &BS::その他固定負債}, {"資本金", &BS::資本金}, {"資本準備金", &BS::資本準備金},
        {"その他資本剰余金", &BS::その他資本剰余金}, {"利益準備金", &BS::利益準備金}, {"任意積立金", &BS::任意積立金},
        {"評価差額金", &BS::そのた差額}, {"自己株式", &BS::自己株式},
    };
    return lines;
}

void PostIncome(StoredStatements& s, std::string_view label, Side side, double amount, bool fromNavigation) {
    // For example, a debit of 300 adds 300 to journalTax and a credit subtracts 300. With
    // fromNavigation, a debit also subtracts.
    if (label == "法人税､住民税及び事業税") {
        // The tax line itself follows the tax linkage; the journal tax keeps what was posted.
        s.link.journalTax += fromNavigation || side == Side::Credit ? -amount : amount;
        return;
    }
    const int sign = Class仕訳Func::PL_加算減算Search(label, side);
    if (sign == 0) return;
    for (const auto& rule : IncomeRules()) {
        // The rule loop does not stop at a match, so every rule naming the label is applied.
        for (const auto l : rule.labels) {
            if (l != label) continue;
            IncomeStatementRow& row = rule.period == Period::Previous ? s.previous : s.current;
            for (const IsField f : rule.fields) row.*f += sign * amount;
            // Debt forgiveness is also tracked in the link amounts, next to the income-statement
            // lines.
            if (label == "（債務免除益）") s.link.debtForgiveness += sign * amount;
        }
    }
}

// The sub-item's part moves its note by the sign of the parent's own rule, whichever statement
// the parent belongs to.
void PostOfWhich(StoredStatements& s, std::string_view label, Side side, double ofWhich) {
    if (ofWhich == 0) return;
    int sign = Class仕訳Func::PL_加算減算Search(label, side);
    // If the label has no income-statement rule for this side, the part takes the sign of its
    // balance-sheet parent.
    if (sign == 0) sign = Class仕訳Func::BS_加算減算Search(label, side);
    for (const auto& [parent, note] : IncomeOfWhich()) {
        if (parent != label) continue;
        // Notes are always in the current period's statement, whatever period the parent's own
        // rule posts to.
        s.current.*note += sign * ofWhich;
        if (note == &IS::債務免除益) s.link.debtForgiveness += sign * ofWhich;
    }
}

void PostBalance(StoredStatements& s, std::string_view label, Side side, double amount, double ofWhich) {
    if (label == "未払法人税等") {
        // Unpaid tax goes to the link amount, not to a balance-sheet line, and no zero-sign test
        // applies.
        s.link.journalUnpaidTax += Class仕訳Func::BS_加算減算Search(label, side) * amount;
        return;
    }
    // These two move balance-sheet lines in the direction of the income-statement rule.
    if (label == "（社長借入金等）" || label == "（特別償却準備金）") {
        const int sign = Class仕訳Func::PL_加算減算Search(label, side);
        (label == "（社長借入金等）" ? s.balance.長期借入金 : s.balance.任意積立金) += sign * amount;
        return;
    }
    const int sign = Class仕訳Func::BS_加算減算Search(label, side);
    if (sign == 0) return;
    // Land is part of tangible fixed assets, so both lines move together.
    if (label == "（うち土地）") {
        s.balance.土地 += sign * amount;
        s.balance.有形固定資産 += sign * amount;
        return;
    }
    for (const auto& [l, field] : BalanceLines()) {
        if (l != label) continue;
        s.balance.*field += sign * amount;
        // The link's current-asset base follows every posting to その他流動資産.
        if (label == "その他流動資産") s.link.currentAssetBase += sign * amount;
        // An of-which part on 有形固定資産 is the land within it, so it also moves 土地.
        if (label == "有形固定資産") s.balance.土地 += sign * ofWhich;
    }
}

}  // namespace

// One label can move more than one statement. For example, （社長借入金等） moves the income statement's
// 社長借入金等 and the balance sheet's 長期借入金.
void PostSlipLine(StoredStatements& s, std::string_view label, Side side, double amount, double ofWhich,
                  bool fromNavigation) {
    PostIncome(s, label, side, amount, fromNavigation);
    PostBalance(s, label, side, amount, ofWhich);
    PostOfWhich(s, label, side, ofWhich);
}

void RecomputeStoredStatements(StoredStatements& s) {
    // The previous period's totals come first, so its 次期繰越利益 is final before it is carried into
    // this period.
    ApplyStatutoryTotals(s.previous);
    CarryProfitForward(s.previous, s.current);
    TakeUnappropriatedProfit(s.current, s.balance);
}

}  // namespace dorvo
