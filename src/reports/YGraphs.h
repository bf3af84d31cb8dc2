#pragma once
// The charts of the business-condition analysis (Y) of the review result: the twelve indicators
// as a radar and bars, the four groups, and each indicator's contribution to its group.
#include <array>

#include "reports/Page.h"
#include "scoring/ReviewResult.h"

namespace dorvo::reports {

enum class YGraph {
    Indicators = 1,     // 経営状況分析(Y点12指標)
    Groups = 2,         // 経営状況分析(Y点4要素)
    Contributions = 3,  // 経営状況分析(Y点12指標の寄与度)
};

// The chart page; `printed` adds the figures written on the bars of a printed chart.
Page BuildYGraph(YGraph graph, const ReviewResult& result, bool printed);

// The twelve-indicator radar alone, centred on the page and enlarged 1.6 times so that it fills the
// page's height: the chart of the review navigation, which has little room.
Page BuildIndicatorRadar(const ReviewResult& result);

// (value − worst) ÷ (best − worst): 0 at the worst bound, 1 at the best.
double Normalised(double value, double worst, double best);

// Each indicator's term as a percentage of its group value (0 where the group value is 0).
std::array<double, 12> Contributions(const std::array<double, 12>& y);

// The scale of the contribution bars: the spread rounded up to a multiple of a power of ten
// (b = log10(spread) rounded to a whole number, N = (Int(spread ÷ 10^b) + 1) × 10^b); 0 for no
// spread.
double ContributionScale(double spread);

}  // namespace dorvo::reports
