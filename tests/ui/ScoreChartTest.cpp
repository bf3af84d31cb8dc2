// The score charts: the bracket window around the current value, the marker, the value and points
// picked by a click, and the equity and staff chart's columns.
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <optional>

#include "ui/windows/EquityStaffChart.h"
#include "scoring/ScoreTables.h"
#include "ui/windows/ScoreChart.h"

using dorvo::ChartTable;
using dorvo::ui::EquityStaffChart;
using dorvo::ui::ScoreChart;

namespace {

// Twelve brackets of width 10 from 0 up, the top one open: row i holds [(11 − i) × 10,
// (12 − i) × 10) at 100 + (11 − i) × 10 points.
ChartTable TwelveBrackets() {
    ChartTable t;
    for (int i = 0; i < 12; ++i) {
        t.lower.push_back((11 - i) * 10.0);
        t.upper.push_back(i == 0 ? 99999999.0 : (12 - i) * 10.0);
        t.points.push_back(100 + (11 - i) * 10.0);
    }
    return t;
}

void Save(QWidget& w, const char* name) {
    std::filesystem::create_directories("/tmp/shots");
    w.grab().save(QStringLiteral("/tmp/shots/%1.png").arg(QLatin1String(name)));
}

}  // namespace

class ScoreChartTest : public QObject {
    Q_OBJECT
  private slots:
    // On a 400 × 300 chart the plot spans x 56 to 380 (324 pixels) and y 40 to 252 (212 pixels).
    void WindowFollowsTheCurrentValue() {
        ScoreChart chart;
        chart.resize(400, 300);
        chart.SetTexts({QStringLiteral("Ｚ点"), QStringLiteral("(業種別技術職員数値)"), QStringLiteral("点"),
                        QStringLiteral("基準値")});
        chart.SetTable(TwelveBrackets());
        QCOMPARE(chart.PlotArea(), QRectF(56, 40, 324, 212));
        struct Case {
            double value;
            int first, last;
            double low, high, markerX;
        };
        // Set up on the current value 0 (the last row): rows 3 to 11 are shown, 0 to 90.
        QCOMPARE(chart.FirstRow(), 3);
        const Case cases[] = {
            // 55 is inside: the window stays and only the marker moves; x = 56 + 55 / 90 × 324.
            {55, 3, 11, 0, 90, 254},
            // 95 lies in row 2, outside: rows 0 to 8 are shown, 30 to 130 (the open top row drawn
            // 110 to 130, twice the width of the row below it); x = 56 + 65 / 100 × 324.
            {95, 0, 8, 30, 130, 266.6},
            // 35 is inside again: x = 56 + 5 / 100 × 324.
            {35, 0, 8, 30, 130, 72.2},
            // 5 lies in the last row: the window is rebuilt and keeps nine rows, 0 to 90.
            {5, 3, 11, 0, 90, 74},
            // Above the top: row 0; the marker stands at the right edge.
            {500, 0, 8, 30, 130, 380},
        };
        for (const Case& c : cases) {
            chart.SetCurrentValue(c.value);
            QCOMPARE(chart.FirstRow(), c.first);
            QCOMPARE(chart.LastRow(), c.last);
            QCOMPARE(chart.WindowLow(), c.low);
            QCOMPARE(chart.WindowHigh(), c.high);
            QCOMPARE(chart.MarkerPosition().x(), c.markerX);
        }
        // The marker stands on its step: rows 0 to 8 hold 130 to 210 points, padded by 8 to 122 to
        // 218; 35 lies in row 8 at 130 points: y = 252 − 8 / 96 × 212.
        chart.SetCurrentValue(35);
        QCOMPARE(chart.MarkerPosition().y(), 252 - 8.0 / 96 * 212);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        Save(chart, "score_chart");
    }

    void ClickPicksTheValueAndItsPoints() {
        ScoreChart chart;
        chart.resize(400, 300);
        chart.SetTable(TwelveBrackets());
        chart.SetCurrentValue(5);  // the window 0 to 90
        QSignalSpy picked(&chart, &ScoreChart::ValuePicked);
        // A third of the plot's width: 56 + 108 → 30, in row 8 at 130 points.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(164, 150));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked[0][0].toDouble(), 30.0);
        QCOMPARE(picked[0][1].toDouble(), 130.0);
        // Outside the plot nothing is picked.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(20, 150));
        QCOMPARE(picked.size(), 1);
    }

    // The completed-works table ends with an entry of bounds 0 and 0 repeating the last points: it
    // stands for the values below the last bracket's lower bound (0.05 億円).
    void ClosingEntryCoversTheValuesBelowTheLastBracket() {
        ScoreChart chart;
        chart.resize(400, 300);
        ChartTable x1;
        x1.upper = {0.3, 0.2, 0.1, 0};
        x1.lower = {0.2, 0.1, 0.05, 0};
        x1.points = {30, 20, 10, 10};
        chart.SetTable(x1);
        chart.SetCurrentValue(0.01);
        QCOMPARE(chart.LastRow(), 3);
        QCOMPARE(chart.WindowLow(), 0.0);
        QCOMPARE(chart.PointsAt(0.01), 10.0);
        QCOMPARE(chart.PointsAt(0.07), 10.0);
        QCOMPARE(chart.PointsAt(0.15), 20.0);
    }

