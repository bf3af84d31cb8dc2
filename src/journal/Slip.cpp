/*
 * Converts journal vouchers to slips and back, checks a slip before it is stored and before
 * approval, posts an approved slip into stored statements, and builds reversal slips. The approval
 * check and posting both handle credit sides before debit sides, and the check replays the
 * postings on working copies of the income statement and balance sheet to find shortages. Slips
 * are numbered by their position among slips that name an account. A reversal writes that number
 * into its title and into each line's remark, which is how IsReversed finds it later.
 */
#include "journal/Slip.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "base/LenientNumber.h"

namespace dorvo {
namespace {

constexpr const char* kTitleApproval = "仕訳の承認";
constexpr const char* kTitleReverse = "逆仕訳";
constexpr const char* kTitleShortage = "警告　仕訳伝票の起票の際に、残高不足が発生しました。";
constexpr const char* kProcessed = "1";

std::string AmountText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    // Whole values print without decimals (1500 → "1500"); others use std::to_string, so 12.5 →
    // "12.500000".
    return v == static_cast<double>(static_cast<long long>(v)) ? std::string(buf) : std::to_string(v);
}

Notice Refuse(const std::string& text) {
    return {text, kTitleApproval, NoticeIcon::Exclamation};
}

struct Posting {
    std::string label;
    Side side;
    double amount;
};

// Credit lines first, then debit lines: the order approval posts them in.
std::vector<Posting> Postings(const Slip& slip) {
    std::vector<Posting> out;
    for (const auto& l : slip.lines) {
        if (!l.creditAccount.empty())
            out.push_back({l.creditAccount, Side::Credit, l.creditAmount});
    }
    for (const auto& l : slip.lines) {
        if (!l.debitAccount.empty())
            out.push_back({l.debitAccount, Side::Debit, l.debitAmount});
    }
    return out;
}

bool HasAmount(const Slip& slip) {
    return std::any_of(slip.lines.begin(), slip.lines.end(),
                       [](const SlipLine& l) { return l.debitAmount != 0 || l.creditAmount != 0; });
}

bool NamesAccount(const Slip& slip) {
    return std::any_of(slip.lines.begin(), slip.lines.end(),
                       [](const SlipLine& l) { return !l.debitAccount.empty() || !l.creditAccount.empty(); });
}

}  // namespace

std::optional<Notice> CheckStorable(const Slip& slip) {
    constexpr const char* kTitleIssue = "仕訳伝票の起票";
    for (std::size_t i = 0; i < slip.lines.size(); ++i) {
        const SlipLine& l = slip.lines[i];
        const bool named = !l.debitAccount.empty() || !l.creditAccount.empty();
        // A line is refused only when it has an amount or memo but no account; a wholly empty line
        // passes. Lines are numbered from 1 in the message.
        if (!named && (l.debitAmount != 0 || l.creditAmount != 0 || !l.memo.empty()))
            return Notice{std::to_string(i + 1) + "行目 科目が設定されていません。", kTitleIssue, NoticeIcon::Exclamation};
    }
    if (!NamesAccount(slip))
        return Notice{"科目が設定されていません。", kTitleIssue, NoticeIcon::Exclamation};
    return std::nullopt;
}

