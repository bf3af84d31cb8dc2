// The capital-investment navigation's derived amounts, worked out by hand.
#include <gtest/gtest.h>

#include "journal/CapitalInvestment.h"
#include "journal/InvestmentCredit.h"

namespace dorvo {
namespace {

InvestmentInputs OwnFunds(double price) {
    InvestmentInputs in;
    in.price = price;
    return in;
}

// Each share is a percentage of the price rounded to a whole amount on its own, so 500.5 becomes
// 501 for both halves and the raised total can exceed the price; SharesFit accepts shares summing
// to 100 and refuses 50 + 30 + 30 = 110.
TEST(CapitalInvestmentTest, RaisedAmountsAreWholeThousandsOfThePrice) {
    EXPECT_EQ(RaisedAmounts(1000, {50, 30, 20}), (std::array<double, 3>{500, 300, 200}));
    // 1,001 × 50 % = 500.5, shown as 501 twice: 1,002 raised for a price of 1,001.
    EXPECT_EQ(RaisedAmounts(1001, {50, 50, 0}), (std::array<double, 3>{501, 501, 0}));
    EXPECT_TRUE(SharesFit({50, 30, 20}));
    EXPECT_FALSE(SharesFit({50, 30, 30}));
}

// Each bound falls into the higher class and the value one below it into the lower, so the classes
// change at 30,000 and at 100,000.
TEST(CapitalInvestmentTest, CapitalClassBounds) {
    const struct {
        double capital;
        int capitalClass;
    } cases[] = {{29999, 1}, {30000, 2}, {99999, 2}, {100000, 3}};
    for (const auto& c : cases) EXPECT_EQ(CapitalClassOf(c.capital), c.capitalClass) << c.capital;
}

// In class 2, own funds of 1,800 get special depreciation without the credit while an instalment
// of 1,800 gets neither; at 2,000 both modes get both, with the price as the credit base. Class 1
// own funds get both from 1,600, and class 3 is offered nothing in any mode.
TEST(CapitalInvestmentTest, MeasuresOfferedByModeClassAndAmount) {
    const auto lease = [](double fee, int years) {
        InvestmentInputs in;
        in.financing = Financing::FinanceLease;
        in.monthlyLease = fee;
        in.leaseYears = years;
        return in;
    };
    const auto instalment = [](double price) {
        InvestmentInputs in;
        in.financing = Financing::Instalment;
        in.instalmentPrice = price;
        return in;
    };
    // A rental is offered neither measure, as the last case expects.
    InvestmentInputs rental;
    rental.financing = Financing::Rental;
    rental.annualRental = 9000;
    const struct {
        const char* name;
        InvestmentInputs in;
        int capitalClass;
        bool special, credit;
        double base;
    } cases[] = {
        {"class 2 own funds 1,800", OwnFunds(1800), 2, true, false, 0},
        {"class 2 own funds 2,000", OwnFunds(2000), 2, true, true, 2000},
        {"class 1 own funds 1,600", OwnFunds(1600), 1, true, true, 1600},
        {"class 1 own funds 1,599", OwnFunds(1599), 1, false, false, 0},
        {"class 3 own funds", OwnFunds(50000), 3, false, false, 0},
        {"class 2 instalment 1,800", instalment(1800), 2, false, false, 0},
        {"class 2 instalment 2,000", instalment(2000), 2, true, true, 2000},
        {"class 3 instalment", instalment(50000), 3, false, false, 0},
        // 40 × 5 × 12 = 2,400 ≥ 2,100; the base is 60 % of it.
        {"lease 40 for 5 years", lease(40, 5), 1, false, true, 1440},
        {"lease 40 for 4 years", lease(40, 4), 1, false, false, 0},
        {"lease 34 for 5 years (2,040)", lease(34, 5), 1, false, false, 0},
        {"class 3 lease", lease(40, 5), 3, false, false, 0},
        {"rental", rental, 1, false, false, 0},
    };
    for (const auto& c : cases) {
        const MeasureOffer offer = OfferedMeasures(c.in, c.capitalClass);
        EXPECT_EQ(offer.specialDepreciation, c.special) << c.name;
        EXPECT_EQ(offer.taxCredit, c.credit) << c.name;
        EXPECT_DOUBLE_EQ(offer.creditBase, c.base) << c.name;
    }
    // MeasureAllowed turns a chosen credit into None when the offer lacks the credit, and keeps
    // special depreciation when it is offered.
    EXPECT_EQ(MeasureAllowed(Measure::TaxCredit, OfferedMeasures(OwnFunds(1800), 2)), Measure::None);
    EXPECT_EQ(MeasureAllowed(Measure::SpecialDepreciation, OfferedMeasures(OwnFunds(1800), 2)),
              Measure::SpecialDepreciation);
    // LeaseTotal multiplies the monthly fee by the years and by twelve; LeasePeriodAmount
    // multiplies it by the months: 40 × 9 = 360.
    EXPECT_DOUBLE_EQ(LeaseTotal(40, 5), 2400);
    EXPECT_DOUBLE_EQ(LeasePeriodAmount(40, 9), 360);
}

TEST(CapitalInvestmentTest, OrdinaryAndSpecialDepreciation) {
    InvestmentInputs in = OwnFunds(2000);
    // 2,000 × 0.369 = 738; next year (2,000 − 738) × 0.369 = 465.678.
    Depreciation d = DepreciationOf(in);
    EXPECT_DOUBLE_EQ(d.ordinary, 738);
    EXPECT_NEAR(d.ordinaryNext, 465.678, 1e-9);
    // ShownAmount takes 465.678 to 466 and 244.278 to 244, so it rounds to the nearest whole
    // amount rather than cutting off the fraction.
    EXPECT_EQ(ShownAmount(d.ordinaryNext), 466);
    // Special 30 %: 600, no rest; next year (2,000 − 1,338) × 0.369 = 244.278.
    in.measure = Measure::SpecialDepreciation;
    d = DepreciationOf(in);
    EXPECT_DOUBLE_EQ(d.special, 600);
    // With the rate left at its default of 30 %, the whole special amount is taken in the first
    // year, so specialNext holds nothing.
    EXPECT_FALSE(d.specialNext);
    EXPECT_NEAR(d.ordinaryNext, 244.278, 1e-9);
    EXPECT_EQ(ShownAmount(d.ordinaryNext), 244);
    // 20 %: 400 and the rest (0.30 − 0.20) × 2,000 = 200; next year 862 × 0.369 = 318.078.
    in.specialRate = 20;
    d = DepreciationOf(in);
    EXPECT_DOUBLE_EQ(d.special, 400);
    EXPECT_NEAR(d.specialNext.value_or(-1), 200, 1e-9);
    EXPECT_EQ(ShownAmount(d.ordinaryNext), 318);
    // Back to none: 466 again. Six months of use: 369, next year 1,631 × 0.369 = 601.839.
    in.measure = Measure::None;
    EXPECT_EQ(ShownAmount(DepreciationOf(in).ordinaryNext), 466);
    // Six months of use halve the first year's ordinary amount: 738 × 6 / 12 = 369.
    in.monthsOfUse = 6;
    EXPECT_DOUBLE_EQ(DepreciationOf(in).ordinary, 369);
    EXPECT_EQ(ShownAmount(DepreciationOf(in).ordinaryNext), 602);
    // Lease and rental are not depreciated.
    in.financing = Financing::FinanceLease;
    EXPECT_DOUBLE_EQ(DepreciationOf(in).ordinary, 0);
    EXPECT_DOUBLE_EQ(DepreciationOf(in).ordinaryNext, 0);
}

// Each case gives the price, the number of instalments and the months of use. Paid counts the
// instalments that fall within those months, and due counts the next twelve, capped by the
// instalments left; the last instalment takes the rounding remainder.
TEST(CapitalInvestmentTest, InstalmentsPaidAndDueWithinAYear) {
    const struct {
        double price;
        int count, months;
        double paid, due;
    } cases[] = {
        {2400, 24, 6, 600, 1200},  // 100 a month; 24 > 6 + 12: twelve instalments due
        {1200, 10, 6, 720, 480},   // 120 a month; 10 ≤ 18: the rest is due
        {1000, 3, 2, 666, 334},    // 333, 333 and the remainder 334 last
        {1000, 3, 3, 1000, 0},
        {500, 0, 6, 500, 0},       // no instalments counts as one
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(InstalmentsPaid(c.price, c.count, c.months), c.paid) << c.price << "/" << c.count;
        EXPECT_DOUBLE_EQ(InstalmentDueWithinYear(c.price, c.count, c.months), c.due) << c.price << "/" << c.count;
    }
}

TEST(CapitalInvestmentTest, TaxCreditIsCappedByAFifthOfTheTrialCorporationTax) {
    const struct {
        double share, trialTax;
        InvestmentTaxCredit credit;
    } cases[] = {
        // 2,000 × 7 % = 140 against 0.2 × 440 = 88; local 15.224; next 52 and 8.996.
        {100, 440, {88, 15, 52, 9}},
        // Under the cap: 140, local 24.22, nothing left.
        {100, 1000, {140, 24, 0, 0}},
        // Half the rate: 70, local 12.11; next year 140 − 70.
        {50, 1000, {70, 12, 70, 12}},
        // No corporation tax: no credit this year.
        {100, 0.05, {0, 0, 140, 24}},
    };
    for (const auto& c : cases) {
        // The price is fixed at 2,000 and share scales the 7 % rate, so 50 halves it. In every
        // case the local amount is 17.3 % of the corporation amount, for example 88 × 0.173 =
        // 15.224, shown as 15. A trial tax of 0.05 gives a cap of 0.01, which comes out as 0, so
        // all 140 moves to next year.
        const InvestmentTaxCredit got = InvestmentCreditOf(2000, c.share, c.trialTax);
        EXPECT_DOUBLE_EQ(got.corporation, c.credit.corporation) << c.trialTax;
        EXPECT_DOUBLE_EQ(got.local, c.credit.local) << c.trialTax;
        EXPECT_DOUBLE_EQ(got.corporationNext, c.credit.corporationNext) << c.trialTax;
        EXPECT_DOUBLE_EQ(got.localNext, c.credit.localNext) << c.trialTax;
    }
}

TEST(CapitalInvestmentTest, TrialRunLowersTheProfitByTheDepreciation) {
    CreditTaxBasis basis;
    basis.inputs.preTaxProfit = 2738;
    basis.inputs.capital = 10000;
    // The credit is put into the worksheet's first corporate credit item, which is what the manual
    // trial subtracts.
    basis.plan.corporateCredits.items[0].amount = 100;
    // 2,738 − 738 = 2,000 taxable: 2,000 × 0.22 = 440, less the worksheet's own credit of 100.
    EXPECT_DOUBLE_EQ(TrialCorporationTax(basis, 738), 340);
    // The automatic computation reads no credits.
    basis.automatic = true;
    EXPECT_DOUBLE_EQ(TrialCorporationTax(basis, 738), 440);
}

}  // namespace
}  // namespace dorvo
