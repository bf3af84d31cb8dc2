#pragma once
// Y, the business-condition score: twelve indicators from the twelve-month income statement
// and the balance sheets, each clamped to its range and rounded to three decimals, four groups
// as linear combinations of their indicators, and Y from the groups. No table lookup: every
// constant belongs to the program.
#include <array>
#include <cstdint>

#include "storage/Records.h"

namespace dorvo {

struct IndicatorDefinition {
    const char* label;
    double worst;
    double best;
    double scale;  // display scale
};

// In order y1 to y12; groups of three: 収益性, 流動性, 安定性, 健全性.
extern const std::array<IndicatorDefinition, 12> kIndicators;
extern const std::array<const char*, 4> kGroupNames;

struct IndicatorFigures {
    double worst = 0, best = 0, value = 0, scale = 0;
};

struct GroupFigures {
    double worst = 0;  // the group at the worst bounds of its indicators
    double best = 0;   // at the best bounds
    double value = 0;  // at the indicators' values
    double scale = 1000;
};

struct BusinessConditionBlock {
    std::array<IndicatorFigures, 12> indicators{};
    double cashFlow = 0;    // beside indicator 3
    double valueAdded = 0;  // beside indicator 12
    std::array<GroupFigures, 4> groups{};
    double yFloor = 0;
    double yBest = 0;  // Y at the best bounds, without the two-decimal step and the floor
    double Y = 0;      // 評点 (Y)
    double yScale = 1;
    std::int16_t K = 0;
    double H = 0;  // as computed, before its two-decimal rounding
};

// The statement figures the twelve indicators are computed from (thousands of yen): sales,
// profits and cash flow of the twelve months, the base period's balance-sheet aggregates, and
// the previous period's total capital and fixed assets for the two means.
struct IndicatorInputs {
    double sales = 0, operatingProfit = 0, ordinaryProfit = 0, cashFlow = 0;
    double receivables = 0, payables = 0, workInProgress = 0, advancesReceived = 0;
    double interestBearingDebt = 0, netInterest = 0;
    double equity = 0;  // 資本合計 less the appropriation paid out
    double totalCapital = 0, previousTotalCapital = 0;
    double fixedAssets = 0, previousFixedAssets = 0, fixedLiabilities = 0;
    double valueAdded = 0;
};
// The figures of the review's statements.
IndicatorInputs IndicatorInputsOf(const IncomeStatementRow& T, const IncomeStatementRow& P1,
                                  const BalanceSheetRow& B1, const BalanceSheetRow& B2);
std::array<double, 12> IndicatorValues(const IndicatorInputs& inputs);
// K of Y: 420 for a 個人 company, else 720.
std::int16_t KOf(const CompanyInfoRow& company);
BusinessConditionBlock ComputeBusinessCondition(const IndicatorInputs& inputs, std::int16_t K);
// The clamped and rounded indicator values y1 to y12 of the statements: T the twelve-month
// income statement, P1 the base period's as loaded, B1 and B2 the balance sheets of the base and
// the previous period.
std::array<double, 12> IndicatorValues(const IncomeStatementRow& T, const IncomeStatementRow& P1,
                                       const BalanceSheetRow& B1, const BalanceSheetRow& B2);

// Group g (0 to 3) of three indicator values.
double GroupValue(int group, double a, double b, double c);

// H of the four group values.
double HOfGroups(const std::array<double, 4>& groups);

// Y of H and K: H rounded to two decimals (halves away from zero), 215.3 × H + K in whole
// points, never below 0.
double YOfH(double H, std::int16_t K);

// The whole block: indicators, groups, Y. K is 420 for a 個人 company, else 720.
BusinessConditionBlock ComputeBusinessCondition(const IncomeStatementRow& T, const IncomeStatementRow& P1,
                                                const BalanceSheetRow& B1, const BalanceSheetRow& B2,
                                                const CompanyInfoRow& company);

}  // namespace dorvo