    // The completed-works table of the formula version: 456,500 thousand yen, 4.565 億円, lies in
    // the bracket 4 to 5 where X1 = floor(25 × v + 760) = floor(874.125) = 874, the X1 the review
    // shows; the bracket's points at its upper bound, 885, are where a flat step would put it. The
    // curve passes through the marker, and on it 4 gives 860 and 4.5 floor(872.5) = 872.
    void TheMarkerStandsOnTheScoreWithinAnInterpolatingBracket() {
        const dorvo::Class経審Tables_Serach store;
        ScoreChart chart;
        chart.resize(400, 300);
        chart.SetTable(store.X1TableTran(2));
        chart.SetCurrentValue(4.565);
        QCOMPARE(chart.PointsAt(4.565), 874.0);
        const QRectF plot = chart.PlotArea();
        const auto xOf = [&](double v) {
            return plot.left() +
                   (v - chart.WindowLow()) / (chart.WindowHigh() - chart.WindowLow()) * plot.width();
        };
        const QPolygonF curve = chart.Curve();
        // At a bracket's lower bound the curve comes up from the bracket below: the last point there.
        const auto yOnCurve = [&](double x) -> std::optional<double> {
            std::optional<double> y;
            for (const QPointF& p : curve) {
                if (std::abs(p.x() - x) < 1e-6)
                    y = p.y();
            }
            return y;
        };
        const QPointF marker = chart.MarkerPosition();
        QCOMPARE(marker.x(), xOf(4.565));
        const auto atMarker = yOnCurve(marker.x());
        QVERIFY(atMarker);
        QCOMPARE(*atMarker, marker.y());
        const auto y860 = yOnCurve(xOf(4)), y872 = yOnCurve(xOf(4.5));
        QVERIFY(y860 && y872);
        // The y axis is linear in the points: 874 lies 14 / 12 of the way from 860 towards 872.
        QVERIFY(std::abs(marker.y() - (*y860 + (*y872 - *y860) * 14.0 / 12.0)) < 1e-6);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        Save(chart, "x1_chart_formula");
    }

    // The staff table (X22) narrows towards its low brackets: showing 0 to 240, 76 and 88 stand 12
    // units apart, 180 and 208 28. At 250 and 400 pixels wide (plots of 174 and 324 pixels), every
    // label written under the axis is centred on its bound and clear of the one before it, and 0,
    // the first, is always written.
    void AxisLabelsOfNarrowBracketsKeepClearOfEachOther() {
        ChartTable x22;
        const double lower[] = {570, 494, 427, 370, 321, 278, 240, 208, 180, 156, 135, 117, 101, 88, 76, 0};
        for (std::size_t i = 0; i < std::size(lower); ++i) {
            x22.lower.push_back(lower[i]);
            x22.upper.push_back(i == 0 ? 99999999 : lower[i - 1]);
            x22.points.push_back(16.0 - static_cast<double>(i));
        }
        for (const int width : {250, 400}) {
            ScoreChart chart;
            chart.resize(width, 300);
            chart.SetTable(x22);
            chart.SetCurrentValue(100);  // in 88 to 101: rows 208 to 0 are shown
            QCOMPARE(chart.WindowLow(), 0.0);
            QCOMPARE(chart.WindowHigh(), 240.0);
            const QRectF plot = chart.PlotArea();
            const auto labels = chart.AxisLabels();
            QVERIFY(labels.size() >= 4);
            QCOMPARE(labels.front().value, 0.0);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                QCOMPARE(labels[i].rect.center().x(), plot.left() + labels[i].value / 240 * plot.width());
                if (i > 0)
                    QVERIFY2(labels[i - 1].rect.right() < labels[i].rect.left(),
                             qPrintable(QStringLiteral("%1 and %2 at %3 pixels")
                                            .arg(labels[i - 1].value)
                                            .arg(labels[i].value)
                                            .arg(width)));
            }
            if (width == 250) {
                chart.show();
                QVERIFY(QTest::qWaitForWindowExposed(&chart));
                Save(chart, "staff_chart_axis");
            }
        }
    }

    void EquityAndStaffSideBySide() {
        EquityStaffChart chart;
        chart.resize(900, 400);
        ChartTable equity;
        equity.upper = {99999999, 324, 283};
        equity.lower = {324, 283, 0};
        equity.points = {24, 23, 22};
        ChartTable staff;
        staff.upper = {20, 17, 15};
        staff.lower = {17, 15, 0};
        staff.points = {3, 2, 1};
        chart.SetTables(equity, staff);
        chart.SetCurrent(800, 16, 1234);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // A ratio above 700 is drawn at 700.
        QCOMPARE(chart.Chart(EquityStaffChart::Equity)->CurrentValue(), 700.0);
        QCOMPARE(chart.Chart(EquityStaffChart::Staff)->CurrentValue(), 16.0);
        QCOMPARE(chart.X2Text(), QStringLiteral("X2評点  1,234"));
        QSignalSpy picked(&chart, &EquityStaffChart::TargetPicked);
        // The staff chart shows 0 to 20: at 18 / 20 of its width lies 18, in the bracket 17 to 20
        // of 3 points; the equity chart shows 0 to 406 (its open top bracket drawn twice as wide as
        // the 41 below it), and
        // 100 lies in the lowest bracket, 0 to 283, of 22 points.
        const struct {
            EquityStaffChart::Column column;
            double at;
            double points;
        } clicks[] = {{EquityStaffChart::Staff, 18.0 / 20, 3}, {EquityStaffChart::Equity, 100.0 / 406, 22}};
        for (const auto& c : clicks) {
            ScoreChart* target = chart.Chart(c.column);
            const QRectF area = target->PlotArea();
            QTest::mouseClick(target, Qt::LeftButton, {},
                              QPoint(qRound(area.left() + area.width() * c.at), qRound(area.center().y())));
            QCOMPARE(picked.last()[0].toInt(), static_cast<int>(c.column));
            QCOMPARE(picked.last()[1].toDouble(), c.points);
        }
        QCOMPARE(picked.size(), 2);
        Save(chart, "equity_staff_chart");
    }
};

QTEST_MAIN(ScoreChartTest)
#include "ScoreChartTest.moc"
