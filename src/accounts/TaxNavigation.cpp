#include "accounts/TaxNavigation.h"

#include "accounts/CorporateTax.h"

#include <algorithm>
#include <type_traits>

namespace dorvo {
namespace {

template <class T>
double Sum(const std::vector<T>& rows) {
    double sum = 0;
    for (int i = 0; i < static_cast<int>(rows.size()) && i < kNavigationRows; ++i) {
        if constexpr (std::is_same_v<T, TaxItem>) {
            sum += rows[static_cast<std::size_t>(i)].amount;
        } else {
            sum += rows[static_cast<std::size_t>(i)];
        }
    }
    return sum;
}

constexpr double kUndisclosedRate = 0.4;

// A loss is deducted only from income: the losses used are at most the income before them (none
// when there is no income), and what is left of them is carried into the next period. A total
// below zero is no loss.
void UseLosses(税務& t, TaxNavigationResult& r) {
    const double losses = std::max(r.lossesCarried + r.disasterLosses, 0.0);
    t.欠損金額 = 0;
    const double income = t.課税所得計算();
    r.lossesUsed = std::min(losses, std::max(income, 0.0));
    r.lossesCarriedOver = losses - r.lossesUsed;
    t.欠損金額 = r.lossesUsed;
}

}  // namespace

TaxNavigationResult NavigateTax(const TaxNavigationSheet& s) {
    TaxNavigationResult r;
    税務 t;
    t.前期利益積立金 = s.previousReserve;
    t.当期利益積立金 = s.currentReserve;
    t.Set決算月数(s.inputs.months);
    t.税引前当期利益 = s.inputs.preTaxProfit;
    t.資本金 = s.inputs.capital;
    t.資本積立金 = s.inputs.capitalReserve;
    t.交際費 = s.inputs.entertainment;
    t.法人FLAG = s.inputs.corporation ? 1 : 0;
    r.additions = Sum(s.additions);
    r.deductions = Sum(s.deductions);
    t.加算金額 = r.additions;
    t.減算金額 = r.deductions;
    r.lossesCarried = Sum(s.lossesCarried);
    r.disasterLosses = Sum(s.disasterLosses);
    UseLosses(t, r);
    r.taxable = t.課税所得計算();
    r.corporationBefore = t.控除前法人税額計算();
    t.留保金額 = s.retainedOn ? s.retained : 0;
    r.retainedTax = t.留保金税額計算();
    r.undisclosedTax = s.undisclosed * kUndisclosedRate;
    t.使途不明金重課額 = r.undisclosedTax;
    r.corporationForInhabitant = t.法人税明細計算();
    if (s.tokyo) {
        r.prefectural = t.都民税法人税割(r.corporationForInhabitant);
        t.都民税均等割();
    } else {
        r.prefectural = t.道府県民税法人税割(r.corporationForInhabitant);
        r.municipal = t.市町村民税法人税割(r.corporationForInhabitant);
        t.道府県民税均等割();
        t.市町村民税均等割();
    }
    r.enterprise = t.事業税額計算();
    t.利子割 = s.interestLevy;
    r.localBefore = t.控除前地方税計();
    r.creditsCorporation = Sum(s.creditsCorporation);
    r.creditsPrefectural = Sum(s.creditsPrefectural);
    r.creditsMunicipal = Sum(s.creditsMunicipal);
    t.税額控除法人税 = r.creditsCorporation;
    t.税額控除住民税 = r.creditsPrefectural + r.creditsMunicipal;
    t.最終税額計算();
    r.法人税額 = t.法人税額;
    r.法人事業税額 = t.法人事業税額;
    r.法人住民税額 = t.法人住民税額;
    r.税総額 = t.税総額;
    r.税率 = t.税率;
    return r;
}

TaxNavigationSheet NavigationSheetOf(const TaxInputs& inputs, const TaxPlan& plan, double previousReserve,
                                     double currentReserve) {
    TaxNavigationSheet s;
    s.inputs = inputs;
    s.previousReserve = previousReserve;
    s.currentReserve = currentReserve;
    // Addition row 1 is the plan's non-deductible entertainment expense.
    for (int i = 0; i < kSheetAdditionItems; ++i)
        s.additions.push_back(plan.additions.items[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kSheetDeductionItems; ++i)
        s.deductions.push_back(plan.deductions.items[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kSheetCredits; ++i) {
        s.creditsCorporation.push_back(plan.corporateCredits.items[static_cast<std::size_t>(i)].amount);
        s.creditsPrefectural.push_back(plan.residentCredits.items[static_cast<std::size_t>(i)].amount);
    }
    return s;
}

std::vector<TaxComparisonRow> CompareTax(const TaxSheetResult& current, const TaxNavigationResult& n) {
    const TaxMainRow& m = current.plan.main;
    const std::vector<TaxComparisonRow> lines = {
        {"課税対象額", current.shown.課税所得, n.taxable},
        {"減算金額", m.減算金額計, n.deductions + n.lossesUsed},
        {"法人税", m.法人税額, n.corporationBefore},
        {"法人住民税", current.shown.法人税割, n.prefectural + n.municipal},
        {"地方税計", m.法人住民税明細計, n.localBefore},
        {"特別控除･道府県民税", m.住民税控除計, n.creditsPrefectural},
        {"特別控除･市町村民税", 0, n.creditsMunicipal},
        {"課税の実効税率", m.最終税額実行税率, n.税率},
        {"最終法人税額", m.最終法人税額, n.法人税額},
        {"最終法人事業税額", m.最終法人事業税額, n.法人事業税額},
        {"最終法人住民税額", m.最終法人住民税額, n.法人住民税額},
        {"最終合計税額", m.最終合計税額, n.税総額},
    };
    std::vector<TaxComparisonRow> rows = lines;
    for (auto& row : rows)
        row.difference = row.navigated - row.current;
    return rows;
}

}  // namespace dorvo
