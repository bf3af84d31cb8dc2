#pragma once
// The tax navigation (税務ナビ): year-end tax measures tried against the period's tax before they
// are booked — more additions and deductions, losses carried forward and disaster losses, the
// retained-earnings and undisclosed-expenditure taxes, credits, Tokyo or separate prefectural and
// municipal inhabitant taxes — and the comparison with the tax in force.
#include <string>
#include <vector>

#include "accounts/TaxDrivers.h"

namespace dorvo {

inline constexpr int kNavigationRows = 25;

struct TaxNavigationSheet {
    TaxInputs inputs;
    double previousReserve = 0;      // 利益準備金積立額 of the previous period
    double currentReserve = 0;       // 利益準備金積立額 of this period
    std::vector<TaxItem> additions;  // up to 25 rows
    std::vector<TaxItem> deductions;
    std::vector<double> lossesCarried;   // 欠損金控除
    std::vector<double> disasterLosses;  // 災害等損金
    bool retainedOn = false;
    double retained = 0;     // 留保金額
    double undisclosed = 0;  // 使途不明金
    double interestLevy = 0;
    std::vector<double> creditsCorporation, creditsPrefectural, creditsMunicipal;
    bool tokyo = true;  // Tokyo rules, else separate prefectural and municipal taxes
};

struct TaxNavigationResult {
    // The subtotals of the worksheet's tables, as typed.
    double additions = 0, deductions = 0, lossesCarried = 0, disasterLosses = 0;
    // Losses carried forward and disaster losses deduct no more than the income before them: what
    // is deducted this period, and the rest, carried into the next period (翌期繰越欠損金).
    double lossesUsed = 0, lossesCarriedOver = 0;
    double taxable = 0;
    double corporationBefore = 0;  // 法人税 before credits
    double retainedTax = 0;
    double undisclosedTax = 0;  // undisclosed expenditure × 0.4
    double corporationForInhabitant = 0;
    double prefectural = 0, municipal = 0;  // inhabitant tax on corporation tax
    double enterprise = 0;
    double localBefore = 0;
    double creditsCorporation = 0, creditsPrefectural = 0, creditsMunicipal = 0;
    double 法人税額 = 0, 法人事業税額 = 0, 法人住民税額 = 0, 税総額 = 0, 税率 = 0;
};

// The navigation driver: the steps of the corporate-tax computation on the worksheet.
TaxNavigationResult NavigateTax(const TaxNavigationSheet& sheet);

// The worksheet as the navigation opens it on a period: its inputs, the reserves, and the
// additions (the entertainment expense first), deductions and credits of the plan in force.
TaxNavigationSheet NavigationSheetOf(const TaxInputs& inputs, const TaxPlan& plan, double previousReserve,
                                     double currentReserve);

struct TaxComparisonRow {
    std::string item;
    double current = 0, navigated = 0, difference = 0;
};

// Each result line three times: the tax in force (`current`, the plan as computed), navigated,
// and navigated − current.
std::vector<TaxComparisonRow> CompareTax(const TaxSheetResult& current, const TaxNavigationResult& navigated);

}  // namespace dorvo
