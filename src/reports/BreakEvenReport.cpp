/*
 * Draws the break-even chart with the vertical axis at x 30 mm and the horizontal axis at y 40 mm,
 * both 187 mm long, and the figures table to its right. Amounts arrive in thousand yen and are
 * divided by 100,000 to plot them in 億円. Without a chart scale, only the axes and their captions
 * are drawn.
 */
#include "reports/BreakEvenReport.h"

#include <cmath>
#include <cstdio>

#include "accounts/BreakEven.h"
#include "reports/PageHeading.h"

namespace dorvo::reports {
namespace {

constexpr double kOrigin = 30;   // x of the vertical axis
constexpr double kBase = 40;     // y of the horizontal axis
constexpr double kLength = 187;  // both axes, in millimetres
constexpr double kThousandsPerOku = 100000;
constexpr double kThick = 0.6;
constexpr int kFigureRows = 17;

}  // namespace

std::string AxisLabel(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    // Strips the trailing zeros of the six-decimal text, then a bare point: 2.5 → 「2.500000」 →
    // 「2.5」, 10 → 「10.」 → 「10」, 0 → 「0」.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

Page BuildBreakEvenPage(const BreakEvenPageInput& in) {
    Page page;
    PageWriter p(page);
    DrawPageHeading(p, in.company, in.label);
    p.Centred("損益分岐点分析", 128.5, 247, 14);
    p.Vertical("売上高・費用・損益", 10, 207, 12);
    p.Centred("売上高", 128.5, 25, 12);
    p.Text("(単位:億円)", 257, 25, 12);
    p.Line(kOrigin, kBase, kOrigin, kBase + kLength);
    p.Line(kOrigin, kBase, kOrigin + kLength, kBase);

    if (const auto scale = BreakEvenChartScale(in.sales)) {
        // One scale serves both axes, mapping axisMax 億円 onto 187 mm, so the sales diagonal meets
        // the far corner.
        const double mm = kLength / scale->axisMax;  // millimetres per 億円
        for (int i = 1; i <= 8; ++i) {
            const double v = scale->step * i;
            const std::string label = AxisLabel(v);
            p.Right(label, 22, kBase + v * mm, 10);
            const double x = kOrigin + v * mm;
            p.Line(x, 37, x, 42);
            p.Centred(label, x, 32, 10);
        }
        const double end = kOrigin + kLength;
        // Sales against sales: the diagonal.
        p.Line(kOrigin, kBase, end, kBase + kLength);
        p.Centred("売上高\n推移", 232, kBase + kLength, 10);
        const double salesX = kOrigin + in.sales / kThousandsPerOku * mm;
        p.Line(salesX, kBase, salesX, 215.65);
        p.Centred("当期\n売上高", salesX, 215.65 + 5, 10);
        const double fixedY = kBase + in.fixedCosts / kThousandsPerOku * mm;
        p.Line(kOrigin, fixedY, end, fixedY);
        p.Centred("固定費", 232, fixedY, 10);
        // Total costs: the fixed costs and the variable costs rising with sales.
        const double variableEndY = fixedY + kLength * in.variableRatio / 100;
        p.Line(kOrigin, fixedY, end, variableEndY);
        p.Centred("変動費", end + 15, variableEndY, 10);
        if (in.breakEven) {
            // At break-even, sales equal total costs, so the point lies on the diagonal at equal
            // width and height; the two thick lines and the diagonal outline the area past it.
            const double height = *in.breakEven / kThousandsPerOku * mm;
            const double x = kOrigin + height;
            p.Line(x, kBase, x, kBase + 1.2 * height);
            p.Centred("損益\n分岐点", x, kBase + 1.2 * height + 10, 10);
            p.Line(x, kBase + height, end, variableEndY, kThick);
            p.Line(end, variableEndY, end, kBase + kLength, kThick);
        }
    }

    // The figures beside the chart.
    p.Centred("摘　要", 287, 234, 10);
    p.Centred("第" + std::to_string(in.company.key.事業年度) + "期", 322, 234, 10);
    // A rule above the heading and every row and one below the last: 237 mm down to 129 mm.
    for (int r = 0; r <= kFigureRows + 1; ++r)
        p.Line(267, 237 - 6.0 * r, 337, 237 - 6.0 * r);
    for (double x : {307.0, 337.0})
        p.Line(x, 237, x, 129);
    // Row r spans 231 − 6r down to 225 − 6r, below the 6 mm heading row. Figures past the
    // seventeenth are not drawn, and fewer figures leave empty ruled rows.
    for (std::size_t r = 0; r < in.figures.size() && r < static_cast<std::size_t>(kFigureRows); ++r) {
        const double middle = 231 - 6.0 * static_cast<double>(r) - 3;
        p.Left(in.figures[r].first, 269, middle, 10);
        p.Right(in.figures[r].second, 336, middle, 10);
    }
    return page;
}

}  // namespace dorvo::reports
