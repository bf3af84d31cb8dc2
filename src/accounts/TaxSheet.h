#pragma once
// The tax sheet of a dataset: which tax plan is in force, the checklist total with the adjusted
// profit, and the rebuild that computes the plan in force and stores it in the record.
#include <array>
#include <optional>
#include <string>

#include "accounts/TaxDrivers.h"
#include "accounts/TaxNavigation.h"
#include "base/AppSettings.h"
#include "dataset/PeriodRecord.h"
#include "dataset/Selection.h"

namespace dorvo {

// Real data; a simulation with the tax link on and the column 自動計算 or 手入力; a simulation
// with the link off.
enum class TaxSheetVariant { RealData, LinkedAuto, LinkedManual, UnlinkedManual };

// By the settings: 税務計算連動/sSymu連動 (the link of simulations) and sType (0 自動計算, else
// 手入力).
TaxSheetVariant VariantInForce(bool simulation, const TaxLinkage& linkage);

// The stored title of the plan in force: the dataset's title for real data, else the title with
// the variant's suffix.
std::string PlanTitle(const std::string& datasetTitle, TaxSheetVariant variant);

// What the user types on the sheet: addition items 2 to 8, deduction items 1 to 6, two credits
// against corporation tax and two against inhabitant taxes.
struct TaxSheetEntries {
    std::array<TaxItem, kSheetAdditionItems - 1> additions{};
    std::array<TaxItem, kSheetDeductionItems> deductions{};
    std::array<double, kSheetCredits> creditsCorporation{};
    std::array<double, kSheetCredits> creditsInhabitant{};
};

// The eleven amounts of the checklist shown on the sheet.
inline constexpr int kSheetChecklistItems = 11;

struct TaxSheetView {
    TaxSheetVariant variant = TaxSheetVariant::RealData;
    std::string title;               // of the plan in force
    double baseProfit = 0;           // 税引前当期利益 of the base period
    double checklistTotal = 0;       // 0 unless the variant is 連動OFF/手動
    double adjustedProfit = 0;       // base profit − checklist total
    bool checklistEditable = false;  // only 連動OFF/手動
    bool creditsEditable = true;     // not in 連動ON/手動
    TaxSheetResult automatic;        // the 自動計算 column
    TaxSheetResult inForce;          // the plan in force as computed
};

// The plan in force of the record (the dataset's own plan for real data, else its variant).
TaxPlan& PlanInForce(PeriodRecord& record, const std::string& datasetTitle, TaxSheetVariant variant);

// Takes typed entries into the plan in force (ignored for 連動ON/自動, which reads no entries;
// the credits are kept for 連動ON/手動), then recomputes it with the profit of the sheet (the
// adjusted profit for a simulation) and stores the result in the record.
TaxSheetView RebuildTaxSheet(PeriodRecord& record, const DatasetSelection& selection, TaxSheetVariant variant,
                             const std::optional<TaxSheetEntries>& typed = std::nullopt);

// The checklist amounts of the variant 連動OFF/手動 (the only one that takes them); other
// variants refuse them (false).
bool SetChecklist(PeriodRecord& record, const DatasetSelection& selection, TaxSheetVariant variant,
                  const std::array<double, kSheetChecklistItems>& amounts);

// The tax navigation as it opens on a dataset: the plan in force as the sheet computes it (the
// tax the navigation compares with) and the worksheet started from it, with the profit the sheet
// uses and the earned-reserve appropriations of the period and the one before. `record` is a
// copy: the dataset is left as it is.
struct TaxNavigationStart {
    TaxSheetResult current;
    TaxNavigationSheet sheet;
};
TaxNavigationStart StartTaxNavigation(PeriodRecord record, const DatasetSelection& selection,
                                      TaxSheetVariant variant);

}  // namespace dorvo
