/*
 * Formats company-row values for display and storage. Permit A is split from one stored column and
 * joined back into it, and the period texts build 平成 dates from the row's year, month and 更新
 * fields.
 */
#include "dataset/CompanyText.h"

#include <cstdio>

#include "dataset/DatasetTitle.h"

namespace dorvo {

PermitA SplitPermitA(std::string_view stored, std::string_view storedYearColumn) {
    const auto dash = stored.find('-');
    if (dash == std::string_view::npos)
        return {std::string(storedYearColumn), std::string(stored)};
    // Round trip: JoinPermitA of year "12" and number "3456" stores "12-3456", which splits back
    // to the same pair.
    return {std::string(stored.substr(0, dash)), std::string(stored.substr(dash + 1))};
}

std::string JoinPermitA(const PermitA& permit) {
    return permit.year + "-" + permit.number;
}

std::string ReviewPeriodEndText(const CompanyInfoRow& row) {
    if (row.会社名.empty())
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(row.期末年));
    // Single-digit values get a leading blank, so month 9 gives " 9"; the year is zero-padded
    // instead, so 5 gives "05".
    const auto twoWide = [](int v) { return (v >= 0 && v < 10 ? " " : "") + std::to_string(v); };
    return std::string("平成") + buf + "年" + twoWide(row.期末月) + "月" + twoWide(row.更新日) + "日";
}

std::string PeriodText(const CompanyInfoRow& c, bool withDays) {
    const auto n = [](int v) { return std::to_string(v); };
    // The start day is taken from 更新月 and the end day from 更新日.
    std::string text = "事業年度  平成" + n(c.期初年) + " 年 " + n(c.期初月) + " 月 ";
    if (withDays)
        text += n(c.更新月) + " 日 ";
    text += " ～ 平成" + n(c.期末年) + " 年 " + n(c.期末月) + " 月 ";
    if (withDays)
        text += n(c.更新日) + " 日 ";
    return text;
}

std::string DatasetLabel(const std::string& label) {
    return label.empty() ? kRealDataTitle : label;
}

}  // namespace dorvo
