#include "journal/Slip.h"

#include <algorithm>
#include <cstdio>

#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "base/LenientNumber.h"

namespace dorvo {
namespace {

constexpr const char* kTitleApproval = "仕訳の承認";
constexpr const char* kTitleShortage = "警告　仕訳伝票の起票の際に、残高不足が発生しました。";
constexpr const char* kProcessed = "1";

std::string AmountText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return v == static_cast<double>(static_cast<long long>(v)) ? std::string(buf) : std::to_string(v);
}

Notice Refuse(const std::string& text) { return {text, kTitleApproval, NoticeIcon::Exclamation}; }

struct Posting {
    std::string label;
    Side side;
    double amount;
};

// Credit lines first, then debit lines: the order approval posts them in.
std::vector<Posting> Postings(const Slip& slip) {
    std::vector<Posting> out;
    for (const auto& l : slip.lines) {
        if (!l.creditAccount.empty()) out.push_back({l.creditAccount, Side::Credit, l.creditAmount});
    }
    for (const auto& l : slip.lines) {
        if (!l.debitAccount.empty()) out.push_back({l.debitAccount, Side::Debit, l.debitAmount});
    }
    return out;
}

bool SidesAreSound(const Slip& slip) {
    bool debit = false, credit = false;
    for (const auto& l : slip.lines) {
        if ((l.debitAmount != 0 && l.debitAccount.empty()) || (l.creditAmount != 0 && l.creditAccount.empty())) return false;
        debit = debit || !l.debitAccount.empty();
        credit = credit || !l.creditAccount.empty();
    }
    return debit && credit;
}

}  // namespace

Slip SlipOf(const JournalVoucher& voucher) {
    Slip slip;
    bool processed = !voucher.lines.empty();
    for (const auto& row : voucher.lines) {
        if (slip.title.empty()) slip.title = row.データラベル;
        SlipLine l;
        l.debitAccount = row.借方科目;
        l.debitAmount = ParseLenient(row.借方金額);
        l.creditAccount = row.貸方科目;
        l.creditAmount = ParseLenient(row.貸方金額);
        l.memo = row.摘要;
        l.remark = row.備考;
        l.debitOfWhich = ParseLenient(row.借方うち数);
        l.creditOfWhich = ParseLenient(row.貸方うち数);
        const bool debitDone = row.借方科目.empty() || row.借処理フラグ == kProcessed;
        const bool creditDone = row.貸方科目.empty() || row.貸処理フラグ == kProcessed;
        processed = processed && debitDone && creditDone;
        slip.lines.push_back(std::move(l));
    }
    slip.approved = processed;
    return slip;
}

JournalVoucher VoucherOf(const Slip& slip) {
    JournalVoucher v;
    for (const auto& l : slip.lines) {
        JournalLineRow row;
        row.データラベル = slip.title;
        row.借方科目 = l.debitAccount;
        row.借方金額 = l.debitAccount.empty() && l.debitAmount == 0 ? "" : AmountText(l.debitAmount);
        row.貸方科目 = l.creditAccount;
        row.貸方金額 = l.creditAccount.empty() && l.creditAmount == 0 ? "" : AmountText(l.creditAmount);
        row.摘要 = l.memo;
        row.備考 = l.remark;
        row.借方うち数 = l.debitOfWhich == 0 ? "" : AmountText(l.debitOfWhich);
        row.貸方うち数 = l.creditOfWhich == 0 ? "" : AmountText(l.creditOfWhich);
        row.借処理フラグ = slip.approved && !l.debitAccount.empty() ? kProcessed : "";
        row.貸処理フラグ = slip.approved && !l.creditAccount.empty() ? kProcessed : "";
        v.lines.push_back(std::move(row));
    }
    return v;
}

SlipTotals TotalsOf(const Slip& slip) {
    SlipTotals t;
    for (const auto& l : slip.lines) {
        t.debit += l.debitAmount;
        t.credit += l.creditAmount;
    }
    return t;
}

