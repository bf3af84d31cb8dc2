// The Y charts: where the radar puts an indicator, how long a bar is, the contribution formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/YGraphs.h"
#include "scoring/BusinessCondition.h"

namespace dorvo::reports {
namespace {

// A result whose indicators carry their bounds, every value at the middle of its range but for
// those given.
ReviewResult Indicators(std::initializer_list<std::pair<int, double>> values) {
    ReviewResult r;
    for (std::size_t k = 0; k < 12; ++k) {
        const auto& d = kIndicators[k];
        r.y.indicators[k] = {d.worst, d.best, (d.worst + d.best) / 2, d.scale};
    }
    for (const auto& [k, v] : values) r.y.indicators[static_cast<std::size_t>(k)].value = v;
    return r;
}

const PolylineItem& Radar(const Page& page) {
    for (const auto& item : page.items) {
        if (const auto* p = std::get_if<PolylineItem>(&item); p && p->points.size() == 12) return *p;
    }
    throw std::runtime_error("no radar polygon");
}

std::vector<RectItem> Bars(const Page& page) {
    std::vector<RectItem> out;
    for (const auto& item : page.items) {
        if (const auto* r = std::get_if<RectItem>(&item); r && r->filled) out.push_back(*r);
    }
    return out;
}

TEST(YGraphs, TheRadarClampsButTheBarsRunPastTheirBounds) {
    // X1 (売上高営業利益率, -9.5 to 7.4) below its worst; X7 (自己資本比率, -23.5 to 68.4) above its
    // best: 68.4 + 91.9 is twice the range from the worst bound.
    const ReviewResult r = Indicators({{0, -20.0}, {6, 160.3}});
    const Page page = BuildYGraph(YGraph::Indicators, r, false);
    const auto& radar = Radar(page);
    EXPECT_NEAR(radar.points[0].first, 90.75, 1e-9);  // at the centre
    EXPECT_NEAR(radar.points[0].second, 128.5, 1e-9);
    const double a7 = 13 * 3.1415 / 12;  // the seventh indicator's angle
    EXPECT_NEAR(radar.points[6].first, 90.75 + 50 * std::cos(a7), 1e-9);  // on the 50-mm circle
    EXPECT_NEAR(radar.points[6].second, 128.5 + 50 * std::sin(a7), 1e-9);
    EXPECT_TRUE(radar.dashed);
    const auto bars = Bars(page);
    ASSERT_EQ(bars.size(), 12u);
    // (-20 + 9.5) ÷ 16.9 × 80 = -49.70… mm: the bar lies left of 266.5 mm.
    EXPECT_NEAR(bars[0].width, 10.5 / 16.9 * 80, 1e-9);
    EXPECT_NEAR(bars[0].x, 266.5 - 10.5 / 16.9 * 80, 1e-9);
    EXPECT_NEAR(bars[6].width, 160.0, 1e-9);  // twice the 80-mm scale
    EXPECT_NEAR(bars[1].width, 40.0, 1e-9);   // the middle of its range: half the scale
}

// The navigation's radar: the same radar 1.6 times as large in the middle of the page (181.5,
// 128.5), without the bar table. Its 70-mm circle becomes 112 mm, 32.5 to 240.5 mm high across
// the 257-mm page; X7 above its best bound stands on the 80-mm circle, X1 below its worst at the
// centre; the labels are 11 × 1.6 = 17.6 pt.
TEST(YGraphs, TheNavigationsRadarFillsThePageAlone) {
    const Page page = BuildIndicatorRadar(Indicators({{0, -20.0}, {6, 160.3}}));
    const auto& radar = Radar(page);
    EXPECT_NEAR(radar.points[0].first, 181.5, 1e-9);
    EXPECT_NEAR(radar.points[0].second, 128.5, 1e-9);
    const double a7 = 13 * 3.1415 / 12;
    EXPECT_NEAR(radar.points[6].first, 181.5 + 80 * std::cos(a7), 1e-9);
    EXPECT_NEAR(radar.points[6].second, 128.5 + 80 * std::sin(a7), 1e-9);
    double lowest = kDesignHeight, highest = 0;
    for (const auto& item : page.items) {
        if (const auto* circle = std::get_if<PolylineItem>(&item); circle && circle->points.size() > 12) {
            for (const auto& [x, y] : circle->points) lowest = std::min(lowest, y), highest = std::max(highest, y);
        }
    }
    EXPECT_NEAR(lowest, 128.5 - 112, 1e-9);
    EXPECT_NEAR(highest, 128.5 + 112, 1e-9);
    int labels = 0;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            EXPECT_NEAR(t->size, 17.6, 1e-9) << t->text;
            ++labels;
        }
    }
    EXPECT_EQ(labels, 24);  // X1 to X12 and a character of a group name beside each
    EXPECT_TRUE(Bars(page).empty());
}

