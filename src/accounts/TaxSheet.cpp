#include "accounts/TaxSheet.h"

#include "dataset/DatasetTitle.h"
#include "dataset/TaxPlanRows.h"

namespace dorvo {
namespace {

constexpr const char* kManualKind = "手動";
constexpr const char* kAutomaticKind = "自動";

void TakeEntries(TaxPlan& plan, const TaxSheetEntries& e, bool credits) {
    for (std::size_t i = 0; i < e.additions.size(); ++i)
        plan.additions.items[i + 1] = e.additions[i];
    for (std::size_t i = 0; i < e.deductions.size(); ++i)
        plan.deductions.items[i] = e.deductions[i];
    if (!credits)
        return;
    for (std::size_t i = 0; i < kSheetCredits; ++i) {
        plan.corporateCredits.items[i].amount = e.creditsCorporation[i];
        plan.residentCredits.items[i].amount = e.creditsInhabitant[i];
    }
}

double ChecklistTotal(const PeriodRecord& r, const std::string& title) {
    const auto found = r.taxChecklists.find(title);
    if (found == r.taxChecklists.end())
        return 0;
    double total = 0;
    for (int i = 0; i < kSheetChecklistItems; ++i)
        total += found->second.amounts[static_cast<std::size_t>(i)];
    return total;
}

}  // namespace

TaxSheetVariant VariantInForce(bool simulation, const TaxLinkage& linkage) {
    if (!simulation)
        return TaxSheetVariant::RealData;
    if (linkage.simulationLinked == 0)
        return TaxSheetVariant::UnlinkedManual;
    return linkage.postingType == 0 ? TaxSheetVariant::LinkedAuto : TaxSheetVariant::LinkedManual;
}

std::string PlanTitle(const std::string& datasetTitle, TaxSheetVariant variant) {
    switch (variant) {
        case TaxSheetVariant::RealData:
            return datasetTitle;
        case TaxSheetVariant::LinkedAuto:
            return TaxVariantTitle(datasetTitle, TaxVariant::LinkedAuto);
        case TaxSheetVariant::LinkedManual:
            return TaxVariantTitle(datasetTitle, TaxVariant::LinkedManual);
        case TaxSheetVariant::UnlinkedManual:
            return TaxVariantTitle(datasetTitle, TaxVariant::UnlinkedManual);
    }
    return datasetTitle;
}

TaxPlan& PlanInForce(PeriodRecord& record, const std::string& datasetTitle, TaxSheetVariant variant) {
    if (variant == TaxSheetVariant::RealData)
        return record.taxPlan;
    return record.taxVariants[PlanTitle(datasetTitle, variant)];
}

TaxSheetView RebuildTaxSheet(PeriodRecord& record, const DatasetSelection& sel, TaxSheetVariant variant,
                             const std::optional<TaxSheetEntries>& typed) {
    TaxSheetView view;
    view.variant = variant;
    view.title = PlanTitle(sel.Title(), variant);
    view.checklistEditable = variant == TaxSheetVariant::UnlinkedManual;
    view.creditsEditable = variant != TaxSheetVariant::LinkedManual;
    view.baseProfit = record.income.at(0).税引前当期利益;
    view.checklistTotal = view.checklistEditable ? ChecklistTotal(record, view.title) : 0;
    view.adjustedProfit = view.baseProfit - view.checklistTotal;

    TaxInputs inputs = TaxInputsOf(record.company, record.income.at(0), record.balance.at(0));
    if (sel.IsSimulation())
        inputs.preTaxProfit = view.adjustedProfit;
    TaxPlan& plan = PlanInForce(record, sel.Title(), variant);
    if (typed && variant != TaxSheetVariant::LinkedAuto)
        TakeEntries(plan, *typed, view.creditsEditable);
    view.automatic = ComputeAutomaticTax(inputs, plan);
    view.inForce = variant == TaxSheetVariant::LinkedAuto ? view.automatic : ComputeTaxSheet(inputs, plan);
    view.inForce.plan.main.種別 = variant == TaxSheetVariant::LinkedAuto ? kAutomaticKind : kManualKind;
    KeyTaxPlan(view.inForce.plan, view.title, sel.NenDo, sel.SeqNo);
    plan = view.inForce.plan;
    return view;
}

bool SetChecklist(PeriodRecord& record, const DatasetSelection& sel, TaxSheetVariant variant,
                  const std::array<double, kSheetChecklistItems>& amounts) {
    if (variant != TaxSheetVariant::UnlinkedManual)
        return false;
    const std::string title = PlanTitle(sel.Title(), variant);
    TaxChecklistRow& row = record.taxChecklists[title];
    row.key.ﾀｲﾄﾙ = title;
    row.key.事業年度 = sel.NenDo;
    row.key.SeqNo = sel.SeqNo;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        row.amounts[i] = amounts[i];
    return true;
}

TaxNavigationStart StartTaxNavigation(PeriodRecord record, const DatasetSelection& selection,
                                      TaxSheetVariant variant) {
    const TaxSheetView view = RebuildTaxSheet(record, selection, variant);
    TaxInputs inputs = TaxInputsOf(record.company, record.income.at(0), record.balance.at(0));
    inputs.preTaxProfit = view.adjustedProfit;
    const double previous = record.income.size() > 1 ? record.income[1].利益準備金積立額 : 0;
    return {view.inForce,
            NavigationSheetOf(inputs, view.inForce.plan, previous, record.income[0].利益準備金積立額)};
}

}  // namespace dorvo
