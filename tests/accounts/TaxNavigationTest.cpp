// The tax sheet's plan in force and the tax navigation, on hand-worked figures.
#include <gtest/gtest.h>

#include "accounts/TaxNavigation.h"
#include "accounts/TaxSheet.h"

namespace dorvo {
namespace {

TaxInputs Small(double profit) {
    TaxInputs in;
    in.preTaxProfit = profit;
    in.capital = 10000;
    return in;
}

TEST(TaxNavigation, ALossCarriedForwardEqualToTheIncomeLeavesNoIncomeTax) {
    TaxNavigationSheet s;
    s.inputs = Small(10000);
    s.lossesCarried = {6000};
    s.disasterLosses = {4000};
    const auto r = NavigateTax(s);
    EXPECT_DOUBLE_EQ(r.taxable, 0);
    EXPECT_DOUBLE_EQ(r.corporationBefore, 0);
    EXPECT_DOUBLE_EQ(r.enterprise, 0);
    EXPECT_DOUBLE_EQ(r.prefectural, 0);
    EXPECT_DOUBLE_EQ(r.税総額, 0);
    EXPECT_DOUBLE_EQ(r.lossesCarried + r.disasterLosses, 10000);
}

// Losses deduct no more than the income before them; the rest is carried into the next period
// and the taxable income never goes below zero because of them.
TEST(TaxNavigation, LossesAboveTheIncomeAreCarriedForwardAndLeaveNoTax) {
    struct Case {
        double profit, deduction, carried, disaster;
        double used, carriedOver, taxable, corporation, total;
    };
    const Case cases[] = {
        // 60,000 of losses against an income of 54,080: 54,080 used, 5,920 carried, no tax.
        {54080, 0, 60000, 0, 54080, 5920, 0, 0, 0},
        // Income 10,000 − 2,000 = 8,000 against 3,000 + 7,000: 8,000 used, 2,000 carried.
        {10000, 2000, 3000, 7000, 8000, 2000, 0, 0, 0},
        // A loss year: nothing to deduct from, all 3,000 carried; the period's own loss stays.
        {-5000, 0, 3000, 0, 0, 3000, -5000, 0, 0},
        // Losses below the income are used whole: taxable 15,000, corporation tax 8,000 × 0.22 +
        // 7,000 × 0.3 = 3,860; enterprise 200 + 292 + 7,000 × 0.096 = 1,164; inhabitant 3,860 ×
        // 0.173 = 667.78 → 667; in total 5,691.
        {20000, 0, 5000, 0, 5000, 0, 15000, 3860, 5691},
    };
    for (const auto& c : cases) {
        TaxNavigationSheet s;
        s.inputs = Small(c.profit);
        s.deductions = {{"受取配当等の益金不算入額", c.deduction}};
        s.lossesCarried = {c.carried};
        s.disasterLosses = {c.disaster};
        const auto r = NavigateTax(s);
        const std::string name = std::to_string(c.profit) + " / " + std::to_string(c.carried);
        EXPECT_DOUBLE_EQ(r.lossesCarried, c.carried) << name;
        EXPECT_DOUBLE_EQ(r.disasterLosses, c.disaster) << name;
        EXPECT_DOUBLE_EQ(r.lossesUsed, c.used) << name;
        EXPECT_DOUBLE_EQ(r.lossesCarriedOver, c.carriedOver) << name;
        EXPECT_DOUBLE_EQ(r.taxable, c.taxable) << name;
        EXPECT_DOUBLE_EQ(r.corporationBefore, c.corporation) << name;
        EXPECT_DOUBLE_EQ(r.税総額, c.total) << name;
    }
}

// The comparison's 減算金額 holds the deductions and the losses actually used.
TEST(TaxNavigation, TheComparisonDeductsOnlyTheLossesUsed) {
    const TaxSheetResult current = ComputeTaxSheet(Small(54080), TaxPlan{});
    TaxNavigationSheet s = NavigationSheetOf(Small(54080), current.plan, 0, 0);
    s.deductions.push_back({"受取配当等の益金不算入額", 500});
    s.lossesCarried = {60000};
    const auto rows = CompareTax(current, NavigateTax(s));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].item, "課税対象額");
    EXPECT_DOUBLE_EQ(rows[0].navigated, 0);
    EXPECT_EQ(rows[1].item, "減算金額");
    EXPECT_DOUBLE_EQ(rows[1].navigated, 54080);  // 500 + 53,580 of the 60,000
    EXPECT_EQ(rows.back().item, "最終合計税額");
    EXPECT_DOUBLE_EQ(rows.back().navigated, 0);
}