TEST(YGraphs, PrintedBarsCarryTheirValuesWithPercentButForX4AndX8) {
    const Page page = BuildYGraph(YGraph::Indicators, Indicators({{3, 1.25}, {7, 2.0}, {0, 3.45}}), true);
    std::vector<std::string> texts;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item); t && t->size == 5) texts.push_back(t->text);
    }
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "3.5%");  // 3.45 shown with one decimal, halves away from zero
    EXPECT_EQ(texts[3], "1.3");
    EXPECT_EQ(texts[7], "2.0");
    EXPECT_TRUE(BuildYGraph(YGraph::Indicators, Indicators({}), false).items.size() < page.items.size());
}

TEST(YGraphs, ContributionsAreEachTermsShareOfItsGroup) {
    std::array<double, 12> y{};
    y[0] = 10, y[1] = 20, y[2] = 5;  // 収益性: 1.0403 + 0.6438 + 0.3237 − 0.52301 = 1.48479
    const auto j = Contributions(y);
    EXPECT_NEAR(j[0], 1.0403 / 1.48479 * 100, 1e-9);
    EXPECT_NEAR(j[1], 0.6438 / 1.48479 * 100, 1e-9);
    EXPECT_NEAR(j[2], 0.3237 / 1.48479 * 100, 1e-9);
    // 流動性 with y4 = 1.21835 / 0.13201 makes its group 0: the shares show 0, not a division by zero.
    std::array<double, 12> zero{};
    zero[3] = 1.21835 / 0.13201;
    EXPECT_EQ(Contributions(zero)[3], 0.0);
}

TEST(YGraphs, TheContributionScaleRoundsTheSpreadUpToAPowerOfTen) {
    struct Case {
        double spread, scale;
    };
    // b = round(log10(spread)); N = (Int(spread / 10^b) + 1) × 10^b. 37: log10 1.57 rounds to 2,
    // Int(0.37) + 1 = 1, N = 100; 2.5: b = 0, N = 3; 3.3: log10 0.52 rounds to 1, N = 10; 180:
    // b = 2, N = 200; 0.07: log10 -1.15 rounds to -1, Int(0.7) + 1 = 1, N = 0.1.
    const Case cases[] = {{37.0, 100.0}, {2.5, 3.0}, {3.3, 10.0}, {180.0, 200.0}, {0.07, 0.1}, {0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(ContributionScale(c.spread), c.scale, 1e-12) << c.spread;
}

TEST(YGraphs, TwelveEqualContributionsDrawThePolygonAtTheCentre) {
    ReviewResult r;  // every indicator 0: every group's terms are 0
    const Page page = BuildYGraph(YGraph::Contributions, r, false);
    for (const auto& [x, y] : Radar(page).points) {
        EXPECT_DOUBLE_EQ(x, 90.75);
        EXPECT_DOUBLE_EQ(y, 128.5);
    }
    for (const auto& bar : Bars(page)) EXPECT_EQ(bar.width, 0.0);
}

}  // namespace
}  // namespace dorvo::reports
