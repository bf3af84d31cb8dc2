#pragma once
// The break-even page of the financial analysis (財務分析): the chart of sales, fixed and variable
// costs against sales in 億円, with the break-even point, and the analysis window's seventeen
// figures beside it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reports/Page.h"
#include "storage/Records.h"

namespace dorvo::reports {

inline constexpr int kBreakEvenCode = 19;

struct BreakEvenPageInput {
    CompanyInfoRow company;
    std::string label;          // the dataset's label
    double sales = 0;           // in thousand yen
    double fixedCosts = 0;      // in thousand yen
    double variableRatio = 0;   // in percent of sales
    std::optional<double> breakEven;  // the break-even sales in thousand yen; none when there is none
    // The figures as the analysis window shows them, caption and value; empty rows when it shows none.
    std::vector<std::pair<std::string, std::string>> figures;
};

// An axis label: the number as plain as it can be written ("2.5", "10").
std::string AxisLabel(double value);

Page BuildBreakEvenPage(const BreakEvenPageInput& input);

}  // namespace dorvo::reports
