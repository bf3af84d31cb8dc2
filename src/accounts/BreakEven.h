#pragma once
// The break-even analysis of a period's income statement: the cost items sorted into fixed and
// variable costs with a multiplier each, the seventeen figures derived from them with their
// printed texts, and the scale of the break-even chart.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "storage/Records.h"

namespace dorvo {

inline constexpr int kCostItems = 10;
inline constexpr int kCostListRows = 10;
inline constexpr int kBreakEvenFigures = 17;

// The ten cost labels, always offered in this order.
const std::array<const char*, kCostItems>& CostItemLabels();

// The balance of every cost item: the analysis build's lookup of the statement (whole thousands,
// nothing counted twice).
std::array<double, kCostItems> CostItemBalances(const IncomeStatementRow& income,
                                                const IncomeStatementRow& previous);

struct CostEntry {
    std::string label;  // empty: an empty row
    double balance = 0;
    double multiplier = 0;  // whole percent, 0 to 100
    // The set value: balance × 0.01 × multiplier.
    double Value() const { return balance * 0.01 * multiplier; }
};

enum class CostList { Fixed, Variable };

// The fixed and variable lists, ten rows each, and the balances they take their amounts from.
class CostSplit {
  public:
    // The default split, set every time the analysis opens.
    explicit CostSplit(const std::array<double, kCostItems>& balances);

    const std::array<CostEntry, kCostListRows>& List(CostList list) const;
    double Sum(CostList list) const;  // F or V: the set values of the list

    // Choosing an item for a row (from 0): an empty label clears the row, and every entry left
    // without its partner in the other list goes back to 100; a label already on another row of
    // the same list is refused and the row is emptied (false); otherwise the row takes the
    // label and its balance. Nothing is recomputed.
    bool Choose(CostList list, int row, const std::string& label);
    // Changing a row's multiplier to p: its partner in the other list gets 100 − p, appended at
    // the other list's first empty row when it is not there yet. A row without a label only takes
    // the multiplier.
    void SetMultiplier(CostList list, int row, double p);

  private:
    std::array<CostEntry, kCostListRows>& Rows(CostList list);
    double BalanceOf(const std::string& label) const;
    std::array<double, kCostItems> balances_;
    std::array<CostEntry, kCostListRows> fixed_, variable_;
};

// How a figure is shown and printed.
enum class FigureKind { Money, Percent, Multiple };

struct BreakEvenFigure {
    const char* caption;
    FigureKind kind;
    std::optional<double> value;  // none when it cannot be computed (a division by zero)
};

// The seventeen figures for sales S = 売上高計, fixed costs F and variable costs V. DOL倍 with
// 営業利益 0, and the break-even point, its ratio and the margin of safety when V ≥ S, cannot be
// computed; a percentage whose base is 0 is 0.
std::array<BreakEvenFigure, kBreakEvenFigures> ComputeBreakEven(const IncomeStatementRow& income, double F,
                                                                double V);

// The printed text of a figure: money "###,###,##0", percent "#0.00 %", DOL倍 "#0.00"; "―" when
// it cannot be computed.
std::string PrintedText(const BreakEvenFigure& figure);

// The chart's axis in 億円: the step is M ÷ 8 (M = 1.5 × sales ÷ 100,000) rounded half up to one
// significant digit, in decimal; the axis runs to 8 steps. Nothing for sales ≤ 0.
struct ChartScale {
    double step = 0;
    double axisMax = 0;
};
std::optional<ChartScale> BreakEvenChartScale(double sales);

}  // namespace dorvo
