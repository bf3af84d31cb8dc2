#pragma once
// Profit appropriation by journal slips: the lines on the appropriation accounts ("（利益処分）")
// that a slip holds, the 利益処分 dialog's acceptance of them, and the special-depreciation
// reserve that reaches the tax sheet as a deduction or an addition.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "journal/AccountRules.h"
#include "journal/Slip.h"
#include "storage/Records.h"

namespace dorvo {

// The description every line of an accepted appropriation slip gets.
inline constexpr const char* kAppropriationMemo = "利益処分（翌期仕訳の備忘録）";

// A line of a slip on an appropriation account with a non-zero amount, and the current value of
// the matching line of the period's income statement.
struct PendingAppropriation {
    std::size_t line = 0;  // from 0
    Side side = Side::Debit;
    std::string account;
    double amount = 0;
    double current = 0;
};

// The appropriation lines in line order, debit before credit on a line.
std::vector<PendingAppropriation> PendingAppropriations(const Slip& slip, const IncomeStatementRow& current);

// A slip with at least one appropriation line is approved through the 利益処分 dialog.
bool IsAppropriationSlip(const Slip& slip);

// The dialog's OK: refused with "貸借が不一致です。" (titled 仕訳の承認) when the debit and credit
// totals of `lines` differ; otherwise the lines replace the slip's, each described as
// 利益処分（翌期仕訳の備忘録）.
std::optional<Notice> AcceptAppropriationLines(Slip& slip, std::vector<SlipLine> lines);

// The special-depreciation reserve of a slip on the tax plan in force: "[特別償却準備金]" and
// "（特別償却準備金積立額（利益処分））" change the deduction row 特別償却準備金 /
// 特別償却準備金積立額, "（特別償却準備金取崩額（利益処分））" the addition row
// 特別償却準備金取崩額, by +amount on the credit side and −amount on the debit side. A missing row
// takes the first empty one of the sheet; when the sheet has none, nothing changes and the
// approval is refused with a message.
std::optional<Notice> PostReserveRows(const Slip& slip, TaxPlan& plan);

}  // namespace dorvo
