// Posting journal amounts to the working balance sheet by account label.
#include "accounts/AccountLabels.h"
#include "accounts/BalanceSheet.h"

#include <cmath>

#include "base/Tolerance.h"

namespace dorvo {

struct 貸借対照表::PostingRule {
    enum class Kind {
        Add,                      // the member moves by the posting
        AddWithJournalChange,     // the analytic aggregate and its journal change move together
        JournalTaxPayable,        // kept apart from the line, which is shown unchanged
        JournalOtherLiabilities,  // kept apart from the base, shown with it
        JournalOtherLiabilitiesAggregate,
        SpreadLongTermDebt,
    };
    std::string_view label;
    Kind kind;
    double Values::*member = nullptr;
};

const 貸借対照表::NamedMember* 貸借対照表::FindSameNameAccount(std::string_view label) {
    using V = Values;
    namespace L = labels;
    // Lines whose label names the member of the same name.
    static const NamedMember kAccounts[] = {
        {L::完成工事未収入金, &V::完成工事未収入金},
        {L::売掛金, &V::売掛金},
        {L::有価証券, &V::有価証券},
        {L::未成工事支出金, &V::未成工事支出金},
        {L::短期貸付金, &V::短期貸付金},
        {L::その他流動資産, &V::その他流動資産},
        {L::貸倒引当金, &V::貸倒引当金},
        {L::有形固定資産, &V::有形固定資産},
        {L::無形固定資産, &V::無形固定資産},
        {L::投資有価証券, &V::投資有価証券},
        {L::長期貸付金, &V::長期貸付金},
        {L::保険積立金, &V::保険積立金},
        {L::その他固定資産, &V::その他固定資産},
        {L::支払手形, &V::支払手形},
        {L::工事未払金, &V::工事未払金},
        {L::買掛金, &V::買掛金},
        {L::未払金, &V::未払金},
        {L::未成工事受入金, &V::未成工事受入金},
        {L::長期借入金, &V::長期借入金},
        {L::社債, &V::社債},
        {L::その他固定負債, &V::その他固定負債},
        {L::資本金, &V::資本金},
        {L::資本準備金, &V::資本準備金},
        {L::利益準備金, &V::利益準備金},
        {L::任意積立金, &V::任意積立金},
        {L::評価差額金, &V::評価差額金},
        {L::自己株式, &V::自己株式},
        {L::繰延税金資産, &V::繰延税金資産},
        {L::長期繰延税金資産, &V::長期繰延税金資産},
        {L::繰延税金負債, &V::繰延税金負債},
        {L::長期繰延税金負債, &V::長期繰延税金負債},
        {L::その他資本剰余金, &V::その他資本剰余金},
    };
    for (const auto& a : kAccounts) {
        if (a.label == label)
            return &a;
    }
    return nullptr;
}

const 貸借対照表::PostingRule* 貸借対照表::FindPostingRule(std::string_view label) {
    using K = PostingRule::Kind;
    using V = Values;
    namespace L = labels;
    static const PostingRule kRules[] = {
        {L::現金預金, K::Add, &V::現預金},
        {L::受取手形_内訳, K::Add, &V::受取手形},
        {L::受取勘定, K::Add, &V::受取勘定},
        {L::その他流動資産_集計, K::AddWithJournalChange, &V::kその他流動資産},
        {L::うち土地_注記, K::Add, &V::土地},
        {L::貸倒引当金_固定資産, K::Add, &V::固産引当金},
        {L::固定資産, K::Add, &V::固定資産},
        {L::繰延資産合計, K::Add, &V::繰延資産合計},
        {L::繰延資産, K::Add, &V::繰延資産合計},
        {L::支払勘定, K::Add, &V::支払勘定},
        {L::短期借入金, K::Add, &V::短期借入金},
        {L::短期借入金_集計, K::Add, &V::短期借入金},
        {L::長期借入金_集計, K::SpreadLongTermDebt},
        {L::引当金_流動負債, K::Add, &V::引当金1},
        {L::未払法人税等, K::JournalTaxPayable},
        {L::その他流動負債, K::JournalOtherLiabilities},
        {L::その他流動負債_集計, K::JournalOtherLiabilitiesAggregate},
        {L::引当金_固定負債, K::Add, &V::引当金2},
        {L::固定負債, K::Add, &V::固定負債M},
        {L::増減資, K::Add, &V::増減資},
    };
    for (const auto& rule : kRules) {
        if (rule.label == label)
            return &rule;
    }
    return nullptr;
}

int 貸借対照表::BsKamokuAdd(std::string_view label, double amount, int sign, double& balance) {
    const double change = sign * amount;
    if (const NamedMember* account = FindSameNameAccount(label)) {
        v_.*account->member += change;
        balance = v_.*account->member;
        return 0;
    }
    const PostingRule* rule = FindPostingRule(label);
    if (rule == nullptr)
        return -1;
    using K = PostingRule::Kind;
    switch (rule->kind) {
        case K::Add:
            v_.*rule->member += change;
            balance = v_.*rule->member;
            break;
        case K::AddWithJournalChange:
            v_.kその他流動資産 += change;
            v_.k流動資産仕訳 += change;
            balance = v_.kその他流動資産;
            break;
        case K::JournalTaxPayable:
            // The tax payable itself is set by the tax linkage; the posting reaches it from there.
            v_.仕訳未払法人税 += change;
            balance = v_.未払法人税等;
            break;
        case K::JournalOtherLiabilities:
            v_.仕訳その他流動負債 += change;
            balance = pその他流動負債();
            break;
        case K::JournalOtherLiabilitiesAggregate:
            v_.仕訳その他流動負債 += change;
            balance = OtherCurrentLiabilitiesWithJournal();
            break;
        case K::SpreadLongTermDebt:
            SpreadLongTermDebt(change);
            balance = v_.長期借入金M;
            break;
    }
    return 0;
}

void 貸借対照表::SpreadLongTermDebt(double change) {
    // Long-term debt as one interest-bearing item: a change is shared between borrowings and
    // bonds in proportion to what each holds. With nothing to share by (both 0, or two parts
    // that cancel, also when earlier shares left them a rounding error apart) each takes half.
    const double held = v_.長期借入金 + v_.社債;
    v_.長期借入金M += change;
    if (std::fabs(held) < kTolerance) {
        v_.長期借入金 += change * 0.5;
        v_.社債 += change * 0.5;
        return;
    }
    const double loanShare = v_.長期借入金 / held;
    const double bondShare = v_.社債 / held;
    v_.長期借入金 += change * loanShare;
    v_.社債 += change * bondShare;
}

}  // namespace dorvo
