/*
 * Draws the two diagnosis pages. Each page starts with DrawHeading. AnalyticBox then draws the
 * columns of a standard analytic statement at fixed percentage shares on one shared vertical scale
 * (kTop, kFullHeight), and ItemBox draws detail boxes whose arrows point at those columns.
 * CommentBox closes the page with a list of ratios. Slot 0 of the record's balance and income rows
 * is the base period and slot 1 the previous one; amounts go through MillionYen and ratios through
 * RatioText.
 */
#include "reports/DiagnosisCharts.h"

#include <cmath>

#include "accounts/AnalyticStatement.h"
#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/SlotRow.h"

namespace dorvo::reports {
namespace {

using BS = BalanceSheetRow;
using IS = IncomeStatementRow;

constexpr Colour kAnalyticFill{190, 186, 207};
constexpr double kTop = 237;                   // the top of the analytic statement
// 177 mm stands for the whole column, so one percent is 1.77 mm; the 60 % CA box, for example, is
// 106.2 mm tall.
constexpr double kFullHeight = 177;            // 100 %
constexpr double kMmPerPercent = kFullHeight / 100;
constexpr double kColumnWidth = 50;

// Two lines: the base amount, then the previous period's amount in parentheses.
std::string Pair(double base, double previous) {
    return MillionYen(base) + "\n(" + MillionYen(previous) + ")";
}

std::string EraDateOf(int year, int month, int day) {
    return "平成" + std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

// Title, unit, company, fiscal period and label: the heading of both charts.
void DrawHeading(PageWriter& p, const PeriodRecord& r, const char* title) {
    const CompanyInfoRow& c = r.company;
    p.Centred(title, 60, 249, 24, Face::Brush);
    p.Centred("(単位：百万円)", 180, 247, 15);
    p.Centred(c.会社名 + " 様", 300, 250, 14);
    p.Centred("事業年度  " + EraDateOf(c.期初年, c.期初月, c.更新月) + " ～ " + EraDateOf(c.期末年, c.期末月, c.更新日),
              300, 243, 12);
    // The dataset label is set at the top right, above the company and period lines.
    p.Right(DatasetLabel(r.datasetLabel), 343, 8, 10);
}

// A box of the analytic statement: filled, its abbreviation over its standard share 10 mm below the
// top, the two amounts in the middle of what is left (beside it when the box is too low for them).
void AnalyticBox(PageWriter& p, double x, double top, double percentFrom, double percentTo, const char* code,
                 const std::string& amounts) {
    // Page coordinates grow upward, so a share starting at percentFrom lies percentFrom × 1.77 mm
    // below the top. For FA (60 to 100): upper = 237 − 106.2 = 130.8, lower = 237 − 177 = 60,
    // height 70.8.
    const double upper = top - percentFrom * kMmPerPercent;
    const double lower = top - percentTo * kMmPerPercent;
    const double height = upper - lower;
    p.Fill(x, lower, kColumnWidth, height, kAnalyticFill);
    p.Box(x, lower, kColumnWidth, height);
    const std::string label = std::string(code) + "\n" + FormatMask(percentTo - percentFrom, "##0") + "%";
    // A box of 30 mm or more has room for the label 10 mm under its top and for the amounts
    // centred below it. A lower box gets its label centred, in size 8 under 14 mm, and its amounts
    // to the right of the column. The 5 % OI box (8.85 mm), for example, takes the small label
    // with its amounts beside it.
    if (height >= 30) {
        p.Centred(label, x + kColumnWidth / 2, upper - 10, 15);
        p.Centred(amounts, x + kColumnWidth / 2, (upper - 20 + lower) / 2, 12);
    } else {
        p.Centred(label, x + kColumnWidth / 2, (upper + lower) / 2, height >= 14 ? 12 : 8);
        p.Left(amounts, x + kColumnWidth + 2, (upper + lower) / 2, 10);
    }
}

// An item box listing captions and base amounts, with an arrow from its side to a point.
void ItemBox(PageWriter& p, double x, double top, double width, const std::vector<std::pair<std::string, double>>& items,
             double arrowToX, double arrowToY) {
    // Each item takes 8 mm and the box adds 4 mm; the first item sits 6 mm below the top.
    const double height = 8.0 * static_cast<double>(items.size()) + 4;
    p.Box(x, top - height, width, height);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double y = top - 6 - 8.0 * static_cast<double>(i);
        p.Left(items[i].first, x + 2, y, 11);
        p.Right(MillionYen(items[i].second), x + width - 2, y, 11);
    }
    // The arrow leaves from the side that faces its target, at the box's vertical middle: the
    // right edge when the point lies to the right, otherwise the left edge.
    const bool rightward = arrowToX > x;
    const double fromX = rightward ? x + width : x;
    const double fromY = top - height / 2;
    p.Line(fromX, fromY, arrowToX, arrowToY);
    const double dx = arrowToX - fromX, dy = arrowToY - fromY;
    // The arrowhead is an open V at the tip: two points 3 mm back along the line and 1.5 mm to
    // either side of it. A zero-length line has no direction, so it gets no head and no division
    // by zero.
    const double length = std::hypot(dx, dy);
    if (length > 0) {
        const double ux = dx / length, uy = dy / length;
        p.Polyline({{arrowToX - 3 * ux - 1.5 * uy, arrowToY - 3 * uy + 1.5 * ux},
                    {arrowToX, arrowToY},
                    {arrowToX - 3 * ux + 1.5 * uy, arrowToY - 3 * uy - 1.5 * ux}},
                   false);
    }
}

struct Ratio {
    const char* caption;
    const char* name;
    std::string value;
};

// The comment box: one ratio every 20 mm under its heading.
void CommentBox(PageWriter& p, const std::vector<Ratio>& ratios) {
    // The box stands right of the chart with the same top and height as the analytic statement.
    // Ratio i sits 25 + 20·i mm below the top, with its name indented and 8 mm lower, and its
    // value right-aligned on that lower line.
    const double x = 262, width = 95, top = kTop, height = kFullHeight;
    p.Box(x, top - height, width, height);
    p.Centred("コメント", x + width / 2, top - 10, 15);
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const double y = top - 25 - 20.0 * static_cast<double>(i);
        p.Left(ratios[i].caption, x + 2, y, 14);
        p.Left(ratios[i].name, x + 10, y - 8, 12);
        p.Right(ratios[i].value, x + width - 3, y - 8, 14);
    }
}

}  // namespace

