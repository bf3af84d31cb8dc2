#pragma once
// The headings the reports share: the company, the fiscal period in 平成 years as stored and the
// dataset label.
#include <string>

#include "reports/Page.h"
#include "storage/Records.h"

namespace dorvo::reports {

// "事業年度  平成17 年 10 月 1 日  ～ 平成18 年 9 月 30 日 " (the days only with `withDays`).
std::string PeriodText(const CompanyInfoRow& company, bool withDays);

// The dataset's label, or "実データ" when it has none.
std::string DatasetLabel(const std::string& label);

// The page heading of the statement reports: company and " 様", the period with days, the label;
// `sizeOffset` is added to every size.
void DrawPageHeading(PageWriter& page, const CompanyInfoRow& company, const std::string& label,
                     double sizeOffset = 0);

// The heading of the list pages (journal slips, mitigation list): the report title, company and
// " 様", the period without days, the label.
void DrawListHeading(PageWriter& page, const std::string& title, const CompanyInfoRow& company,
                     const std::string& label);

}  // namespace dorvo::reports
