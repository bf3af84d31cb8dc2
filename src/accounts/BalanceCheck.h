#pragma once
// Whether a stored balance sheet balances, how an unbalanced period is marked and reported, and
// the adjustment of a rounding difference. Amounts are typed in thousands of yen, so a sheet can
// be off by a few units; the user may book the difference to other current assets or
// liabilities.
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "storage/Records.h"

namespace dorvo {

// The two periods shown on the data-entry sheet.
enum class BalancePeriod { Base, Previous };

// 資産合計 − 負債・資本合計 as stored.
double BalanceDifference(const BalanceSheetRow& row);
// A sheet balances when the two totals are exactly equal.
bool IsBalanced(const BalanceSheetRow& row);

// How an unbalanced period is shown while the sheet is evaluated.
struct UnbalancedMarks {
    std::string headerCaption;  // replaces the period's column header, on red
    std::string buttonCaption;  // the period's calculate buttons
    std::string statusText;     // the status line
};
// Nothing for a period that balances: its normal header and captions apply.
std::optional<UnbalancedMarks> MarkUnbalanced(const BalanceSheetRow& row, BalancePeriod period);

// What re-establishing the base period's balance needs from the caller: the tax linkage re-run
// and a pause, and the difference measured afterwards.
class BaseBalanceRepair {
  public:
    virtual ~BaseBalanceRepair() = default;
    virtual void RerunTaxLinkage() = 0;
    virtual void Wait(int milliseconds) = 0;
    virtual double Difference() = 0;
};

// Before the main window switches to another function and before saving: an unbalanced previous
// period is reported; an unbalanced base period gets the tax linkage re-run up to three times and
// is reported only if it still does not balance. The operation goes on either way.
std::vector<Notice> NoticesBeforeLeaving(const BalanceSheetRow& previous, const BalanceSheetRow& base,
                                         BaseBalanceRepair& repair);

// An amount of the balance messages: "###,###,##0".
std::string BalanceAmountText(double amount);
// The period as the adjustment dialog names it: "基準決算期" or "基準決算の前期".
std::string BalancePeriodName(BalancePeriod period);

// The question put to the user before adjusting a difference d (d ≠ 0).
std::string AdjustmentQuestion(double difference);

struct BalanceAdjustment {
    enum class Target { その他流動資産, その他流動負債 };
    Target target;
    double amount;     // added to the line, always positive
    double newAmount;  // the line after the adjustment, for the sheet cell
    // For the base period an amount added to other current liabilities is also the dataset's
    // journal other-current-liabilities amount, so that rebuilding the statements keeps it.
    bool recordAsJournalLiabilities;
};
// On acceptance: a surplus of assets is added to other current liabilities, a shortfall to
// other current assets, together with the totals above them. Nothing for a balanced sheet.
std::optional<BalanceAdjustment> ApplyBalanceAdjustment(BalanceSheetRow& row, BalancePeriod period);

}  // namespace dorvo
