#include "reports/CashFlowReport.h"

#include <optional>
#include <sstream>

#include "accounts/CashFlowStatement.h"
#include "base/NumberMask.h"
#include "reports/AnalyticStatementsReport.h"
#include "reports/PageHeading.h"
#include "reports/StripCaption.h"
#include "reports/SlotRow.h"

namespace dorvo::reports {
namespace {

constexpr const char* kAmountMask = "###,###,##0";
constexpr double kHeadingY = 221;
constexpr double kRowPitch = 4.5;
constexpr double kAmountX[3] = {117, 146, 175};

// A column from a dataset's base period and the period before it.
CashFlowStatement ColumnOf(const PeriodRecord& r) {
    return BuildCashFlow(SlotRow(r.income, 0), SlotRow(r.balance, 0), SlotRow(r.income, 1), SlotRow(r.balance, 1));
}

std::string EndDate(const CompanyInfoRow& c) {
    return EraDateText({c.期末年, c.期末月, c.更新日});
}

void DrawGrid(PageWriter& p) {
    p.Line(13, 226, 178, 226);
    p.Line(13, 217, 178, 217);
    for (int i = 0; i < kCashFlowLines; ++i) {
        const double y = 212 - kRowPitch * i;
        p.Line(20, y, 178, y);
    }
    for (double x : {13.0, 20.0, 91.0, 120.0, 149.0, 178.0})
        p.Line(x, 226, x, 59);
    for (double y : {149.0, 117.5, 113.0, 77.0, 72.5, 63.5, 59.0})
        p.Line(13, y, 20, y);
    p.Vertical("Ⅰ営業活動C/F", 16.5, 211, 8);
    p.Vertical("Ⅱ投資活動C/F", 16.5, 147.5, 6);
    p.Vertical("Ⅲ財務活動C/F", 16.5, 111.5, 8);
    // 検算 is centred in its strip beside the opening and closing balances.
    StripCaption(p, "検算", 16.5, 72.5, 63.5, 8);
}

// The diagnosis in its rounded frame, a line every 3.5 mm, empty lines taking no room.
void DrawDiagnosis(Page& page, PageWriter& p, const std::string& text) {
    RectItem frame;
    frame.x = 185, frame.y = 25, frame.width = 172, frame.height = 55, frame.radius = 2;
    page.items.emplace_back(frame);
    std::istringstream lines(text);
    double y = 79;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        p.Text(line, 186, y, 6, Face::Gothic);
        y -= 3.5;
    }
}

}  // namespace

Page BuildCashFlowPage(const CashFlowPageInput& in) {
    Page page;
    PageWriter p(page);
    DrawPageHeading(p, in.shown.company, in.shown.datasetLabel);
    p.Centred(kCashFlowTitle, 67, 230, 12);

    // The previous column needs the previous period's company row; without a name it stays empty.
    const bool withPrevious = in.previous && !in.shown.previousCompany.会社名.empty();
    std::optional<CashFlowStatement> columns[3];
    if (withPrevious)
        columns[0] = ColumnOf(*in.previous);
    columns[1] = ColumnOf(in.realData);
    if (in.simulation)
        columns[2] = ColumnOf(in.shown);

    p.Centred("項    目", 55.5, kHeadingY, 8);
    if (withPrevious)
        p.Centred(std::string("基準決算の前期\n") + EndDate(in.shown.previousCompany), 105, kHeadingY, 8);
    p.Centred(std::string("基準決算\n") + EndDate(in.shown.company), 135, kHeadingY, 8);
    p.Centred("ｼﾐｭﾚｰｼｮﾝ結果", 165, kHeadingY, 8);

    for (int line = 0; line < kCashFlowLines; ++line) {
        const double top = kHeadingY - kRowPitch * (line + 1);
        const auto i = static_cast<std::size_t>(line);
        p.Text(columns[1]->lines[i].caption, 27, top - 0.5, 8, Face::Gothic);
        for (int c = 0; c < 3; ++c) {
            if (columns[c] && columns[c]->lines[i].amount)
                p.Right(FormatMask(*columns[c]->lines[i].amount, kAmountMask), kAmountX[c], top - 2.5, 8);
        }
    }
    DrawGrid(p);
    // The illustration beside the table is a picture the program does not carry: skipped, as a
    // missing picture file is.
    DrawDiagnosis(page, p, CashFlowDiagnosis(in.simulation ? *columns[2] : *columns[1]));
    return page;
}

}  // namespace dorvo::reports
