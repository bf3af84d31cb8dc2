/*
 * Handles appropriation postings on slips. A fixed table links each appropriation account to a
 * line of the income statement through a pointer to member, so collecting pending lines can report
 * that line's current value. Accepting the dialog checks the new lines on a scratch slip before
 * replacing the real ones. Posting the reserve works on a copy of the tax plan and assigns it back
 * only after every posting found a row. So a refusal from either function leaves the caller's slip
 * or plan unchanged.
 */
#include "journal/Appropriation.h"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

#include "accounts/TaxDrivers.h"

namespace dorvo {
namespace {

// `line` is a pointer to member; `current.*line` reads the income-statement value that the account
// appropriates.
struct AppropriationAccount {
    std::string_view account;
    double IncomeStatementRow::*line;
};

// Labels are compared exactly, so the "（利益処分）" suffix and full-width brackets must match the
// grid's lists.
constexpr std::array<AppropriationAccount, 8> kAccounts = {{
    {"未処分利益（利益処分）", &IncomeStatementRow::当期未処分利益},
    {"株主配当金（利益処分）", &IncomeStatementRow::配当金},
    {"役員賞与（利益処分）", &IncomeStatementRow::役員賞与},
    {"利益準備金積立額（利益処分）", &IncomeStatementRow::利益準備金積立額},
    {"任意積立金積立額（利益処分）", &IncomeStatementRow::任意積立金積立額},
    {"積立金取崩額（利益処分）", &IncomeStatementRow::積立金取崩額},
    {"（特別償却準備金積立額（利益処分））", &IncomeStatementRow::特別償却準備金積立額},
    {"（特別償却準備金取崩額（利益処分））", &IncomeStatementRow::特別償却準備金取崩額},
}};

// Returns nullptr for any other label, including an empty account cell.
const AppropriationAccount* Find(std::string_view account) {
    for (const auto& a : kAccounts) {
        if (a.account == account) return &a;
    }
    return nullptr;
}

// The tax-sheet row a reserve posting changes: the row label, the label whose rule gives the
// sign, and whether it is a deduction (else an addition).
struct ReserveRow {
    std::string_view account;
    std::string_view row;
    bool deduction;
};

// All three row labels are in one income rule that credit increases, so PL_加算減算Search gives +1 for
// credit and −1 for debit.
constexpr std::array<ReserveRow, 3> kReserveRows = {{
    {"[特別償却準備金]", "特別償却準備金", true},
    {"（特別償却準備金積立額（利益処分））", "特別償却準備金積立額", true},
    {"（特別償却準備金取崩額（利益処分））", "特別償却準備金取崩額", false},
}};

// The sheet's rows of a list: deductions 1 to 6; additions 2 to 8 (the first is the computed
// entertainment expense).
std::pair<std::size_t, std::size_t> SheetRows(bool deduction) {
    // Half-open index ranges; the addition range starts at 1, so a reserve posting never claims
    // addition slot 0.
    return deduction ? std::pair<std::size_t, std::size_t>{0, kSheetDeductionItems}
                     : std::pair<std::size_t, std::size_t>{1, kSheetAdditionItems};
}

// An existing row with the label is reused first; only then is the first free slot in the range
// claimed, with amount 0, so repeated postings accumulate on one row.
TaxItem* RowFor(TaxItemListRow& list, bool deduction, std::string_view label) {
    const auto [first, end] = SheetRows(deduction);
    for (std::size_t i = first; i < end; ++i) {
        if (list.items[i].label == label) return &list.items[i];
    }
    for (std::size_t i = first; i < end; ++i) {
        // An empty label marks a free slot.
        if (list.items[i].label.empty()) {
            list.items[i] = {std::string(label), 0};
            return &list.items[i];
        }
    }
    return nullptr;
}

}  // namespace

// The line index counts from 0; the debit side is examined before the credit side, and a zero
// amount is skipped even on an appropriation account.
std::vector<PendingAppropriation> PendingAppropriations(const Slip& slip, const IncomeStatementRow& current) {
    std::vector<PendingAppropriation> out;
    for (std::size_t i = 0; i < slip.lines.size(); ++i) {
        const SlipLine& l = slip.lines[i];
        // Binding a pointer to the account avoids copying the label strings into the tuples.
        for (const auto& [account, side, amount] : {std::tuple{&l.debitAccount, Side::Debit, l.debitAmount},
                                                    std::tuple{&l.creditAccount, Side::Credit, l.creditAmount}}) {
            const AppropriationAccount* a = Find(*account);
            if (a && amount != 0) out.push_back({i, side, *account, amount, current.*(a->line)});
        }
    }
    return out;
}

// Same test as PendingAppropriations (table label, non-zero amount), so it is true exactly when
// that list would be non-empty; it stops at the first hit.
bool IsAppropriationSlip(const Slip& slip) {
    for (const auto& l : slip.lines) {
        if ((l.debitAmount != 0 && Find(l.debitAccount)) || (l.creditAmount != 0 && Find(l.creditAccount))) return true;
    }
    return false;
}

// The totals are taken from a scratch slip holding only the new lines; on refusal `slip` keeps its
// old lines and the new ones are discarded.
std::optional<Notice> AcceptAppropriationLines(Slip& slip, std::vector<SlipLine> lines) {
    Slip accepted;
    accepted.lines = std::move(lines);
    // Any non-zero difference refuses; there is no tolerance here.
    if (TotalsOf(accepted).Difference() != 0) return Notice{"貸借が不一致です。", "仕訳の承認", NoticeIcon::Exclamation};
    // Every accepted line's memo is overwritten, whatever was typed.
    for (auto& l : accepted.lines) l.memo = kAppropriationMemo;
    slip.lines = std::move(accepted.lines);
    return std::nullopt;
}

// On each line the credit side is handled before the debit side, which decides which posting
// claims a free slot first. For example, credit 500 then debit 200 on "[特別償却準備金]" leave deduction
// row 特別償却準備金 at +300.
std::optional<Notice> PostReserveRows(const Slip& slip, TaxPlan& plan) {
    TaxPlan changed = plan;
    for (const auto& l : slip.lines) {
        for (const auto& [account, side, amount] : {std::tuple{&l.creditAccount, Side::Credit, l.creditAmount},
                                                    std::tuple{&l.debitAccount, Side::Debit, l.debitAmount}}) {
            for (const auto& r : kReserveRows) {
                if (r.account != *account || amount == 0) continue;
                TaxItemListRow& list = r.deduction ? changed.deductions : changed.additions;
                TaxItem* row = RowFor(list, r.deduction, r.row);
                // Returning here discards `changed`, including rows claimed or changed by earlier
                // postings.
                if (!row) {
                    return Notice{std::string("税額表の") + (r.deduction ? "減算" : "加算") + "項目に空きがないため、" +
                                      std::string(r.row) + "を設定できません。",
                                  "仕訳の承認", NoticeIcon::Exclamation};
                }
                row->amount += Class仕訳Func::PL_加算減算Search(r.row, side) * amount;
            }
        }
    }
    // Only reached when every reserve posting found its row.
    plan = std::move(changed);
    return std::nullopt;
}

}  // namespace dorvo