ApprovalCheck CheckApproval(const Slip& slip, const SlipStatements& s, bool compareTotals) {
    ApprovalCheck check;
    if (compareTotals && TotalsOf(slip).Difference() != 0) {
        check.refused = Refuse("貸借が一致していません。");
        return check;
    }
    const auto postings = Postings(slip);
    if (postings.empty()) {
        check.refused = Refuse("科目が設定されていません。");
        return check;
    }
    if (!SidesAreSound(slip)) {
        check.refused = Refuse("勘定科目の貸借設定が不正です。");
        return check;
    }
    損益計算書 income = 損益計算書::LoadIncomeStatement(s.current, s.previous);
    income.PLAcction();
    貸借対照表 balance = 貸借対照表::LoadBalanceSheet(s.balance, s.otherCurrentAssetsBase);
    balance.BsAcction();
    bool stop = false;
    for (const auto& p : postings) {
        const int pl = Class仕訳Func::PL_加算減算Search(p.label, p.side);
        const int bs = Class仕訳Func::BS_加算減算Search(p.label, p.side);
        if (pl == 0 && bs == 0) {
            check.refused = Refuse(std::string(p.side == Side::Credit ? "貸方 " : "借方 ") + p.label + "  科目が不正です。");
            return check;
        }
        double shown = 0;
        if (pl != 0 && income.PLKamokuAdd(p.label, p.amount, pl, shown) == 0 &&
            Class仕訳Func::PL_マイナス仕訳許可判定(p.label) && shown < 0) {
            check.shortages.push_back(p.label + "の残高が不足です。");
        }
        // Cash is judged by its balance once the whole slip is posted (below): the order of the
        // postings (credits first) must not refuse a purchase that a borrowing on the same slip pays.
        if (bs != 0 && balance.BsKamokuAdd(p.label, p.amount, bs, shown) == 0 &&
            Class仕訳Func::BS_マイナス仕訳許可判定(p.label) && shown < 0 && p.label != "現金預金") {
            check.shortages.push_back(p.label + "の残高が不足のため承認できません。");
            stop = true;
        }
    }
    if (s.tax) LinkTaxOnWorkingCopy(income, balance, *s.tax);
    if (balance.nValueSearch("現金預金") < 0) {
        const std::string cash = "現金預金の残高が不足のため承認できません。";
        if (std::find(check.shortages.begin(), check.shortages.end(), cash) == check.shortages.end()) {
            check.shortages.push_back(cash);
        }
        stop = true;
    }
    if (stop) {
        std::string text;
        for (const auto& line : check.shortages) text += (text.empty() ? "" : "\n") + line;
        check.refused = Notice{text, kTitleShortage, NoticeIcon::Exclamation};
    }
    return check;
}

void PostApprovedSlip(Slip& slip, StoredStatements& statements) {
    for (const auto& l : slip.lines) {
        if (!l.creditAccount.empty()) PostSlipLine(statements, l.creditAccount, Side::Credit, l.creditAmount, l.creditOfWhich);
    }
    for (const auto& l : slip.lines) {
        if (!l.debitAccount.empty()) PostSlipLine(statements, l.debitAccount, Side::Debit, l.debitAmount, l.debitOfWhich);
    }
    RecomputeStoredStatements(statements);
    slip.approved = true;
}

Slip ReverseSlip(const Slip& slip) {
    Slip reverse;
    reverse.title = slip.title;
    const auto account = [](const std::string& label) { return label == "完成工事高" ? std::string("完成工事高...") : label; };
    for (const auto& l : slip.lines) {
        SlipLine r = l;
        r.debitAccount = account(l.creditAccount);
        r.debitAmount = l.creditAmount;
        r.debitOfWhich = l.creditOfWhich;
        r.creditAccount = account(l.debitAccount);
        r.creditAmount = l.debitAmount;
        r.creditOfWhich = l.debitOfWhich;
        reverse.lines.push_back(std::move(r));
    }
    return reverse;
}

}  // namespace dorvo