std::string MillionYen(double thousands) {
    // Formatting at two decimals and then cutting the last three characters (".dd") keeps the
    // whole millions. For example, 123456 thousand gives 123.456, then "123.46", then "123".
    const std::string text = FormatMask(thousands * 0.001, "###,###,##0.00");
    return text.size() > 3 ? text.substr(0, text.size() - 3) : text;
}

std::string RatioText(double value, const char* unit) {
    return FormatMask(value, "#0.0") + unit;
}

Page BuildBalanceDiagnosisPage(const PeriodRecord& r) {
    Page page;
    PageWriter p(page);
    DrawHeading(p, r, "楓式診断表(B/S)");
    // Deferred assets are counted with the fixed assets. That covers both the FA box and the
    // fixed-asset ratio; DA is also shown on its own at the foot of the asset column.
    const BS b = SlotRow(r.balance, 0), pb = SlotRow(r.balance, 1);
    const IS i = SlotRow(r.income, 0);
    const double fixed = b.固定資産合計 + b.繰延資産合計, previousFixed = pb.固定資産合計 + pb.繰延資産合計;

    const double assetsX = 80, liabilitiesX = 130;
    p.Centred("<分析用 B/S>", 130, kTop + 3, 12);
    // The shares are fixed and do not depend on the amounts: assets 60/40, liabilities and capital
    // 40/30/30.
    AnalyticBox(p, assetsX, kTop, 0, 60, "CA", Pair(b.流動資産合計, pb.流動資産合計));
    AnalyticBox(p, assetsX, kTop, 60, 100, "FA", Pair(fixed, previousFixed));
    p.Text("DA " + MillionYen(b.繰延資産合計), assetsX + 1, kTop - kFullHeight + 6, 9);
    AnalyticBox(p, liabilitiesX, kTop, 0, 40, "CL", Pair(b.流動負債合計, pb.流動負債合計));
    AnalyticBox(p, liabilitiesX, kTop, 40, 70, "FL", Pair(b.固定負債合計, pb.固定負債合計));
    AnalyticBox(p, liabilitiesX, kTop, 70, 100, "OC", Pair(b.資本合計, pb.資本合計));
    // The whole: total assets under the two columns.
    p.Box(assetsX, kTop - kFullHeight - 16, 2 * kColumnWidth, 14);
    p.Centred("TA 100%   " + MillionYen(b.資産合計) + " (" + MillionYen(pb.資産合計) + ")", 130,
              kTop - kFullHeight - 9, 12);

    // These are the arrow targets. caY is 30 mm inside CA. faY is 40 mm below the CA/FA boundary:
    // 237 − 106.2 − 40 = 90.8.
    const double caY = kTop - 30, faY = kTop - 60 * kMmPerPercent - 40;
    ItemBox(p, 12, kTop, 62, {{"現金預金", b.現貯金}}, assetsX, caY + 10);
    ItemBox(p, 12, kTop - 30, 62,
            {{"受取手形", b.受取手形}, {"完成工事未収入金", b.完成工事未収入金}, {"未成工事支出金", b.未完工事支出金}},
            assetsX, caY - 20);
    // Buildings are the tangible fixed assets less land.
    ItemBox(p, 12, kTop - 110, 62, {{"土地", b.土地}, {"建物", b.有形固定資産 - b.土地}}, assetsX, faY);
    ItemBox(p, 12, kTop - 140, 62, {{"長期貸付金", b.長期貸付金}, {"保険積立金", b.保険積立金}}, assetsX, faY - 20);
    // Other liabilities are total liabilities less the two items boxed above them.
    const double otherLiabilities = b.負債合計 - b.短期借入金 - b.未完工事受入金;
    // The right-hand boxes at x 192 point left to the liability column's right edge (180), so
    // their arrows start at the boxes' left edges.
    ItemBox(p, 192, kTop, 66, {{"短期借入金", b.短期借入金}, {"未成工事受入金", b.未完工事受入金}},
            liabilitiesX + kColumnWidth, kTop - 20);
    ItemBox(p, 192, kTop - 60, 66, {{"その他の負債", otherLiabilities}}, liabilitiesX + kColumnWidth, kTop - 90);
    ItemBox(p, 192, kTop - 130, 66, {{"資本金", b.資本金}}, liabilitiesX + kColumnWidth, kTop - 150);

    // Debt stays 0 when the analytic statement has no row with this key; if the key repeats, the
    // last match wins.
    double debt = 0;  // 有利子負債, as the analytic statement counts it
    for (const AnalyticRow& row : BuildAnalyticStatement(i, b)) {
        if (std::string(row.key) == "interestBearingDebt")
            debt = row.amount;
    }
    // Annual sales / 12. With debt 60000 and sales 240000, monthly sales are 20000 and the
    // multiple is 3.0ヶ月; zero sales prints 0 rather than dividing.
    const double monthlySales = i.売上高計 / 12;
    CommentBox(p, {{"(1)支払能力", "流動比率", RatioText(PercentOf(b.流動資産合計, b.流動負債合計), "%")},
                   {"(2)投資水準", "固定資産比率", RatioText(PercentOf(fixed, b.資産合計), "%")},
                   {"(3)企業体質", "自己資本比率", RatioText(PercentOf(b.資本合計, b.資産合計), "%")},
                   {"(4)借入金依存度", "有利子負債\n月商倍率",
                    RatioText(monthlySales == 0 ? 0 : debt / monthlySales, "ヶ月")}});
    return page;
}

