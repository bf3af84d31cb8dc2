#pragma once
// A score table drawn as the curve its score follows: over each bracket's value range (x) the
// points (y) the review's own lookup gives, a flat step where the bracket has fixed points, a
// slope where the table interpolates within it; the marker stands on the score of the current
// value. Only a window of brackets around the current value is shown; the window
// is rebuilt when the current value leaves it, otherwise only the marker "現在値" moves. A click
// in the plot picks the value under the mouse and the points of its bracket.
#include <QPolygonF>
#include <QWidget>
#include <functional>

#include "scoring/ScoreTables.h"

namespace dorvo::ui {

struct ScoreChartTexts {
    QString title;
    QString xAxis;
    QString yAxis;
    QString valueCaption;  // shown with the current value below the plot, or empty
};

class ScoreChart : public QWidget {
    Q_OBJECT
  public:
    // Brackets shown on each side of the current value's bracket.
    static constexpr int kWindowSide = 4;

    explicit ScoreChart(QWidget* parent = nullptr);

    // The table's rows as the score-table store gives them, the top bracket first. An open top
    // bracket (its upper bound not above its lower one, or far above it) is drawn twice as wide
    // as the bracket below it; a closing entry with both bounds 0 stands for the values below the
    // bracket before it.
    void SetTable(const ChartTable& table);
    void SetTexts(const ScoreChartTexts& texts);
    void SetCurrentValue(double value);

    double CurrentValue() const { return current_; }
    // The rows of the table shown (first = highest bracket shown) and their value range.
    int FirstRow() const { return first_; }
    int LastRow() const { return last_; }
    double WindowLow() const;
    double WindowHigh() const;
    // The plot area inside the widget, and the marker's point on the step of the current value.
    QRectF PlotArea() const;
    QPointF MarkerPosition() const;
    // The value at a horizontal position of the plot and the points the table gives a value (by
    // its score lookup, else the points of the bracket holding it).
    double ValueAt(double x) const;
    double PointsAt(double value) const;
    // The drawn curve in widget coordinates, left to right: each shown bracket sampled across its
    // range, the current value among the samples.
    QPolygonF Curve() const;
    // The bracket bounds written under the x axis, left to right, each where its label stands: a
    // bound whose label would run into the one before it goes without (its grid line stays).
    struct AxisLabel {
        double value;
        QRectF rect;
    };
    std::vector<AxisLabel> AxisLabels() const;

    QSize sizeHint() const override { return {520, 360}; }
    QSize minimumSizeHint() const override { return {240, 180}; }

  signals:
    void ValuePicked(double value, double points);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    struct Bracket {
        double low = 0, high = 0, points = 0;
    };
    int RowOf(double value) const;
    void BuildWindow();
    double XOf(double value) const;
    double YOf(double points) const;
    void DrawAxes(QPainter& painter, const QRectF& area) const;

    std::vector<Bracket> rows_;
    std::function<double(double)> score_;
    ScoreChartTexts texts_;
    double current_ = 0;
    int first_ = 0;
    int last_ = -1;
    double pointsLow_ = 0, pointsHigh_ = 1;
};

}  // namespace dorvo::ui
