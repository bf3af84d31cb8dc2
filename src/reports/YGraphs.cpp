/*
 * Draws the business-condition charts onto a Page through a PageWriter, in millimetres.
 * BuildYGraph picks one of three charts. Each chart has a title, a figure centred at x 90.75 and a
 * table of labelled bars on the right. BuildIndicatorRadar draws only the radar, enlarged. Radar
 * points and bar lengths come from Normalised, which places a value between its worst and best
 * bound. The contribution chart takes its values from Contributions and its bar scale from
 * ContributionScale. The kGroup tables are indexed by group 0 to 3, and indicator k (from 0)
 * belongs to group k / 3.
 */
#include "reports/YGraphs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberMask.h"
#include "scoring/BusinessCondition.h"

namespace dorvo::reports {
namespace {

constexpr double kPi = 3.1415;  // as the charts were always drawn
// Indexed by group; the three indicators of a group share its colour through k / 3.
const std::array<Colour, 4> kGroupColours = {Colour{128, 128, 255}, Colour{255, 192, 128}, Colour{255, 128, 128},
                                             Colour{128, 255, 128}};
// 収益性, 流動性, 安定性, 健全性 at their indicators' worst and best bounds.
constexpr std::array<std::array<double, 2>, 4> kGroupBounds = {
    {{-2.418534, 1.189172}, {2.305147, -1.429566}, {-2.676508, 1.097166}, {-0.916819, 2.369652}}};
// The four group formulas: three indicator weights and a constant.
constexpr std::array<std::array<double, 4>, 4> kGroupTerms = {{{0.10403, 0.03219, 0.06474, -0.52301},
                                                               {0.13201, 0.06263, 0.16302, -1.21835},
                                                               {0.00969, -0.16104, -0.36901, 0.43437},
                                                               {0.00107, 0.00229, 0.00071, -0.94023}}};
// Group order as in the indicators: X1 to X3 are group 0, X4 to X6 group 1, and so on.
constexpr std::array<const char*, 4> kGroupNames = {"収益性", "流動性", "安定性", "健全性"};

// Angle in radians, measured from the x axis towards the y axis.
std::pair<double, double> Polar(double cx, double cy, double radius, double angle) {
    return {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
}

std::string CharacterAt(const std::string& text, int index) {
    // The group names are three kanji of three bytes each.
    return text.substr(static_cast<std::size_t>(index) * 3, 3);
}

void Title(PageWriter& p, const char* title) { p.Centred(title, 181.5, 217, 18, Face::Mincho, 1); }

// k = 1 gives π/12 and k = 12 gives 23π/12, so each indicator sits halfway between two of the 30°
// spokes.
double IndicatorAngle(int k) { return (2 * k - 1) * kPi / 12; }  // k from 1

// Circles, axes, spokes and labels of the twelve-indicator radar; `scale` enlarges all of it.
void RadarFrame(PageWriter& p, double cx, double cy, double scale = 1) {
    // The 50-mm circle is where IndicatorPolygon puts a value at its best bound; 60 and 70 are
    // guide rings.
    for (const double r : {70.0, 60.0, 50.0}) p.Circle(cx, cy, r * scale);
    p.Line(cx - 80 * scale, cy, cx + 80 * scale, cy);
    p.Line(cx, cy - 80 * scale, cx, cy + 80 * scale);
    for (int i = 1; i <= 12; ++i) {
        const auto [x, y] = Polar(cx, cy, 60 * scale, i * kPi / 6);
        p.Line(cx, cy, x, y);
    }
    // Each group's name is spread one character per indicator at 68 mm, e.g. k = 4, 5 and 6 get
    // the three characters of 流動性, with "X k" inside at 58 mm.
    for (int k = 1; k <= 12; ++k) {
        const auto [gx, gy] = Polar(cx, cy, 68 * scale, IndicatorAngle(k));
        p.Centred(CharacterAt(kGroupNames[static_cast<std::size_t>((k - 1) / 3)], (k - 1) % 3), gx, gy, 11 * scale);
        const auto [nx, ny] = Polar(cx, cy, 58 * scale, IndicatorAngle(k));
        p.Centred("X" + std::to_string(k), nx, ny, 11 * scale);
    }
}

// The indicators joined in order and closed, each at its clamped share of the 50-mm circle.
void IndicatorPolygon(PageWriter& p, const ReviewResult& r, double cx, double cy, double scale = 1) {
    std::vector<std::pair<double, double>> points;
    for (int k = 1; k <= 12; ++k) {
        const auto& f = r.y.indicators[static_cast<std::size_t>(k - 1)];
        // Normalised handles reversed bounds. For X4 (worst 3.4, best −1.6), a value of 0.9 gives
        // (0.9 − 3.4) ÷ (−5) = 0.5, which plots at 25 mm.
        const double clamped = std::clamp(Normalised(f.value, f.worst, f.best), 0.0, 1.0);
        points.push_back(Polar(cx, cy, clamped * 50 * scale, IndicatorAngle(k)));
    }
    p.Polyline(points, true, 0.3 * scale, true);
}

void ScaleLine(PageWriter& p, double y, const std::string& left, const std::string& middle, const std::string& right) {
    p.Line(266.5, y, 346.5, y);
    for (const double x : {266.5, 346.5}) p.Line(x, y - 1.5, x, y + 1.5);
    p.Centred(left, 266.5, y - 4, 9);
    p.Centred(middle, 306.5, y - 4, 9);
    p.Centred(right, 346.5, y - 4, 9);
}

void IndicatorChart(PageWriter& p, const ReviewResult& r, bool printed) {
    Title(p, "経営状況分析(Y点12指標)");
    constexpr double cx = 90.75, cy = 128.5;
    RadarFrame(p, cx, cy);
    IndicatorPolygon(p, r, cx, cy);
    p.Centred("項　　　目", 201.5, 199, 11);
    p.Centred("比　　　率", 281.5, 199, 11);
    for (int k = 0; k < 12; ++k) {
        const auto& f = r.y.indicators[static_cast<std::size_t>(k)];
        // Rows are 10 mm apart, from 187 for X1 down to 77 for X12.
        const double y = 187 - 10 * k;
        p.Text(kIndicators[static_cast<std::size_t>(k)].label, 182.5, y, 11);
        // The bar tables do not clamp: a value beyond a bound runs past 0 or 80 mm.
        const double length = Normalised(f.value, f.worst, f.best) * 80;
        // min and fabs let a negative length draw leftwards from 266.5 instead of giving a
        // negative width.
        p.Fill(std::min(266.5, 266.5 + length), y - 6.5, std::fabs(length), 7, kGroupColours[static_cast<std::size_t>(k / 3)]);
        if (printed) {
            // X4 and X8 (k 3 and 7) print their value without a percent sign.
            const bool percent = k != 3 && k != 7;
            p.Centred(FormatMask(f.value, "###0.0") + (percent ? "%" : ""), 266.5 + length / 2, y - 3, 5);
        }
    }
    // The scale sits at 69, just below the last row, and spans the same 80 mm as a value at its
    // best bound.
    ScaleLine(p, 187 - 10 * 12 + 2, "0", "(%)", "100");
}

void GroupChart(PageWriter& p, const ReviewResult& r, bool printed) {
    Title(p, "経営状況分析(Y点4要素)");
    constexpr double cx = 90.75, cy = 148.5;
    // Axes: 流動性 at 0, 収益性 at a quarter turn, 健全性 at a half, 安定性 at three quarters.
    const std::array<std::pair<int, double>, 4> axes = {{{1, 0}, {2, 4.71225}, {3, 3.1415}, {0, 1.57075}}};
    // Five squares at 7 to 35 mm through the four axis points form the grid.
    for (int step = 1; step <= 5; ++step) {
        std::vector<std::pair<double, double>> square;
        for (const auto& [group, angle] : axes) square.push_back(Polar(cx, cy, 7.0 * step, angle));
        p.Polyline(square, true);
    }
    std::vector<std::pair<double, double>> points;
    for (const auto& [group, angle] : axes) {
        const auto end = Polar(cx, cy, 35, angle);
        p.Line(cx, cy, end.first, end.second);
        const auto& b = kGroupBounds[static_cast<std::size_t>(group)];
        // A group at its best bound plots at 30 mm, inside the outer 35-mm square.
        points.push_back(Polar(cx, cy, Normalised(r.y.groups[static_cast<std::size_t>(group)].value, b[0], b[1]) * 30, angle));
        auto [lx, ly] = Polar(cx, cy, 38, angle);
        // Labels sit 38 mm out. Those on the 0 and half-turn axes (groups 1 and 3) move 6.5 mm,
        // the three-quarter one (group 2) −2 and the quarter one (group 0) +2.
        ly += group == 1 || group == 3 ? 6.5 : group == 2 ? -2 : 2;
        p.Centred(std::string(kGroupNames[static_cast<std::size_t>(group)]) + "点数", lx, ly, 14);
    }
    p.Polyline(points, true, 0.5);
    p.Centred("項　　　目", 196.5, 180.5, 11);
    p.Centred("比　　　率", 246.5, 180.5, 11);
    int row = 0;
    for (const auto& [group, angle] : axes) {
        const auto& b = kGroupBounds[static_cast<std::size_t>(group)];
        const double share = Normalised(r.y.groups[static_cast<std::size_t>(group)].value, b[0], b[1]);
        // Rows follow the axes order, so the table reads 流動性, 安定性, 健全性, 収益性 from 168.5 down to
        // 138.5.
        const double y = 168.5 - 10 * row++;
        p.Text(kGroupNames[static_cast<std::size_t>(group)], 182.5, y, 14);
        p.Fill(std::min(236.5, 236.5 + share * 80), y - 6.5, std::fabs(share * 80), 7, kGroupColours[static_cast<std::size_t>(group)]);
        // The share is printed at the middle of its bar, as a percentage of the distance from
        // worst to best.
        if (printed) p.Centred(FormatMask(share * 100, "###0.0") + "%", 236.5 + share * 40, y - 3, 5);
    }
    // Same layout as ScaleLine, but based at 236.5 to match this table's bars.
    const double y = 168.5 - 10 * 4 + 2;
    p.Line(236.5, y, 316.5, y);
    for (const double x : {236.5, 316.5}) p.Line(x, y - 1.5, x, y + 1.5);
    p.Centred("0", 236.5, y - 4, 9);
    p.Centred("(%)", 276.5, y - 4, 9);
    p.Centred("100", 316.5, y - 4, 9);
}

void ContributionChart(PageWriter& p, const ReviewResult& r) {
    Title(p, "経営状況分析(Y点12指標の寄与度)");
    constexpr double cx = 90.75, cy = 128.5;
    RadarFrame(p, cx, cy);
    std::array<double, 12> y{};
    for (std::size_t k = 0; k < 12; ++k) y[k] = r.y.indicators[k].value;
    const auto j = Contributions(y);
    // Radii run from the smallest contribution at the centre to the largest at 25 mm, so the shape
    // shows rank within this chart and not sign.
    const double low = *std::min_element(j.begin(), j.end()), high = *std::max_element(j.begin(), j.end());
    const double spread = high - low;
    std::vector<std::pair<double, double>> points;
    for (int k = 1; k <= 12; ++k) {
        // Twelve equal contributions have no spread: every point stands at the centre.
        const double radius = spread > 0 ? (j[static_cast<std::size_t>(k - 1)] - low) / spread * 25 : 0;
        points.push_back(Polar(cx, cy, radius, IndicatorAngle(k)));
    }
    p.Polyline(points, true, 0.5);
    p.Centred("項　　　目", 226.5, 199, 11);
    p.Centred("評　　　点", 291.5, 199, 11);
    // The ends of the bar scale stand for ±N/2. For a spread of 37, N is 100.
    const double scale = ContributionScale(spread);
    for (int k = 0; k < 12; ++k) {
        const double y0 = 187 - 10 * k;
        p.Text(kIndicators[static_cast<std::size_t>(k)].label, 187.5, y0, 11);
        // The scale line's ends stand for −N/2 and +N/2, 40 mm either side of the axis.
        const double length = scale > 0 ? j[static_cast<std::size_t>(k)] / (scale / 2) * 40 : 0;
        // With N = 100, a contribution of 25 gives 25 ÷ 50 × 40 = 20 mm right of the axis at
        // 306.5; a negative one runs left.
        p.Fill(std::min(306.5, 306.5 + length), y0 - 6.5, std::fabs(length), 7, kGroupColours[static_cast<std::size_t>(k / 3)]);
    }
    p.Line(306.5, 190, 306.5, 187 - 10 * 12 + 5);
    const double ys = 187 - 10 * 12 + 2;
    // Ends are written whole when they are whole numbers, e.g. −50 and 50 for N = 100; otherwise
    // they get two decimals.
    const auto end = [](double v) { return FormatMask(v, v == std::trunc(v) ? "###0" : "###0.00"); };
    ScaleLine(p, ys, end(-scale / 2), "", end(scale / 2));
    // ScaleLine ticks only its ends, so the axis gets its own tick at the centre.
    p.Line(306.5, ys - 1.5, 306.5, ys + 1.5);
    p.Centred("(-)", 286.5, ys + 3, 9);
    p.Centred("(+)", 326.5, ys + 3, 9);
}

}  // namespace

// Equal bounds give 0 rather than a division by zero.
double Normalised(double value, double worst, double best) {
    return best == worst ? 0 : (value - worst) / (best - worst);
}

// A group value is its constant plus three weighted indicators, with the same weights as
// GroupValue. Each share is one weighted term over that whole value. The constant belongs to no
// term, so a group's three shares need not add up to 100 and may be negative or beyond 100.
std::array<double, 12> Contributions(const std::array<double, 12>& y) {
    std::array<double, 12> out{};
    for (std::size_t g = 0; g < 4; ++g) {
        const auto& t = kGroupTerms[g];
        double group = t[3];
        for (std::size_t i = 0; i < 3; ++i) group += t[i] * y[g * 3 + i];
        for (std::size_t i = 0; i < 3; ++i) out[g * 3 + i] = group == 0 ? 0 : t[i] * y[g * 3 + i] / group * 100;
    }
    return out;
}

double ContributionScale(double spread) {
    // The negated test also sends a negative or NaN spread to 0.
    if (!(spread > 0)) return 0;
    // For a spread of 37, log10 is 1.57 and rounds to 2, unit 100, floor(0.37) + 1 = 1, so N =
    // 100. For 250, b is 2 and floor(2.5) + 1 = 3, so N = 300.
    const double b = std::round(std::log10(spread));
    const double unit = std::pow(10.0, b);
    return (std::floor(spread / unit) + 1) * unit;
}

Page BuildIndicatorRadar(const ReviewResult& result) {
    Page page;
    PageWriter p(page);
    constexpr double kScale = 1.6;  // the axes, 80 mm each way on the chart, reach 128 mm
    // Centred on the design page, so the scaled 80-mm axes stay within it.
    RadarFrame(p, kDesignWidth / 2, kDesignHeight / 2, kScale);
    IndicatorPolygon(p, result, kDesignWidth / 2, kDesignHeight / 2, kScale);
    return page;
}

Page BuildYGraph(YGraph graph, const ReviewResult& result, bool printed) {
    Page page;
    PageWriter p(page);
    // Any value other than the three listed leaves the page empty.
    switch (graph) {
    case YGraph::Indicators:
        IndicatorChart(p, result, printed);
        break;
    case YGraph::Groups:
        GroupChart(p, result, printed);
        break;
    case YGraph::Contributions:
        ContributionChart(p, result);
        break;
    }
    return page;
}

}  // namespace dorvo::reports
