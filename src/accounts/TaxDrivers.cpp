#include "accounts/TaxDrivers.h"

#include "accounts/CorporateTax.h"

namespace dorvo {
namespace {

double Sum(const TaxItemListRow& list, int first, int count) {
    double sum = 0;
    for (int i = first; i < first + count && i < kTaxItemCount; ++i) sum += list.items[static_cast<std::size_t>(i)].amount;
    return sum;
}

// The common steps of every driver up to the credits; the additions besides row 1 and the
// deductions are given as sums.
void Compute(税務& t, const TaxInputs& in, double otherAdditions, double deductions) {
    t.税務Ini();
    t.Set決算月数(in.months);
    t.税引前当期利益 = in.preTaxProfit;
    t.資本金 = in.capital;
    t.資本積立金 = in.capitalReserve;
    t.交際費 = in.entertainment;
    t.法人FLAG = in.corporation ? 1 : 0;
    const double entertainment = t.Get交際費不算入額();
    t.加算金額 = entertainment + otherAdditions;
    t.減算金額 = deductions;
    t.欠損金額 = 0;
    t.課税所得計算();
    t.控除前法人税額計算();
    t.留保金額 = 0;
    t.留保金税額計算();
    t.使途不明金重課額 = 0;
    const double base = t.法人税明細計算();
    t.従業員数 = 0;
    t.都民税法人税割(base);
    t.都民税均等割();
    t.事業税額計算();
    t.利子割 = 0;
    t.控除前地方税計();
}

TaxSheetResult Fill(const 税務& t, const TaxPlan& source, double creditsCorporation, double creditsInhabitant) {
    TaxSheetResult out;
    out.plan = source;
    TaxMainRow& m = out.plan.main;
    out.plan.additions.items[0] = {kEntertainmentItemLabel, t.交際費不算入額};
    m.税引前当期利益 = t.税引前当期利益;
    m.加算金額計 = t.加算金額;
    m.減算金額計 = t.減算金額;
    m.法人税額 = t.法人税控除前額;
    m.留保金税額 = t.留保金税額;
    m.法人税明細計 = t.法人税控除前額 + t.留保金税額 + t.使途不明金重課額;
    m.道府県法人税割 = t.法人税割額;
    m.道府県事業税 = t.法人事業税控除前額;
    m.道府県均等割 = t.均等割額;
    m.利子割税額 = t.利子割;
    m.法人住民税明細計 = t.法人住民税控除前額;
    m.法人税控除計 = creditsCorporation;
    m.住民税控除計 = creditsInhabitant;
    m.最終法人税額 = t.法人税額;
    m.最終法人事業税額 = t.法人事業税額;
    m.最終法人住民税額 = t.法人住民税額;
    m.最終合計税額 = t.税総額;
    m.最終税額実行税率 = t.税率;
    TaxShown& s = out.shown;
    s.交際費不算入額 = t.交際費不算入額;
    s.課税所得 = t.課税所得;
    s.法人税控除前額 = t.法人税控除前額;
    s.控除前地方税計 = t.法人住民税控除前額;
    s.控除前税率 = t.控除前税率;
    s.法人税割 = t.法人税割額 + t.市町村法人税割額;
    s.地方税計_事業税除く = t.法人住民税控除前額 - t.法人事業税控除前額;
    s.控除前税額計 = s.地方税計_事業税除く + m.法人税明細計;
    s.住民税_控除後 = s.法人税割 - creditsInhabitant;
    return out;
}

TaxSheetResult Finish(税務& t, const TaxPlan& plan, double creditsCorporation, double creditsInhabitant) {
    t.控除前税率計算();
    t.税額控除法人税 = creditsCorporation;
    t.税額控除法人事業税 = 0;
    t.税額控除住民税 = creditsInhabitant;
    t.最終税額計算();
    return Fill(t, plan, creditsCorporation, creditsInhabitant);
}

}  // namespace

TaxInputs TaxInputsOf(const CompanyInfoRow& company, const IncomeStatementRow& income, const BalanceSheetRow& balance) {
    TaxInputs in;
    in.preTaxProfit = income.税引前当期利益;
    in.months = company.決算月数;
    in.capital = balance.資本金;
    in.capitalReserve = balance.資本準備金 + balance.自己株式;
    in.entertainment = income.交際費;
    in.corporation = company.法人または個人の区分.find("法人") != std::string::npos;
    return in;
}

TaxSheetResult ComputeTaxSheet(const TaxInputs& inputs, const TaxPlan& plan) {
    税務 t;
    Compute(t, inputs, Sum(plan.additions, 1, kSheetAdditionItems - 1), Sum(plan.deductions, 0, kSheetDeductionItems));
    return Finish(t, plan, Sum(plan.corporateCredits, 0, kSheetCredits), Sum(plan.residentCredits, 0, kSheetCredits));
}

TaxSheetResult ComputeAutomaticTax(const TaxInputs& inputs, const TaxPlan& plan) {
    税務 t;
    Compute(t, inputs, 0, 0);
    return Finish(t, plan, 0, 0);
}

double SimulationTaxTotal(const TaxInputs& inputs, const TaxPlan& basePlan) {
    return ComputeTaxSheet(inputs, basePlan).plan.main.最終合計税額;
}

}  // namespace dorvo
