#pragma once
// The review navigation's working statements: the base period's income statement and balance
// sheet as analytic objects, and the difference statement that makes the twelve months with the
// base one. Statement changes are posted here by account label; after every posting the totals are
// recomputed and the booked tax follows the computed tax of the new pre-tax profit.
#include <string_view>

#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "accounts/TaxDrivers.h"
#include "journal/AccountRules.h"
#include "scoring/BusinessCondition.h"
#include "storage/Records.h"

namespace dorvo {

struct NavigationStatementSources {
    const IncomeStatementRow& base;        // the base period's statement as loaded
    const IncomeStatementRow& difference;  // twelve months less the base period
    const BalanceSheetRow& balance;        // base period
    const BalanceSheetRow& previousBalance;
    double otherCurrentAssetsBase = 0;  // other current assets before the tax linkage
    TaxInputs taxInputs;                // of the base period
    TaxPlan taxPlan;                    // the plan in force: additions, deductions, credits
};

class NavigationStatements {
  public:
    explicit NavigationStatements(const NavigationStatementSources& sources);

    const 損益計算書& Income() const { return income_; }
    const 損益計算書& Difference() const { return difference_; }
    const 貸借対照表& Balance() const { return balance_; }

    // Posts `amount` to the account on `side` (the income statement when it knows the label, else
    // the balance sheet), by the sign the account rules give. False when neither knows it.
    bool Post(std::string_view label, Side side, double amount);
    // The income-statement posting of a signed change, for lines that move with another one.
    void PostIncome(std::string_view label, double amount, int sign);
    // The account's balance as a posting shows it; 0 for a label neither statement knows.
    double AccountBalance(std::string_view label) const;

    // The totals after postings, then the tax: the booked tax and the tax payable move by the
    // change of the computed tax since the navigation opened (never below 0; a payable that would
    // go below 0 becomes a refund in other current assets).
    void Recompute();

    // Assets against liabilities and capital, each in whole thousands.
    bool Balanced() const;
    double AssetsTotal() const;
    double LiabilitiesAndCapitalTotal() const;
    // 資本合計 less the appropriation of the base income statement: the equity the X2 column uses.
    double Equity() const;
    // The figures of the twelve indicators: twelve-month amounts are the base and the difference
    // statement added.
    IndicatorInputs Indicators() const;

  private:
    損益計算書 income_;
    損益計算書 difference_;
    貸借対照表 balance_;
    BalanceSheetRow previous_;
    TaxInputs taxInputs_;
    TaxPlan taxPlan_;
    double openingComputedTax_ = 0;
    double openingBookedTax_ = 0;
    double openingPayable_ = 0;
    double openingRefundLink_ = 0;
};

}  // namespace dorvo