namespace {

// The number the file gives slip `index`: slips that name no account are not written.
std::size_t StoredNumber(const std::vector<Slip>& slips, std::size_t index) {
    // Example: for slips [named, empty, named], index 2 gets number 2, because the empty slip is
    // not counted.
    return 1 + static_cast<std::size_t>(std::count_if(
                   slips.begin(), slips.begin() + static_cast<std::ptrdiff_t>(index), NamesAccount));
}

// The mark at the start of a text, as "逆仕訳：伝票番号 N": N and where the mark ends.
std::optional<std::pair<std::size_t, std::size_t>> LeadingMark(std::string_view text) {
    const std::string_view mark = kReversalMark;
    // The mark must be followed by at least one digit; the mark alone does not match.
    if (text.substr(0, mark.size()) != mark)
        return std::nullopt;
    std::size_t end = mark.size(), number = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        number = number * 10 + static_cast<std::size_t>(text[end++] - '0');
    if (end == mark.size())
        return std::nullopt;
    return std::pair{number, end};
}

// A reversed line's remark without the mark of an earlier reversal (a reversal of a reversal
// names only the slip it reverses).
std::string OwnRemark(const std::string& remark) {
    const auto mark = LeadingMark(remark);
    if (!mark)
        return remark;
    std::string_view rest = std::string_view(remark).substr(mark->second);
    // Only one space after the number is removed, the separator that ReversalOf writes.
    if (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return std::string(rest);
}

// A title without the bracketed mark an earlier reversal put at its end.
std::string OwnTitle(const std::string& title) {
    const std::string open = "（";
    // The last occurrence is checked. It is stripped only when its digits are followed by exactly
    // "）" to the end of the title.
    const auto at = title.rfind(open + kReversalMark);
    if (at == std::string::npos)
        return title;
    const auto mark = LeadingMark(std::string_view(title).substr(at + open.size()));
    return mark && title.substr(at + open.size() + mark->second) == "）" ? title.substr(0, at) : title;
}

// The first amount typed without its account, named by line and side ("3行目 貸方 ").
std::optional<std::string> AmountWithoutAccount(const Slip& slip) {
    for (std::size_t i = 0; i < slip.lines.size(); ++i) {
        const SlipLine& l = slip.lines[i];
        // Within a line the debit side is checked first, so a line with both amounts and no
        // accounts is reported as 借方.
        const char* side = l.debitAmount != 0 && l.debitAccount.empty()     ? "借方"
                           : l.creditAmount != 0 && l.creditAccount.empty() ? "貸方"
                                                                            : nullptr;
        if (side)
            return std::to_string(i + 1) + "行目 " + side + " ";
    }
    return std::nullopt;
}

// Accounts on both sides of the slip.
bool SidesAreSound(const Slip& slip) {
    bool debit = false, credit = false;
    for (const auto& l : slip.lines) {
        debit = debit || !l.debitAccount.empty();
        credit = credit || !l.creditAccount.empty();
    }
    return debit && credit;
}

}  // namespace

Slip SlipOf(const JournalVoucher& voucher) {
    Slip slip;
    // An empty voucher is never approved. Otherwise every side that has an account needs the
    // processed flag.
    bool processed = !voucher.lines.empty();
    for (const auto& row : voucher.lines) {
        // The title is the first non-empty データラベル among the rows.
        if (slip.title.empty())
            slip.title = row.データラベル;
        SlipLine l;
        l.debitAccount = row.借方科目;
        l.debitAmount = ParseLenient(row.借方金額);
        l.creditAccount = row.貸方科目;
        l.creditAmount = ParseLenient(row.貸方金額);
        l.memo = row.摘要;
        l.remark = row.備考;
        // The of-which column of a completed-works side holds the change per work type.
        const bool worksDebit = row.借方科目 == kCompletedWorksAccount;
        const bool worksCredit = row.貸方科目 == kCompletedWorksAccount;
        // On a completed-works side the of-which amount is zero and the column's text is read as
        // changes per work type. The credit side is read first; the debit side is read only when
        // the credit side gave none.
        l.debitOfWhich = worksDebit ? 0 : ParseLenient(row.借方うち数);
        l.creditOfWhich = worksCredit ? 0 : ParseLenient(row.貸方うち数);
        if (worksCredit)
            l.worksChanges = ReadWorksChanges(row.貸方うち数);
        if (worksDebit && !l.worksChanges)
            l.worksChanges = ReadWorksChanges(row.借方うち数);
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
        // An amount cell is blank only when both its account and its amount are empty, so a named
        // side with a zero amount writes "0".
        row.借方金額 = l.debitAccount.empty() && l.debitAmount == 0 ? "" : AmountText(l.debitAmount);
        row.貸方科目 = l.creditAccount;
        row.貸方金額 = l.creditAccount.empty() && l.creditAmount == 0 ? "" : AmountText(l.creditAmount);
        row.摘要 = l.memo;
        row.備考 = l.remark;
        row.借方うち数 = l.debitOfWhich == 0 ? "" : AmountText(l.debitOfWhich);
        row.貸方うち数 = l.creditOfWhich == 0 ? "" : AmountText(l.creditOfWhich);
        // The works changes replace the of-which text on the credit side when it holds the
        // completed-works account, else on the debit side. This mirrors the order in which SlipOf
        // reads them.
        if (l.worksChanges) {
            const bool credit = l.creditAccount == kCompletedWorksAccount;
            if (credit || l.debitAccount == kCompletedWorksAccount)
                (credit ? row.貸方うち数 : row.借方うち数) = WorksChangesText(*l.worksChanges);
        }
        // Flags are written only for sides with an account, so an approved slip with at least one
        // line reads back approved through SlipOf.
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
    // With compareTotals false, unbalanced totals are not refused. The checks below run in this
    // order, and the first failure returns with no shortages listed.
    if (compareTotals && TotalsOf(slip).Difference() != 0) {
        check.refused = Refuse("貸借が一致していません。");
        return check;
    }
    const auto postings = Postings(slip);
    if (postings.empty()) {
        check.refused = Refuse("科目が設定されていません。");
        return check;
    }
    if (const auto where = AmountWithoutAccount(slip)) {
        check.refused = Refuse(*where + "科目が設定されていません。");
        return check;
    }
    if (!SidesAreSound(slip)) {
        check.refused = Refuse("勘定科目の貸借設定が不正です。");
        return check;
    }
    if (!HasAmount(slip)) {
        check.refused = Refuse("金額が入力されていません。");
        return check;
    }
    損益計算書 income = 損益計算書::LoadIncomeStatement(s.current, s.previous);
    income.PLAcction();
    貸借対照表 balance = 貸借対照表::LoadBalanceSheet(s.balance, s.otherCurrentAssetsBase);
    balance.BsAcction();
    bool stop = false;
    for (const auto& p : postings) {
        // A posting is refused when both searches return 0 for its label and side.
        const int pl = Class仕訳Func::PL_加算減算Search(p.label, p.side);
        const int bs = Class仕訳Func::BS_加算減算Search(p.label, p.side);
        if (pl == 0 && bs == 0) {
            check.refused = Refuse(std::string(p.side == Side::Credit ? "貸方 " : "借方 ") + p.label +
                                   "  科目が不正です。");
            return check;
        }
        double shown = 0;
        // An income-statement shortage is only listed; it does not set stop. It appears in the
        // refusal text only when a balance-sheet or cash shortage stops the approval.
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
    // The tax is linked on the working copies before cash is read, so whatever the link changes on
    // the working balance sheet counts in the final cash check.
    if (s.tax)
        LinkTaxOnWorkingCopy(income, balance, *s.tax);
    if (balance.nValueSearch("現金預金") < 0) {
        const std::string cash = "現金預金の残高が不足のため承認できません。";
        // The find keeps the cash message from appearing twice in the list.
        if (std::find(check.shortages.begin(), check.shortages.end(), cash) == check.shortages.end()) {
            check.shortages.push_back(cash);
        }
        stop = true;
    }
    // The notice joins every collected message, income-statement ones included, one per line,
    // under the shortage title.
    if (stop) {
        std::string text;
        for (const auto& line : check.shortages)
            text += (text.empty() ? "" : "\n") + line;
        check.refused = Notice{text, kTitleShortage, NoticeIcon::Exclamation};
    }
    return check;
}

void PostApprovedSlip(Slip& slip, StoredStatements& statements) {
    // Credits are posted before debits, the order CheckApproval replayed. The statements are
    // recomputed once after all lines, and only then is the slip marked approved.
    for (const auto& l : slip.lines) {
        if (!l.creditAccount.empty())
            PostSlipLine(statements, l.creditAccount, Side::Credit, l.creditAmount, l.creditOfWhich);
    }
    for (const auto& l : slip.lines) {
        if (!l.debitAccount.empty())
            PostSlipLine(statements, l.debitAccount, Side::Debit, l.debitAmount, l.debitOfWhich);
    }
    RecomputeStoredStatements(statements);
    slip.approved = true;
}

Slip ReverseSlip(const Slip& slip) {
    Slip reverse;
    reverse.title = slip.title;
    // A completed-works account that moves to the other side is relabeled with a trailing "...";
    // every other label is kept.
    const auto account = [](const std::string& label) {
        return label == "完成工事高" ? std::string("完成工事高...") : label;
    };
    for (const auto& l : slip.lines) {
        // Memo, remark and works changes are copied from the line, and the works changes are then
        // negated so that the reversal undoes them.
        SlipLine r = l;
        r.debitAccount = account(l.creditAccount);
        r.debitAmount = l.creditAmount;
        r.debitOfWhich = l.creditOfWhich;
        r.creditAccount = account(l.debitAccount);
        r.creditAmount = l.debitAmount;
        r.creditOfWhich = l.debitOfWhich;
        if (l.worksChanges) {
            for (double& change : *r.worksChanges)
                change = -change;
        }
        reverse.lines.push_back(std::move(r));
    }
    return reverse;
}

std::vector<Slip> SlipsOf(const std::vector<JournalVoucher>& journal) {
    std::vector<Slip> slips;
    for (const auto& voucher : journal)
        slips.push_back(SlipOf(voucher));
    return slips;
}

std::optional<std::size_t> ReversedSlipNumber(const Slip& slip) {
    // The first line whose remark starts with a mark decides, and later lines are not examined.
    for (const auto& l : slip.lines) {
        if (const auto mark = LeadingMark(l.remark))
            return mark->first;
    }
    return std::nullopt;
}

bool IsReversed(const std::vector<Slip>& slips, std::size_t index) {
    if (index >= slips.size())
        return false;
    // Only later slips that name an account are searched, for a remark mark equal to this slip's
    // stored number.
    const std::size_t number = StoredNumber(slips, index);
    for (std::size_t j = index + 1; j < slips.size(); ++j) {
        if (NamesAccount(slips[j]) && ReversedSlipNumber(slips[j]) == number)
            return true;
    }
    return false;
}

std::optional<Notice> CheckReversal(const std::vector<Slip>& slips, std::size_t index) {
    // An index out of range gets the same refusal as an unapproved slip.
    if (index >= slips.size() || !slips[index].approved)
        return Notice{"逆仕訳は承認済みの伝票にのみできます。", kTitleReverse, NoticeIcon::Exclamation};
    if (IsReversed(slips, index))
        return Notice{"この伝票は逆仕訳済みです。", kTitleReverse, NoticeIcon::Exclamation};
    return std::nullopt;
}

Slip ReversalOf(const std::vector<Slip>& slips, std::size_t index) {
    Slip reversal = ReverseSlip(slips.at(index));
    // Example: with M the mark, reversing stored slip 5 whose title is 購入（M3） gives 購入（M5）, and a
    // remark "M3 x" becomes "M5 x".
    const std::string mark = kReversalMark + std::to_string(StoredNumber(slips, index));
    reversal.title = OwnTitle(reversal.title) + "（" + mark + "）";
    for (auto& l : reversal.lines) {
        const std::string own = OwnRemark(l.remark);
        l.remark = own.empty() ? mark : mark + " " + own;
    }
    return reversal;
}

}  // namespace dorvo