Page BuildIncomeDiagnosisPage(const PeriodRecord& r) {
    Page page;
    PageWriter p(page);
    DrawHeading(p, r, "楓式診断表(P/L)");
    const IS i = SlotRow(r.income, 0), pi = SlotRow(r.income, 1);
    const BS b = SlotRow(r.balance, 0);

    const double salesX = 80, costX = 130, profitX = 180;
    p.Centred("<分析用 P/L>", 155, kTop + 3, 12);
    // Fixed P/L proportions: S is 100 % and CS/GP is 80/20. The third column holds only SAE
    // (80–95) and OI (95–100), beside GP's share.
    AnalyticBox(p, salesX, kTop, 0, 100, "S", Pair(i.売上高計, pi.売上高計));
    AnalyticBox(p, costX, kTop, 0, 80, "CS", Pair(i.売上原価計, pi.売上原価計));
    AnalyticBox(p, costX, kTop, 80, 100, "GP", Pair(i.売上総利益合計, pi.売上総利益合計));
    AnalyticBox(p, profitX, kTop, 80, 95, "SAE", Pair(i.販売費及び一般管理費, pi.販売費及び一般管理費));
    AnalyticBox(p, profitX, kTop, 95, 100, "OI", Pair(i.営業利益, pi.営業利益));

    // Caption, then the part as a share of base sales, then the previous part as a share of
    // previous sales in parentheses.
    const auto level = [&](const char* caption, double part, double previousPart) {
        return std::string(caption) + "\n" + RatioText(PercentOf(part, i.売上高計), "%") + "\n(" +
               RatioText(PercentOf(previousPart, pi.売上高計), "%") + ")";
    };
    p.Centred(level("原価水準", i.売上原価計, pi.売上原価計), 40, kTop - 70, 12, Face::Mincho, 99);
    p.Centred(level("経費水準", i.販売費及び一般管理費, pi.販売費及び一般管理費), 40, kTop - 130, 12, Face::Mincho, 99);
    p.Centred(level("営業利益水準", i.営業利益, pi.営業利益), 40, kTop - 165, 12, Face::Mincho, 99);
    // The 異常増減 box gets only its heading; nothing is filled into it.
    p.Box(12, kTop - 40, 56, 30);
    p.Centred("異常増減", 40, kTop - 17, 12);

    // Total-asset turnover is sales divided by total assets, in times; zero assets prints 0.
    CommentBox(p, {{"(1)売上水準", "総資本回転率",
                    RatioText(b.資産合計 == 0 ? 0 : i.売上高計 / b.資産合計, "回")},
                   {"(2)利益水準", "売上高利益率", RatioText(PercentOf(i.当期利益, i.売上高計), "%")}});
    return page;
}

}  // namespace dorvo::reports
