#pragma once
// The drivers of the corporate-tax computation: the tax sheet of a period (its plan as stored,
// plus the figures the sheet shows but does not store) and the simulation's tax total.
#include <array>
#include <string>

#include "storage/Records.h"

namespace dorvo {

inline constexpr const char* kEntertainmentItemLabel = "交際費の不算入額";
// The sheet offers eight addition items (the first is the entertainment expense), six deduction
// items and two credits against each tax.
inline constexpr int kSheetAdditionItems = 8;
inline constexpr int kSheetDeductionItems = 6;
inline constexpr int kSheetCredits = 2;

// What a tax computation starts from.
struct TaxInputs {
    double preTaxProfit = 0;
    double months = 12;
    double capital = 0;         // 資本金
    double capitalReserve = 0;  // 資本準備金 + 自己株式
    double entertainment = 0;   // 交際費 of the income statement's notes
    bool corporation = true;    // 法人または個人の区分 holds 法人
};

// The inputs of a period: its income statement's pre-tax profit, the company's months and form,
// the balance sheet's capital.
TaxInputs TaxInputsOf(const CompanyInfoRow& company, const IncomeStatementRow& income,
                      const BalanceSheetRow& balance);

// Figures the tax sheet shows beside the stored plan.
struct TaxShown {
    double 交際費不算入額 = 0;
    double 課税所得 = 0;
    double 法人税控除前額 = 0;
    double 控除前地方税計 = 0;
    double 控除前税率 = 0;
    double 法人税割 = 0;             // inhabitant tax on corporation tax, prefectural and municipal
    double 地方税計_事業税除く = 0;  // local taxes before credits less enterprise tax
    double 控除前税額計 = 0;         // that with the corporation tax for inhabitant tax
    double 住民税_控除後 = 0;        // inhabitant tax on corporation tax less the inhabitant-tax credits
};

struct TaxSheetResult {
    TaxPlan plan;  // the main row filled; addition item 1 is the entertainment expense
    TaxShown shown;
};

// The sheet driver: `plan` supplies the addition items 2 to 8, the deduction items and the
// credits (labels and amounts) and its key; everything computed is written into the copy
// returned. Tokyo rules; no losses, retained earnings or undisclosed expenditure.
TaxSheetResult ComputeTaxSheet(const TaxInputs& inputs, const TaxPlan& plan);

// The automatic computation: the pre-tax profit with only the entertainment-expense addition.
TaxSheetResult ComputeAutomaticTax(const TaxInputs& inputs, const TaxPlan& plan);

// The simulation driver: the tax total (税総額) for a pre-tax profit and capital from the
// simulation's working statements, with the additions and deductions of the base period's tax
// plan.
double SimulationTaxTotal(const TaxInputs& inputs, const TaxPlan& basePlan);

}  // namespace dorvo
