/*
 * Draws the headings and the footer line that the reports share, at fixed positions on the design
 * page, taking the period text and the dataset label from the dataset helpers.
 */
#include "reports/PageHeading.h"

namespace dorvo::reports {

void DrawPageHeading(PageWriter& page, const CompanyInfoRow& company, const std::string& label,
                     double sizeOffset) {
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

// The footer is appended straight to the page as a bold gothic, centred item with a
// square-cornered box (99) that shrinks to fit 150 mm.
void DrawFooterLine(Page& page, const std::string& line) {
    if (line.empty())
        return;
    TextItem item{line, kFooterLineX, kFooterLineY, 9, Face::Gothic, true, Anchor::Centre};
    item.fitWidth = kFooterLineWidth;
    item.box = 99;
    page.items.emplace_back(std::move(item));
}

}  // namespace dorvo::reports
