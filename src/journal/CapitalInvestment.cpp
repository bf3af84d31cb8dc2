/*
 * Computes the capital-investment figures from the inputs as plain functions with no shared state.
 * The capital class feeds OfferedMeasures, and MeasureAllowed drops a chosen measure that the
 * offer no longer allows. The instalment figures all build on InstalmentAmount with the count
 * raised to at least one. DepreciationOf takes its base from DepreciationBase, and ShownAmount
 * rounds as the amount fields display. Price thresholds use the AtLeast/AtMost comparisons;
 * capital classes and the lease term compare exactly.
 */
#include "journal/CapitalInvestment.h"

#include <algorithm>

#include "base/NumberMask.h"
#include "base/Rounding.h"
#include "base/Tolerance.h"

namespace dorvo {
namespace {

constexpr const char* kAmountMask = "###,###,##0";
// Capital limits: below 30,000 is class 1, below 100,000 class 2, anything else class 3.
constexpr double kClass2Capital = 30000;
constexpr double kClass3Capital = 100000;
// The price from which the measures are offered: class 1 from 1,600, class 2 from 2,000 (the
// special depreciation of an own-funds purchase already from 1,600).
constexpr double kClass1Price = 1600;
constexpr double kClass2Price = 2000;
// A lease earns the credit only for a term of exactly 5 years with a total of at least 2,100; the
// credit is then computed on 60 % of that total.
constexpr int kCreditLeaseYears = 5;
constexpr double kCreditLeaseTotal = 2100;
constexpr double kLeaseCreditShare = 0.6;
constexpr double kFullSpecialRate = 0.30;

// Class 3 never qualifies. For example, a price of 1,800 qualifies in class 1 but not in class 2.
bool CreditPrice(double price, int capitalClass) {
    return (capitalClass == 1 && AtLeast(price, kClass1Price)) || (capitalClass == 2 && AtLeast(price, kClass2Price));
}

}  // namespace

// The limits are exclusive: a capital of exactly 30,000 is class 2, and exactly 100,000 is class
// 3.
int CapitalClassOf(double capital) {
    if (capital < kClass2Capital) return 1;
    return capital < kClass3Capital ? 2 : 3;
}

// Only own funds and instalment purchases can offer special depreciation, and rental offers
// nothing. For example, own funds, class 2, price 1,800: special depreciation is offered, the
// credit is not, and creditBase ends at 0.
MeasureOffer OfferedMeasures(const InvestmentInputs& in, int capitalClass) {
    MeasureOffer offer;
    switch (in.financing) {
    case Financing::OwnFunds:
        offer.taxCredit = CreditPrice(in.price, capitalClass);
        offer.specialDepreciation = capitalClass <= 2 && AtLeast(in.price, kClass1Price);
        offer.creditBase = in.price;
        break;
    case Financing::Instalment:
        offer.taxCredit = offer.specialDepreciation = CreditPrice(in.instalmentPrice, capitalClass);
        offer.creditBase = in.instalmentPrice;
        break;
    case Financing::FinanceLease: {
        const double total = LeaseTotal(in.monthlyLease, in.leaseYears);
        // Monthly 40 for 5 years totals 2,400, which qualifies in classes 1 and 2 with a credit
        // base of 0.6 × 2,400 = 1,440.
        offer.taxCredit = in.leaseYears == kCreditLeaseYears && capitalClass <= 2 && AtLeast(total, kCreditLeaseTotal);
        offer.creditBase = kLeaseCreditShare * total;
        break;
    }
    case Financing::Rental:
        break;
    }
    // creditBase is non-zero only while the credit is offered; FiguresOf relies on this to skip
    // the credit computation.
    if (!offer.taxCredit) offer.creditBase = 0;
    return offer;
}

// Measure::None, and any measure still offered, are returned unchanged.
Measure MeasureAllowed(Measure chosen, const MeasureOffer& offer) {
    if (chosen == Measure::SpecialDepreciation && !offer.specialDepreciation) return Measure::None;
    if (chosen == Measure::TaxCredit && !offer.taxCredit) return Measure::None;
    return chosen;
}

bool SharesFit(const std::array<double, kFundingSources>& shares) {
    double sum = 0;
    for (double s : shares) sum += s;
    return AtMost(sum, 100);
}

// Each source is rounded separately, so the three amounts need not add up to the price. For
// example, price 1,001 split 50/50 gives 501 + 501, assuming halves round up, and PeriodAmount
// then rejects the funding.
std::array<double, kFundingSources> RaisedAmounts(double price, const std::array<double, kFundingSources>& shares) {
    std::array<double, kFundingSources> raised{};
    for (std::size_t i = 0; i < raised.size(); ++i) raised[i] = ShownAmount(price * shares[i] * 0.01);
    return raised;
}

// The quotient is floored. For example, 1,000 over 12 instalments gives 83.
double InstalmentAmount(double price, int instalments) {
    return static_cast<double>(Floor(price / std::max(instalments, kMinInstalments)));
}

// From the last instalment's month on, the whole price counts as paid, which covers the remainder
// that flooring left. For example, 1,000 in 12 instalments after 6 months gives 83 × 6 = 498.
double InstalmentsPaid(double price, int instalments, int monthsOfUse) {
    const int count = std::max(instalments, kMinInstalments);
    if (monthsOfUse >= count) return price;
    return std::min(price, InstalmentAmount(price, count) * monthsOfUse);
}

// Example with price 1,000 and 12 months of use: for 24 instalments the last falls within 24
// months, so the due amount is 1,000 − 41 × 12 = 508; for 36 instalments it is 27 × 12 = 324.
double InstalmentDueWithinYear(double price, int instalments, int monthsOfUse) {
    const int count = std::max(instalments, kMinInstalments);
    if (count <= monthsOfUse + 12) return price - InstalmentsPaid(price, count, monthsOfUse);
    return InstalmentAmount(price, count) * 12;
}

double LeasePeriodAmount(double monthlyFee, int months) { return monthlyFee * months; }

double LeaseTotal(double monthlyFee, int years) { return monthlyFee * years * 12; }

double DepreciationBase(const InvestmentInputs& in) {
    switch (in.financing) {
    case Financing::OwnFunds:
        return in.price;
    case Financing::Instalment:
        return in.instalmentPrice;
    default:
        return 0;
    }
}

// Example: base 2,000, 12 months, rate 20 %. Ordinary = 738, special = 400 and specialNext = 200.
// With special depreciation chosen, ordinaryNext = (2,000 − 1,138) × 0.369 = 318.078.
Depreciation DepreciationOf(const InvestmentInputs& in) {
    const double base = DepreciationBase(in);
    Depreciation d;
    d.ordinary = base * kDecliningRate * in.monthsOfUse / 12;
    const double rate = in.specialRate / 100;
    d.special = base * rate;
    // At or above the full rate (the rate is a fraction here), specialNext stays empty.
    if (rate < kFullSpecialRate) d.specialNext = (kFullSpecialRate - rate) * base;
    const double special = in.measure == Measure::SpecialDepreciation ? d.special : 0;
    // With no ordinary depreciation (no base or zero months), next year's limit is 0 even if
    // special depreciation is chosen.
    d.ordinaryNext = d.ordinary == 0 ? 0 : (base - (d.ordinary + special)) * kDecliningRate;
    return d;
}

double ShownAmount(double raw) { return ReadBack(raw, kAmountMask); }

}  // namespace dorvo
