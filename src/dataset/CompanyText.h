#pragma once
// Texts of a company row: permit A stored in one column, the review-period end date, the fiscal
// period and the dataset label as the printed headings show them.
#include <string>
#include <string_view>

#include "storage/Records.h"

namespace dorvo {

struct PermitA {
    std::string year;    // 取得年度A
    std::string number;  // 許可番号A
};

// A stored 許可番号A with "-" splits at the first "-": the year before it and the whole rest as
// the number ("12-3456" -> 12 / 3456; "12-34-56" keeps "34-56"). Without "-" the stored value
// is the number and the year comes from the column 取得年度A.
PermitA SplitPermitA(std::string_view stored, std::string_view storedYearColumn);
// What a save writes to 許可番号A: the year, "-" and the number.
std::string JoinPermitA(const PermitA& permit);

// "平成" + era year "00" + "年" + month ("月", one digit after a blank) + day ("日"); empty for a
// row without a company name.
std::string ReviewPeriodEndText(const CompanyInfoRow& row);

// "事業年度  平成17 年 10 月 1 日  ～ 平成18 年 9 月 30 日 " (the days only with `withDays`).
std::string PeriodText(const CompanyInfoRow& company, bool withDays);

// The dataset's label, or "実データ" when it has none.
std::string DatasetLabel(const std::string& label);

}  // namespace dorvo
