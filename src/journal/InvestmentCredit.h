#pragma once
// The investment tax credit of the capital-investment navigation: 7 % of the credit base (times
// the credit share), at most a fifth of the corporation tax of a trial run of the tax worksheet
// whose pre-tax profit is lowered by this year's ordinary depreciation; the local-tax credit at
// 0.173 of it; the rest carried to next year. On approval of the navigation's slip the credit
// enters the first credit rows of the worksheet in force, which is then recomputed; the slip
// itself carries no tax lines, so that the credit lowers the tax once.
#include <optional>

#include "accounts/TaxDrivers.h"
#include "accounts/TaxSheet.h"
#include "base/AppSettings.h"
#include "base/Notice.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"

namespace dorvo {

inline constexpr double kInvestmentCreditRate = 0.07;
inline constexpr double kCreditTaxLimit = 0.2;
inline constexpr double kLocalCreditRate = 0.173;

// What the trial run starts from: the worksheet in force and its inputs (the profit the sheet
// uses: for a simulation after the checklist).
struct CreditTaxBasis {
    TaxInputs inputs;
    TaxPlan plan;
    bool automatic = false;  // 連動ON/自動: the automatic computation, which reads no entries
};
CreditTaxBasis CreditTaxBasisOf(PeriodRecord record, const DatasetSelection& selection,
                                TaxSheetVariant variant);

// The corporation tax (after the worksheet's own credits) of the trial run with the pre-tax
// profit lowered by `ordinaryDepreciation`.
double TrialCorporationTax(const CreditTaxBasis& basis, double ordinaryDepreciation);

// The four amounts as the fields show them, each cut to whole thousand yen (TruncThousand).
struct InvestmentTaxCredit {
    double corporation = 0;
    double local = 0;
    double corporationNext = 0;
    double localNext = 0;
};
// `share` is the credit share in percent. No credit when the trial's corporation tax is below 0.1.
InvestmentTaxCredit InvestmentCreditOf(double creditBase, double share, double trialCorporationTax);

// The worksheet whose credit rows take the credit: the one in force, except under 連動ON/自動,
// whose automatic computation has no credit rows; there the manual worksheet shown beside it
// (連動ON/手動) takes it.
TaxSheetVariant CreditVariant(TaxSheetVariant inForce);

// Adds the credit to the first row of the worksheet's credits against corporation tax and against
// inhabitant taxes (of the worksheet CreditVariant names).
void AddInvestmentCredit(PeriodRecord& record, const DatasetSelection& selection, TaxSheetVariant variant,
                         const InvestmentTaxCredit& credit);

// The completion of an approved navigation slip with the tax credit chosen: the credit enters the
// worksheet in force, the worksheet is recomputed (and, with the tax link on, linked into the
// statements) and the dataset is saved. The dataset changes only when the save succeeded.
std::optional<Notice> CompleteInvestmentCredit(LoadedDataset& simulation, const PeriodRecord& real,
                                               const TaxLinkage& linkage, const InvestmentTaxCredit& credit,
                                               const SaveOptions& options = {});

}  // namespace dorvo
