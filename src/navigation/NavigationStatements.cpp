/*
 * Keeps the review navigation's working statements: the base income statement, the difference
 * statement and the balance sheet, loaded into analytic objects. The constructor computes their
 * totals and records the opening tax figures. Post and PostIncome change lines by account label;
 * Post routes a label to the income statement when MainasCheck recognises it, else to the balance
 * sheet. Recompute must follow each group of postings, since it redoes the totals and then moves
 * the booked tax by the change in computed tax against those opening figures. Indicators adds the
 * base and difference statements for twelve-month amounts.
 */
#include "navigation/NavigationStatements.h"

#include <algorithm>

#include "base/Rounding.h"

namespace dorvo {
namespace {

// Only the pre-tax profit is replaced; every other input stays as in the base period, so the
// difference from the opening result reflects the profit alone.
double ComputedTax(const TaxInputs& inputs, const TaxPlan& plan, double preTaxProfit) {
    TaxInputs in = inputs;
    in.preTaxProfit = preTaxProfit;
    return SimulationTaxTotal(in, plan);
}

}  // namespace

NavigationStatements::NavigationStatements(const NavigationStatementSources& s)
    : income_(損益計算書::LoadIncomeStatement(s.base)),
      difference_(損益計算書::LoadIncomeStatement(s.difference)),
      balance_(貸借対照表::LoadBalanceSheet(s.balance, s.otherCurrentAssetsBase)),
      previous_(s.previousBalance),
      taxInputs_(s.taxInputs),
      taxPlan_(s.taxPlan) {
    // The totals are computed before the opening figures are read, so the openings match what
    // Recompute later produces from the same postings.
    income_.PLAcction();
    difference_.PLAcction();
    balance_.BsAcction();
    openingComputedTax_ = ComputedTax(taxInputs_, taxPlan_, income_.p税引前当期利益());
    openingBookedTax_ = income_.p法人税住民税及び事業税();
    openingPayable_ = balance_.p未払法人税等();
    openingRefundLink_ = balance_.pLkその他流動資産();
}

bool NavigationStatements::Post(std::string_view label, Side side, double amount) {
    double shown = 0;
    // A sign of 0 means the account rules give no direction for this label on this side; nothing
    // is posted and false is returned. PLKamokuAdd and BsKamokuAdd return 0 on success.
    if (損益計算書::MainasCheck(label)) {
        const int sign = Class仕訳Func::PL_加算減算Search(label, side);
        return sign != 0 && income_.PLKamokuAdd(label, amount, sign, shown) == 0;
    }
    const int sign = Class仕訳Func::BS_加算減算Search(label, side);
    return sign != 0 && balance_.BsKamokuAdd(label, amount, sign, shown) == 0;
}

void NavigationStatements::PostIncome(std::string_view label, double amount, int sign) {
    double shown = 0;
    income_.PLKamokuAdd(label, amount, sign, shown);
}

double NavigationStatements::AccountBalance(std::string_view label) const {
    // A posting of 0 reports the balance; it is made on copies, since some postings rebuild a
    // line from its parts.
    double shown = 0;
    if (損益計算書::MainasCheck(label)) {
        損益計算書 copy = income_;
        if (copy.PLKamokuAdd(label, 0, 1, shown) == 0) return shown;
        return 0;
    }
    貸借対照表 copy = balance_;
    if (copy.BsKamokuAdd(label, 0, 1, shown) == 0) return shown;
    // When the balance sheet cannot post the label, the stored line value is used instead.
    return balance_.nValueSearch(label);
}

void NavigationStatements::Recompute() {
    balance_.BsAcctionEx();
    income_.PLAcctionEx();
    const double computed = ComputedTax(taxInputs_, taxPlan_, income_.p税引前当期利益());
    // Example: opening booked 300, opening computed 250, new computed 400 gives tax 450 and
    // payable opening 100 + 150 = 250. If computed falls to 0, tax is 50 and payable is 100 − 250
    // = −150, so the payable shows 0 and the refund link drops by 150.
    const double tax = std::max(0.0, openingBookedTax_ + computed - openingComputedTax_);
    const double payable = openingPayable_ + (tax - openingBookedTax_);
    income_.p法人税住民税及び事業税(tax);
    balance_.p未払法人税等(std::max(0.0, payable));
    balance_.pLkその他流動資産(openingRefundLink_ - std::max(0.0, -payable));
    // Current assets are recomputed after the refund link changes. The income statement is then
    // recomputed so its unappropriated profit includes the new tax, and that profit is carried
    // into the balance sheet before its final totals.
    balance_.BsAccTionUp流動資産();
    income_.PLAcctionEx();
    balance_.p当期末処分利益(income_.p当期未処分利益());
    balance_.BsAcctionEx();
}

double NavigationStatements::AssetsTotal() const {
    return static_cast<double>(CInt(balance_.p資産合計()));
}

double NavigationStatements::LiabilitiesAndCapitalTotal() const {
    return static_cast<double>(CInt(balance_.p負債資本合計()));
}

bool NavigationStatements::Balanced() const {
    // Both sides go through CInt first, so fractions left by postings do not break the comparison.
    return AssetsTotal() == LiabilitiesAndCapitalTotal();
}

double NavigationStatements::Equity() const {
    return balance_.p資本合計() - income_.p配当賞与();
}

IndicatorInputs NavigationStatements::Indicators() const {
    const 損益計算書& b = income_;
    const 損益計算書& d = difference_;
    const 貸借対照表& s = balance_;
    IndicatorInputs q;
    // Income lines are twelve-month amounts (base plus difference); balance-sheet figures come
    // from the base balance sheet alone.
    q.sales = b.p売上高計() + d.p売上高計();
    q.operatingProfit = b.p営業利益() + d.p営業利益();
    q.ordinaryProfit = b.p経常利益() + d.p経常利益();
    q.cashFlow = b.pCashuFlow() + d.pCashuFlow();
    q.receivables = s.p受取勘定();
    q.payables = s.p支払勘定();
    q.workInProgress = s.p未成工事支出金();
    q.advancesReceived = s.p未成工事受入金();
    q.interestBearingDebt = s.p短期借入金() + s.p長期借入金() + s.p社債() + b.p受取手形割引高();
    q.netInterest = (b.p支払利息() - b.p受取利息()) + (d.p支払利息() - d.p受取利息());
    q.equity = Equity();
    q.totalCapital = s.p負債資本合計();
    // The previous total capital is rebuilt from the previous balance row as capital plus
    // liabilities.
    q.previousTotalCapital = previous_.資本合計 + previous_.負債合計;
    q.fixedAssets = s.p固定資産();
    q.previousFixedAssets = previous_.固定資産合計;
    q.fixedLiabilities = s.p固定負債合計();
    q.valueAdded = q.sales - (b.p流出原価() + d.p流出原価());
    return q;
}

}  // namespace dorvo
