#pragma once
// A journal slip of a simulation: its title and up to 20 lines of debit and credit accounts with
// their amounts; the totals, the checks before approval on a working copy of the statements, the
// posting of an approved slip and its reverse entry (逆仕訳), with the mark that ties a reversal
// to the slip it reverses.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Notice.h"
#include "dataset/PeriodRecord.h"
#include "journal/StatementPosting.h"
#include "journal/WorkingTaxLinkage.h"
#include "journal/WorksDistribution.h"

namespace dorvo {

inline constexpr int kSlipLines = 20;

// The account whose postings are spread over the work types of the completed-works section.
inline constexpr const char* kCompletedWorksAccount = "完成工事高...";

struct SlipLine {
    SlipLine() = default;
    SlipLine(std::string debit, double debitAmount_, std::string credit, double creditAmount_,
             std::string memo_ = {})
        : debitAccount(std::move(debit)),
          debitAmount(debitAmount_),
          creditAccount(std::move(credit)),
          creditAmount(creditAmount_),
          memo(std::move(memo_)) {}

    std::string debitAccount;
    double debitAmount = 0;
    std::string creditAccount;
    double creditAmount = 0;
    std::string memo;                            // 摘要
    std::string remark;                          // 備考
    double debitOfWhich = 0, creditOfWhich = 0;  // the sub-items' parts
    // For a line on 完成工事高...: the change per work type (the line's change in completed works,
    // negative for a debit), written into the completed-works section on approval (nothing changes
    // before). It is stored as the of-which part of the line's 完成工事高... side (うち数, a column
    // of our own, as WorksChangesText writes it): a draft keeps the split chosen for it, an
    // approved slip the split that was applied, so that its reversal can take the same split back
    // after a reload. A draft without one is spread automatically when it is approved; an approved
    // slip written by an older version has none, and its reversal is then spread automatically
    // too (its total still exact, the work types by their amounts at that time).
    std::optional<WorkTypeAmounts> worksChanges;
};

struct Slip {
    std::string title;
    std::vector<SlipLine> lines;
    bool approved = false;  // every line posted (its processed flags "1")
};

// The lines as stored in 仕訳_2, and back: the title is kept as every line's データラベル, the
// processed flags say whether the slip was approved.
Slip SlipOf(const JournalVoucher& voucher);
JournalVoucher VoucherOf(const Slip& slip);

struct SlipTotals {
    double debit = 0, credit = 0;
    double Difference() const { return debit - credit; }
};
SlipTotals TotalsOf(const Slip& slip);

// The statements a slip is checked against and posted into.
struct SlipStatements {
    const IncomeStatementRow& current;
    const IncomeStatementRow& previous;
    const BalanceSheetRow& balance;
    double otherCurrentAssetsBase = 0;
    // With the tax link on: what the working copy's taxes are recomputed from after it took the
    // slip.
    const WorkingCopyTax* tax = nullptr;
};

struct ApprovalCheck {
    std::optional<Notice> refused;       // titled 仕訳の承認, or the shortage warning that stops it
    std::vector<std::string> shortages;  // the shortage lines of the warning, in order
    bool stop() const { return refused.has_value(); }
};

// The checks of an approval before anything is posted: the totals agree, an account is named,
// every amount has an account and both sides have one, some amount is not 0 (a sample taken
// without amounts is no entry), every account is known, and no
// balance-sheet account (or cash) becomes negative on the working copy (income-statement
// shortages are listed and do not stop it). An appropriation slip, whose totals its own dialog
// compares, skips only the first check.
ApprovalCheck CheckApproval(const Slip& slip, const SlipStatements& statements, bool compareTotals = true);

// Posts an approved slip into the stored statements (credit lines, then debit lines) and marks it
// approved; the totals are recomputed.
void PostApprovedSlip(Slip& slip, StoredStatements& statements);

// The reverse entry of an approved slip: debit and credit exchanged on every line, "完成工事高"
// written as "完成工事高...", the change per work type negated, the same title, memos and
// remarks; a draft. ReversalOf below adds the mark that ties it to the slip it reverses.
Slip ReverseSlip(const Slip& slip);

// Whether a slip can be stored as it stands: the data file keeps only lines that name an account,
// so a line holding an amount or a description without one would be lost ("N行目 科目が設定され
// ていません。"), and a slip without any account is not kept at all ("科目が設定されていません。"),
// both titled 仕訳伝票の起票. Nothing when it can.
std::optional<Notice> CheckStorable(const Slip& slip);

// The slips of a dataset's journal, in order.
std::vector<Slip> SlipsOf(const std::vector<JournalVoucher>& journal);

// Which slip a reversal reverses is kept in the 備考 of every line of the reversal, a column the
// file format has always had: "逆仕訳：伝票番号 N", followed by the reversed line's own remark
// (after a space) when it had one. N is the reversed slip's number as the file numbers slips
// (from 1, counting only slips that name an account, as they are written). The reversal's title
// shows the same mark in brackets after the original title. A reversal made by an older version
// carries no mark: the slip it reversed is then not known to be reversed.
inline constexpr const char* kReversalMark = "逆仕訳：伝票番号 ";

// The number of the slip a reversal reverses (from the first line whose remark carries the
// mark); nothing for a slip that is no marked reversal.
std::optional<std::size_t> ReversedSlipNumber(const Slip& slip);

// Whether slip `index` (from 0) of a journal has been reversed: a later slip, approved or still a
// draft, carries its mark. A draft reversal counts, so that a second one cannot be approved
// beside it.
bool IsReversed(const std::vector<Slip>& slips, std::size_t index);

// Whether slip `index` may be reversed: only an approved slip ("逆仕訳は承認済みの伝票にのみでき
// ます。") not reversed before ("この伝票は逆仕訳済みです。"), both titled 逆仕訳.
std::optional<Notice> CheckReversal(const std::vector<Slip>& slips, std::size_t index);

// The reversal of slip `index`, marked with its number (ReverseSlip, the mark in every line's
// 備考 and in the title).
Slip ReversalOf(const std::vector<Slip>& slips, std::size_t index);

}  // namespace dorvo
