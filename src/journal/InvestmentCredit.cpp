/*
 * Builds the basis for a trial tax run, prices the investment tax credit against that run, and
 * books an approved credit into a worksheet's credit rows before saving. The basis holds the
 * inputs and plan in force. The trial reruns that plan with the profit lowered, and its
 * corporation tax caps the credit. Completion adds the credit to a copy of the loaded record,
 * relinks the simulation tax and saves, and it changes the loaded dataset only after the save
 * returns.
 */
#include "journal/InvestmentCredit.h"

#include <algorithm>

#include "base/Prompter.h"
#include "base/Rounding.h"
#include "journal/TaxLinkageOnSheets.h"
#include "storage/DbError.h"

namespace dorvo {
namespace {

constexpr double kLeastCorporationTax = 0.1;

}  // namespace

CreditTaxBasis CreditTaxBasisOf(PeriodRecord record, const DatasetSelection& selection,
                                TaxSheetVariant variant) {
    // The record is a by-value parameter, so nothing done to it here reaches the caller's record.
    const TaxSheetView view = RebuildTaxSheet(record, selection, variant);
    CreditTaxBasis basis;
    basis.inputs = TaxInputsOf(record.company, record.income.at(0), record.balance.at(0));
    if (selection.IsSimulation())
        basis.inputs.preTaxProfit = view.adjustedProfit;
    basis.plan = PlanInForce(record, selection.Title(), variant);
    basis.automatic = variant == TaxSheetVariant::LinkedAuto;
    return basis;
}

double TrialCorporationTax(const CreditTaxBasis& basis, double ordinaryDepreciation) {
    TaxInputs trial = basis.inputs;
    trial.preTaxProfit -= ordinaryDepreciation;
    const TaxSheetResult r =
        basis.automatic ? ComputeAutomaticTax(trial, basis.plan) : ComputeTaxSheet(trial, basis.plan);
    return r.plan.main.最終法人税額;
}

InvestmentTaxCredit InvestmentCreditOf(double creditBase, double share, double trialCorporationTax) {
    const double rate = share * 0.01 * kInvestmentCreditRate;
    // Example: a base of 10,000,000 at share 100 gives 700,000 uncapped; with a trial tax of
    // 2,000,000 the cap is 400,000, so the credit is 400,000 before truncation.
    const double corporation = trialCorporationTax >= kLeastCorporationTax
                                   ? std::min(creditBase * rate, kCreditTaxLimit * trialCorporationTax)
                                   : 0;
    // The carry-forward is figured from the full 7 % of the base whatever the share: in the
    // example above, 700,000 − 400,000 = 300,000 before truncation.
    const double next = creditBase * kInvestmentCreditRate - corporation;
    return {TruncThousand(corporation), TruncThousand(corporation * kLocalCreditRate), TruncThousand(next),
            TruncThousand(next * kLocalCreditRate)};
}

TaxSheetVariant CreditVariant(TaxSheetVariant inForce) {
    return inForce == TaxSheetVariant::LinkedAuto ? TaxSheetVariant::LinkedManual : inForce;
}

void AddInvestmentCredit(PeriodRecord& record, const DatasetSelection& selection, TaxSheetVariant variant,
                         const InvestmentTaxCredit& credit) {
    TaxPlan& plan = PlanInForce(record, selection.Title(), CreditVariant(variant));
    // Needs a first item in both credit lists. The credit is added to what those rows already
    // hold, so adding the same credit twice counts it twice.
    plan.corporateCredits.items[0].amount += credit.corporation;
    plan.residentCredits.items[0].amount += credit.local;
}

std::optional<Notice> CompleteInvestmentCredit(LoadedDataset& sim, const PeriodRecord& real,
                                               const TaxLinkage& linkage, const InvestmentTaxCredit& credit,
                                               const SaveOptions& options) {
    // The record and images are edited as copies, so a save that throws DbError leaves the loaded
    // dataset as it was. Only DbError is turned into a notice.
    PeriodRecord record = sim.record;
    AddInvestmentCredit(record, sim.selection, VariantInForce(sim.selection.IsSimulation(), linkage), credit);
    RelinkSimulationTax(record, sim.selection, real, linkage);
    TableImages images = sim.images;
    try {
        SaveDataset(sim.selection, record, images, options);
    } catch (const DbError& e) {
        return Notice{e.what(), FailureTitle("データの保存"), NoticeIcon::Exclamation};
    }
    sim.record = std::move(record);
    sim.images = std::move(images);
    return std::nullopt;
}

}  // namespace dorvo