TEST(TaxNavigation, UndisclosedExpenditureRaisesTheCorporationTaxForInhabitantTax) {
    TaxNavigationSheet s;
    s.inputs = Small(10000);  // corporation tax 2360
    const double without = NavigateTax(s).corporationForInhabitant;
    s.undisclosed = 1000;
    const auto r = NavigateTax(s);
    EXPECT_DOUBLE_EQ(without, 2360);
    EXPECT_DOUBLE_EQ(r.corporationForInhabitant, 2360 + 400);
    // 2760 × 0.173 = 477.48 → 477 on the inhabitant tax; the corporation tax itself stays 2360.
    EXPECT_DOUBLE_EQ(r.prefectural, 477);
    EXPECT_DOUBLE_EQ(r.法人税額, 2360);
}

TEST(TaxNavigation, SeparateOrTokyoRulesAndCreditsBelowZero) {
    TaxNavigationSheet s;
    s.inputs = Small(10000);
    s.tokyo = false;
    s.creditsPrefectural = {300};
    s.creditsMunicipal = {200};
    const auto r = NavigateTax(s);
    // 2360 × 0.173 = 408.28 → 408 prefectural; the municipal levy on corporation tax is 0.
    EXPECT_DOUBLE_EQ(r.prefectural, 408);
    EXPECT_DOUBLE_EQ(r.municipal, 0);
    // Enterprise 200 + 292 + 2000 × 0.096 = 684; inhabitant 408 + 684 − 500 − 684 = −92.
    EXPECT_DOUBLE_EQ(r.法人住民税額, -92);
    // The retained-earnings switch: off, the amount is not taxed.
    s.retained = 50000;
    EXPECT_DOUBLE_EQ(NavigateTax(s).retainedTax, 0);
    s.retainedOn = true;  // 50000 − 15000 = 35000: 3000 + 5000 × 0.15
    EXPECT_DOUBLE_EQ(NavigateTax(s).retainedTax, 3750);
}

TEST(TaxNavigation, TheComparisonIsNavigatedLessCurrent) {
    const TaxSheetResult current = ComputeTaxSheet(Small(10000), TaxPlan{});
    TaxNavigationSheet s = NavigationSheetOf(Small(10000), current.plan, 0, 0);
    s.deductions.push_back({"受取配当等の益金不算入額", 2000});
    const auto rows = CompareTax(current, NavigateTax(s));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].item, "課税対象額");
    EXPECT_DOUBLE_EQ(rows[0].current, 10000);
    EXPECT_DOUBLE_EQ(rows[0].navigated, 8000);
    EXPECT_DOUBLE_EQ(rows[0].difference, -2000);
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(row.difference, row.navigated - row.current) << row.item;
    EXPECT_EQ(rows.back().item, "最終合計税額");
}

