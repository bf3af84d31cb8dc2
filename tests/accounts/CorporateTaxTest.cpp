// The corporate-tax computation on hand-worked figures (thousands of yen).
#include "accounts/CorporateTax.h"

#include <gtest/gtest.h>

#include "accounts/TaxDrivers.h"

namespace dorvo {
namespace {

// Builds a tax sheet from the period length in months and 資本金, the inputs the limits and brackets
// below depend on.
税務 Small(double months = 12, double capital = 10000) {
    税務 t;
    t.Set決算月数(months);
    t.資本金 = capital;
    return t;
}

TEST(CorporateTax, EntertainmentExpensesNotDeductible) {
    struct Case {
        double capital, expenses;
        std::int16_t amended;
        double months, expected;
    };
    const Case cases[] = {
        {10000, 5000, 0, 12, 1800},   // limit 4000: 1000 + 4000 × 0.2
        {30000, 2500, 0, 12, 500},    // limit 3000 lowered to 2500: 2500 × 0.2
        {30000, 5000, 1, 12, 1800},   // the amended limit 4000 also above 資本金 10000
        {30000, 5000, 0, 6, 3800},    // limit 1500: 3500 + 1500 × 0.2
        {60000, 1234.5, 0, 12, 1234.5},  // above 50000 nothing is deductible, returned uncut
        {10000, 0, 0, 12, 0},
        {10000, 4000.3, 0, 12, 800},  // 0.3 + 800 = 800.3, cut to 800
    };
    // A fresh sheet for each case, so the limit follows only that case's capital, months and
    // amendment flag.
    for (const auto& c : cases) {
        税務 t = Small(c.months, c.capital);
        t.平成14改正 = c.amended;
        t.交際費 = c.expenses;
        EXPECT_DOUBLE_EQ(t.Get交際費不算入額(), c.expected) << c.capital << " " << c.expenses;
    }
}

TEST(CorporateTax, CorporationTaxByIncomeCapitalAndMonths) {
    struct Case {
        double income, capital, months, tax;
    };
    // The 22 % band covers 8,000 over twelve months and shrinks with the months, to 4,000 for six;
    // income above the band is taxed at 30 %.
    const Case cases[] = {
        {10000, 10000, 12, 2360},   // 8000 × 0.22 + 2000 × 0.3
        {10000, 10000, 6, 2680},    // B = 4000: 4000 × 0.22 + 6000 × 0.3
        {5000, 10000, 12, 1100},    // 5000 × 0.22
        {10000, 200000, 12, 3000},  // above 資本金 100000: 0.3 on everything
        {0, 10000, 12, 0},
        {-500, 10000, 12, 0},
        {1234, 10000, 12, 271},  // 271.48 cut
    };
    for (const auto& c : cases) {
        税務 t = Small(c.months, c.capital);
        t.税引前当期利益 = c.income;
        // Taxable income is derived from the pre-tax profit first, and the tax is then computed
        // from it.
        t.課税所得計算();
        EXPECT_DOUBLE_EQ(t.控除前法人税額計算(), c.tax) << c.income << " " << c.months;
    }
}

TEST(CorporateTax, RetainedEarningsTaxSteps) {
    // Deduction: max(15000, profit × 0.35, 資本金 × 0.25 − (前期 − 当期 reserves)).
    税務 t = Small(12, 10000);
    t.税引前当期利益 = 20000;  // 7000; 15000 is the largest
    struct Case {
        double retained, tax;
    };
    // The taxable retained amount T is the retained amount less the 15,000 deduction. It is taxed
    // at 10 % up to 30,000, 15 % up to 100,000 and 20 % beyond.
    const Case cases[] = {
        {15000, 0},
        {45000, 3000},              // T = 30000: 10 %
        {65000, 3000 + 3000},       // T = 50000: 3000 + 20000 × 0.15
        {135000, 3000 + 10500 + 4000},  // T = 120000: 3000 + 70000 × 0.15 + 20000 × 0.2
    };
    for (const auto& c : cases) {
        // The same sheet is reused; only the retained amount changes between cases.
        t.留保金額 = c.retained;
        EXPECT_DOUBLE_EQ(t.留保金税額計算(), c.tax) << c.retained;
    }
    t.税引前当期利益 = 100000;  // profit × 0.35 = 35000 now deducts more
    t.留保金額 = 45000;
    // The deduction is now 35,000, and (45,000 − 35,000) × 10 % = 1,000.
    EXPECT_DOUBLE_EQ(t.留保金税額計算(), 1000);
}

TEST(CorporateTax, InhabitantTaxRateByCorporationTaxAndCapital) {
    struct Case {
        double base, capital, reserve, tax;
    };
    // The reduced 17.3 % applies while the base is at most 10,000 and capital plus reserve is at
    // most 100,000; otherwise the rate is 20.7 %. Results are cut down to a whole amount.
    const Case cases[] = {
        {9000, 10000, 0, 1557},      // 9000 × 0.173
        {12000, 10000, 0, 2484},     // 12000 × 0.207
        {10000, 10000, 0, 1730},     // A = 10000 still takes the reduced rate
        {10001, 10000, 0, 2070},     // 2070.207 cut
        {9000, 60000, 50000, 1863},  // capital and reserve above 100000: 9000 × 0.207
        {0, 10000, 0, 0},
    };
    for (const auto& c : cases) {
        税務 t = Small(12, c.capital);
        t.資本積立金 = c.reserve;
        EXPECT_DOUBLE_EQ(t.都民税法人税割(c.base), c.tax) << c.base;
        EXPECT_DOUBLE_EQ(t.道府県民税法人税割(c.base), c.tax) << c.base;
        // Either call also stores its result in 法人税割額.
        EXPECT_DOUBLE_EQ(t.法人税割額, c.tax);
    }
}

TEST(CorporateTax, EnterpriseTaxBrackets) {
    struct Case {
        double income, capital, months, tax;
    };
    // The bands are 5 % on the first 4,000, 7.3 % on the next 4,000 and 9.6 % beyond, with both
    // band limits prorated by months. The 1.05 factor applies in the 30,000 row and for capital
    // above 100,000, but not at 20,000.
    const Case cases[] = {
        {30000, 10000, 12, 2734},  // (4000 × 0.05 + 4000 × 0.073 + 22000 × 0.096) × 1.05 = 2734.2
        {3000, 10000, 12, 150},    // 3000 × 0.05
        {6000, 10000, 12, 346},    // 200 + 2000 × 0.073
        {20000, 10000, 12, 1644},  // 200 + 292 + 12000 × 0.096 = 1644, no surcharge
        {6000, 10000, 6, 438},     // D1 = 2000, D2 = 4000: 100 + 2000 × 0.073 + 2000 × 0.096
        {6000, 150000, 12, 363},   // capital above 100000: 346 × 1.05 = 363.3
    };
    for (const auto& c : cases) {
        税務 t = Small(c.months, c.capital);
        t.税引前当期利益 = c.income;
        t.課税所得計算();
        EXPECT_DOUBLE_EQ(t.事業税額計算(), c.tax) << c.income;
    }
}

TEST(TaxSheet, AWholeSheetWorkedByHand) {
    // Profit 10000, 資本金 10000, 交際費 5000, 12 months: not deductible 1800, taxable 11800.
    TaxInputs in;
    in.preTaxProfit = 10000;
    in.capital = 10000;
    in.entertainment = 5000;
    TaxPlan plan;
    // ComputeTaxSheet fills the plan's main row and the shown figures, and puts the entertainment
    // disallowance in the first addition item.
    const auto r = ComputeTaxSheet(in, plan);
    const TaxMainRow& m = r.plan.main;
    EXPECT_EQ(r.plan.additions.items[0].label, "交際費の不算入額");
    EXPECT_DOUBLE_EQ(r.plan.additions.items[0].amount, 1800);
    EXPECT_DOUBLE_EQ(r.shown.課税所得, 11800);
    // 8000 × 0.22 + 3800 × 0.3 = 1760 + 1140 = 2900.
    EXPECT_DOUBLE_EQ(m.法人税額, 2900);
    // 2900 ≤ 10000: 2900 × 0.173 = 501.7, shown 501.70, cut to 501.
    EXPECT_DOUBLE_EQ(m.道府県法人税割, 501);
    // 200 + 292 + 3800 × 0.096 = 856.8 → 856.
    EXPECT_DOUBLE_EQ(m.道府県事業税, 856);
    EXPECT_DOUBLE_EQ(m.法人住民税明細計, 501 + 856);
    EXPECT_DOUBLE_EQ(m.最終法人税額, 2900);
    EXPECT_DOUBLE_EQ(m.最終法人事業税額, 856);
    EXPECT_DOUBLE_EQ(m.最終法人住民税額, 501);
    // 2,900 + 856 + 501 = 4,257, which is the 42.57 % effective rate on the 10,000 profit.
    EXPECT_DOUBLE_EQ(m.最終合計税額, 4257);
    EXPECT_DOUBLE_EQ(m.最終税額実行税率, 42.57);
    EXPECT_DOUBLE_EQ(r.shown.控除前税率, 42.57);
}

TEST(TaxSheet, AdditionsDeductionsAndCreditsOfThePlan) {
    TaxInputs in;
    in.preTaxProfit = 10000;
    in.capital = 10000;
    TaxPlan plan;
    plan.additions.items[1] = {"寄付金損金不算入額", 500};
    plan.additions.items[8] = {"九番目", 99999};  // beyond the sheet's eight items: not counted
    plan.deductions.items[0] = {"受取配当等の益金不算入額", 2500};
    plan.corporateCredits.items[0] = {"機械等の優遇税制（税額控除額）", 3000};
    plan.residentCredits.items[1] = {"", 100};
    const auto r = ComputeTaxSheet(in, plan);
    const TaxMainRow& m = r.plan.main;
    EXPECT_DOUBLE_EQ(m.加算金額計, 500);
    EXPECT_DOUBLE_EQ(m.減算金額計, 2500);
    // 10,000 + 500 − 2,500 = 8,000.
    EXPECT_DOUBLE_EQ(r.shown.課税所得, 8000);
    EXPECT_DOUBLE_EQ(m.法人税額, 1760);  // 8000 × 0.22 before credits
    // Credits above the corporation tax leave it at 0.
    EXPECT_DOUBLE_EQ(m.最終法人税額, 0);
    // 1760 × 0.173 = 304.48 → 304; enterprise 200 + 292 = 492; the credit of 100 against
    // inhabitant tax: 304 + 492 − 100 − 492 = 204.
    EXPECT_DOUBLE_EQ(m.最終法人住民税額, 204);
    EXPECT_DOUBLE_EQ(m.最終合計税額, 0 + 492 + 204);
    EXPECT_DOUBLE_EQ(m.法人税控除計, 3000);
    EXPECT_DOUBLE_EQ(m.住民税控除計, 100);
}

TEST(TaxSheet, ProfitZeroGivesNoTaxAndNoRate) {
    TaxPlan plan;
    plan.residentCredits.items[0] = {"", 50};
    const auto r = ComputeTaxSheet(TaxInputs{}, plan);
    EXPECT_DOUBLE_EQ(r.shown.課税所得, 0);
    EXPECT_DOUBLE_EQ(r.plan.main.法人税額, 0);
    EXPECT_DOUBLE_EQ(r.plan.main.道府県事業税, 0);
    EXPECT_DOUBLE_EQ(r.plan.main.最終税額実行税率, 0);
    // An inhabitant-tax credit with nothing to credit against goes below 0, as written.
    EXPECT_DOUBLE_EQ(r.plan.main.最終法人住民税額, -50);
    const auto automatic = ComputeAutomaticTax(TaxInputs{}, plan);
    EXPECT_DOUBLE_EQ(automatic.plan.main.最終合計税額, 0);
}

}  // namespace
}  // namespace dorvo
