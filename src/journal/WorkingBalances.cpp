/*
 * Answers balance questions while a slip is typed by loading a fresh working copy of the income
 * statement or balance sheet from the stored statements for each query. The income-statement rules
 * are asked first, and the balance-sheet rules only when those do not know the label. Both checks
 * combine that balance with SignOf and return the same Short notice.
 */
#include "journal/WorkingBalances.h"

#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "base/LenientNumber.h"

namespace dorvo {
namespace {

Notice Short() {
    return {"指定された科目の残高が不足します。\n再入力して下さい。", "仕訳の残高チェック", NoticeIcon::Exclamation};
}

// The sign a posting on `side` gives the account, by the income-statement rule when it knows the
// label, else by the balance-sheet rule.
int SignOf(std::string_view label, Side side) {
    // A zero from the income-statement rule means it does not know the label.
    const int pl = Class仕訳Func::PL_加算減算Search(label, side);
    return pl != 0 ? pl : Class仕訳Func::BS_加算減算Search(label, side);
}

bool MayNotBeNegative(std::string_view label) {
    return Class仕訳Func::PL_加算減算Search(label, Side::Debit) != 0 ? Class仕訳Func::PL_マイナス仕訳許可判定(label)
                                                                     : Class仕訳Func::BS_マイナス仕訳許可判定(label);
}

}  // namespace

double AccountBalance(const SlipStatements& s, std::string_view label) {
    double shown = 0;
    if (Class仕訳Func::PL_加算減算Search(label, Side::Debit) != 0) {
        損益計算書 income = 損益計算書::LoadIncomeStatement(s.current, s.previous);
        income.PLAcction();
        // A zero return leaves the balance in shown; otherwise the line's text is read leniently.
        if (income.PLKamokuAdd(label, 0, 1, shown) == 0) return shown;
        return ParseLenient(income.nValueSearch(label));
    }
    if (Class仕訳Func::BS_加算減算Search(label, Side::Debit) != 0) {
        貸借対照表 balance = 貸借対照表::LoadBalanceSheet(s.balance, s.otherCurrentAssetsBase);
        balance.BsAcction();
        if (balance.BsKamokuAdd(label, 0, 1, shown) == 0) return shown;
        return balance.nValueSearch(label);
    }
    return 0;
}

std::string IncreaseText(std::string_view label, Side side) {
    const int sign = SignOf(label, side);
    return sign > 0 ? "加算" : sign < 0 ? "減算" : "";
}

std::optional<Notice> CheckTypedAmount(const SlipStatements& s, std::string_view label, Side side, double amount) {
    if (amount == 0 || !MayNotBeNegative(label)) return std::nullopt;
    const int sign = SignOf(label, side);
    // Example: balance 100, sign −1 and amount 150 give −50, so the amount is refused.
    if (sign == 0 || AccountBalance(s, label) + sign * amount >= 0) return std::nullopt;
    return Short();
}

std::optional<Notice> CheckOfWhichAmount(const SlipStatements& s, std::string_view parent, Side side, double ofWhich) {
    const auto item = OfWhichItem(parent);
    if (!item || parent == kCompletedWorksAccount || ofWhich == 0) return std::nullopt;
    const int sign = SignOf(parent, side);
    // A negative of-which part is refused outright; otherwise the parent's sign is applied to the
    // sub-item's balance.
    if (ofWhich < 0 || AccountBalance(s, *item) + sign * ofWhich < 0) return Short();
    return std::nullopt;
}

bool AsksOfWhich(const SlipStatements& s, std::string_view parent, bool ofWhichSetting) {
    // Completed works always asks, before any sub-item lookup.
    if (parent == kCompletedWorksAccount) return true;
    const auto item = OfWhichItem(parent);
    return item && (ofWhichSetting || AccountBalance(s, *item) != 0);
}

}  // namespace dorvo
