#include "reports/PageHeading.h"

#include "reports/ReportTexts.h"

namespace dorvo::reports {
namespace {

std::string N(int v) { return std::to_string(v); }

}  // namespace

std::string PeriodText(const CompanyInfoRow& c, bool withDays) {
    std::string text = "事業年度  平成" + N(c.期初年) + " 年 " + N(c.期初月) + " 月 ";
    if (withDays) text += N(c.更新月) + " 日 ";
    text += " ～ 平成" + N(c.期末年) + " 年 " + N(c.期末月) + " 月 ";
    if (withDays) text += N(c.更新日) + " 日 ";
    return text;
}

std::string DatasetLabel(const std::string& label) { return label.empty() ? kRealDataLabel : label; }

void DrawPageHeading(PageWriter& page, const CompanyInfoRow& company, const std::string& label, double sizeOffset) {
    page.Text(company.会社名 + " 様", 40.0, 254.0, 12 + sizeOffset);
    page.Centred(PeriodText(company, true), 181.5, 242.0, 10 + sizeOffset);
    page.Right(DatasetLabel(label), 343.0, 18.0, 10 + sizeOffset);
}

void DrawListHeading(PageWriter& page, const std::string& title, const CompanyInfoRow& company,
                     const std::string& label) {
    page.Text(title, 60, 250, 14);
    page.Text(company.会社名 + " 様", 40, 240, 12);
    page.Text(PeriodText(company, false), 130, 240, 10);
    page.Right(DatasetLabel(label), 343, 15, 10);
}

}  // namespace dorvo::reports