TEST(TaxSheetVariants, ThePlanInForceFollowsTheDatasetAndTheSettings) {
    struct Case {
        bool simulation;
        std::int32_t linked;
        std::int16_t column;
        TaxSheetVariant variant;
        const char* title;
    };
    const Case cases[] = {
        {false, 1, 0, TaxSheetVariant::RealData, "実データ"},
        {true, 0, 0, TaxSheetVariant::UnlinkedManual, "ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動"},
        {true, 1, 0, TaxSheetVariant::LinkedAuto, "ｼﾐｭﾚｰｼｮﾝ-001:連動ON/自動"},
        {true, 1, 1, TaxSheetVariant::LinkedManual, "ｼﾐｭﾚｰｼｮﾝ-001:連動ON/手動"},
    };
    for (const auto& c : cases) {
        TaxLinkage linkage;
        linkage.simulationLinked = c.linked;
        linkage.postingType = c.column;
        const auto v = VariantInForce(c.simulation, linkage);
        EXPECT_EQ(v, c.variant);
        EXPECT_EQ(PlanTitle(c.simulation ? "ｼﾐｭﾚｰｼｮﾝ-001" : "実データ", v), c.title);
    }
}

// A period of the small company: profit 10000, 12 months.
PeriodRecord Period() {
    PeriodRecord r;
    r.company.決算月数 = 12;
    r.company.法人または個人の区分 = "法人";
    r.income.resize(2);
    r.balance.resize(2);
    r.income[0].税引前当期利益 = 10000;
    r.balance[0].資本金 = 10000;
    return r;
}

DatasetSelection Simulation() {
    DatasetSelection sel;
    sel.Mode = 1;
    sel.SymNo = 1;
    sel.NenDo = 48;
    sel.SeqNo = 3;
    return sel;
}

TEST(TaxSheetVariants, TheRebuildStoresThePlanInForceOnly) {
    PeriodRecord r = Period();
    const DatasetSelection sel = Simulation();
    TaxSheetEntries typed;
    typed.deductions[0] = {"受取配当等の益金不算入額", 2000};
    typed.creditsCorporation[0] = 100;
    // 連動OFF/手動 takes the entries and a checklist of 1000, which lowers the profit used.
    ASSERT_TRUE(SetChecklist(r, sel, TaxSheetVariant::UnlinkedManual, {1000}));
    const auto off = RebuildTaxSheet(r, sel, TaxSheetVariant::UnlinkedManual, typed);
    EXPECT_DOUBLE_EQ(off.adjustedProfit, 9000);
    EXPECT_DOUBLE_EQ(off.inForce.shown.課税所得, 7000);  // 9000 − 2000
    EXPECT_DOUBLE_EQ(off.inForce.plan.main.最終法人税額, 7000 * 0.22 - 100);
    const TaxPlan& stored = r.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動");
    EXPECT_EQ(stored.main.種別, "手動");
    EXPECT_EQ(stored.main.key.ﾀｲﾄﾙ, "ｼﾐｭﾚｰｼｮﾝ-001:連動OFF/手動");
    EXPECT_DOUBLE_EQ(stored.deductions.items[0].amount, 2000);
    EXPECT_TRUE(r.taxPlan == TaxPlan{}) << "the simulation's own plan is not the one in force";
    // 連動ON/手動 refuses the checklist and keeps its credits.
    EXPECT_FALSE(SetChecklist(r, sel, TaxSheetVariant::LinkedManual, {5}));
    const auto manual = RebuildTaxSheet(r, sel, TaxSheetVariant::LinkedManual, typed);
    EXPECT_DOUBLE_EQ(manual.adjustedProfit, 10000);
    EXPECT_DOUBLE_EQ(manual.inForce.plan.main.法人税控除計, 0);
    EXPECT_FALSE(manual.creditsEditable);
    // 連動ON/自動 computes from the profit with the entertainment expense only.
    const auto automatic = RebuildTaxSheet(r, sel, TaxSheetVariant::LinkedAuto, typed);
    EXPECT_DOUBLE_EQ(automatic.inForce.shown.課税所得, 10000);
    EXPECT_EQ(r.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-001:連動ON/自動").main.種別, "自動");
}

}  // namespace
}  // namespace dorvo
