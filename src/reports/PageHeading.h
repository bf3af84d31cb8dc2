#pragma once
// What the reports share around their content: the headings (the company, the fiscal period in
// 平成 years as stored, the dataset label) and the footer line that says a page's scores come from
// provisional score tables.
#include <string>

#include "dataset/CompanyText.h"
#include "reports/Page.h"
#include "storage/Records.h"

namespace dorvo::reports {

// The page heading of the statement reports: company and " 様", the period with days, the label;
// `sizeOffset` is added to every size.
void DrawPageHeading(PageWriter& page, const CompanyInfoRow& company, const std::string& label,
                     double sizeOffset = 0);

// The heading of the list pages (journal slips, mitigation list): the report title, company and
// " 様", the period without days, the label.
void DrawListHeading(PageWriter& page, const std::string& title, const CompanyInfoRow& company,
                     const std::string& label);

// The footer band is kept free of content on every page that shows a score: the line that says
// provisional score tables are in use is drawn there, boxed, from the left margin and clear of the
// dataset label at the right, so that it is printed whole and never read as a figure.
inline constexpr double kFooterLineX = 93.0;  // the box's centre: 18 mm to 168 mm at most
inline constexpr double kFooterLineY = 7.0;
inline constexpr double kFooterLineWidth = 150.0;
void DrawFooterLine(Page& page, const std::string& line);

}  // namespace dorvo::reports
