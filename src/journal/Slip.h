#pragma once
// A journal slip of a simulation: its title and up to 20 lines of debit and credit accounts with
// their amounts; the totals, the checks before approval on a working copy of the statements, the
// posting of an approved slip and its reverse entry.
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
    // For a line on 完成工事高...: the change per work type chosen for it, written into the
    // completed-works section on approval (nothing changes before). Not stored with a draft: a
    // draft without one is spread automatically when it is approved.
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
// every amount has an account and both sides have one, every account is known, and no
// balance-sheet account (or cash) becomes negative on the working copy (income-statement
// shortages are listed and do not stop it). An appropriation slip, whose totals its own dialog
// compares, skips only the first check.
ApprovalCheck CheckApproval(const Slip& slip, const SlipStatements& statements, bool compareTotals = true);

// Posts an approved slip into the stored statements (credit lines, then debit lines) and marks it
// approved; the totals are recomputed.
void PostApprovedSlip(Slip& slip, StoredStatements& statements);

// The reverse entry of an approved slip: debit and credit exchanged on every line, "完成工事高"
// written as "完成工事高...", the same title, memos and remarks; a draft.
Slip ReverseSlip(const Slip& slip);

}  // namespace dorvo
