/*
 * Draws a score table as the curve its points follow over a window of brackets, with a marker on
 * the current value. SetTable normalizes the rows and BuildWindow chooses the shown rows, which
 * sets the value range (x) and the padded points range (y). XOf and YOf map values and points into
 * the plot area; Curve, AxisLabels, paintEvent and clicks all go through them. Rows run top
 * bracket first, so drawing walks from last_ down to first_ to go left to right.
 */
#include "ui/windows/ScoreChart.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace dorvo::ui {

namespace {

// Margins around the plot: the points labels are drawn in the left margin and the value labels,
// axis text and caption in the bottom one.
constexpr int kLeft = 56, kTop = 40, kRight = 20, kBottom = 48;
// An open top bracket is bounded in the drawing by twice the width of the bracket below it.
constexpr double kOpenTopFactor = 2;
// A top bracket wider than four times the one below counts as open. Example: below 100 wide, top
// 500..10000, so 9500 > 400 and top.high becomes 500 + 2 × 100 = 700.
constexpr double kFarAboveFactor = 4;

const QColor kStepColor{0, 0, 160};
const QColor kMarkerColor{200, 0, 0};
const QColor kGridColor{225, 225, 225};

// Ten significant digits: whole values print without decimals and long fractions are cut short.
QString Number(double v) {
    return QString::number(v, 'g', 10);
}

QFont ChartFont(int points) {
    return QFont(QStringLiteral("IPAPGothic"), points);
}

constexpr int kTextPoints = 9, kLabelPoints = 7;
// Samples per bracket of the drawn curve, and how far below its upper bound the last one lies
// (a share of the bracket's width: the bound itself belongs to the bracket above).
constexpr int kSamplesPerBracket = 32;
// Needed because RowOf keeps a value equal to a bracket's upper bound out of that bracket; for a
// bracket 100 wide the last sample lies 1e-7 below the bound.
constexpr double kBelowUpperBound = 1e-9;
constexpr double kLabelGap = 4;  // pixels between two labels of the x axis

}  // namespace

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ScoreChart::SetTable(const ChartTable& table) {
    rows_.clear();
    score_ = table.score;
    // Only as many rows as the shortest of the three lists.
    const std::size_t n = std::min({table.upper.size(), table.lower.size(), table.points.size()});
    for (std::size_t i = 0; i < n; ++i)
        rows_.push_back({table.lower[i], table.upper[i], table.points[i]});
    // A bracket without an upper bound above its low, such as the closing 0/0 entry, takes the low
    // of the bracket above. Example: (1000, 2000) then (0, 0) gives the second row 0..1000.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        Bracket& b = rows_[i];
        if (b.high <= b.low) {
            b.high = rows_[i - 1].low;
            b.low = std::min(b.low, b.high);
        }
    }
    if (rows_.size() > 1) {
        Bracket& top = rows_[0];
        const double below = rows_[1].high - rows_[1].low;
        if (top.high <= top.low || top.high - top.low > kFarAboveFactor * below)
            top.high = top.low + kOpenTopFactor * below;
    }
    // Resetting the window makes BuildWindow recentre on current_, which keeps its value from
    // before the new table.
    first_ = 0;
    last_ = -1;
    BuildWindow();
    update();
}

void ScoreChart::SetTexts(const ScoreChartTexts& texts) {
    texts_ = texts;
    update();
}

void ScoreChart::SetCurrentValue(double value) {
    current_ = value;
    // The window, and with it both axes, stays fixed while the row stays inside it; only the
    // marker moves. With no rows, RowOf gives -1 and BuildWindow clears the window.
    const int row = RowOf(value);
    if (row < first_ || row > last_)
        BuildWindow();
    update();
}

int ScoreChart::RowOf(double value) const {
    if (rows_.empty())
        return -1;
    // Rows run from highest to lowest. Any value at or above the top bracket's low is row 0, even
    // above its upper bound, and values below every bracket fall to the last row.
    if (value >= rows_.front().low)
        return 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (value >= rows_[i].low && value < rows_[i].high)
            return static_cast<int>(i);
    }
    return static_cast<int>(rows_.size()) - 1;
}

void ScoreChart::BuildWindow() {
    if (rows_.empty()) {
        first_ = 0;
        last_ = -1;
        return;
    }
    const int n = static_cast<int>(rows_.size());
    // At most 2 × 4 + 1 = 9 rows, centred on the current row and clamped inside the table.
    // Example: 20 rows with the current row 18 gives clamp(14, 0, 11) = 11, so rows 11..19.
    const int size = std::min(n, 2 * kWindowSide + 1);
    first_ = std::clamp(RowOf(current_) - kWindowSide, 0, n - size);
    last_ = first_ + size - 1;
    pointsLow_ = rows_[static_cast<std::size_t>(first_)].points;
    pointsHigh_ = pointsLow_;
    for (int i = first_; i <= last_; ++i) {
        const Bracket& b = rows_[static_cast<std::size_t>(i)];
        // Where the score varies within a bracket its ends bound the curve there.
        for (const double p :
             {b.points, PointsAt(b.low), PointsAt(b.high - (b.high - b.low) * kBelowUpperBound)}) {
            pointsLow_ = std::min(pointsLow_, p);
            pointsHigh_ = std::max(pointsHigh_, p);
        }
    }
    // A 10% margin, or 1 when all points are equal, so YOf never divides by zero. Example: 10..20
    // becomes 9..21.
    const double pad = pointsHigh_ > pointsLow_ ? (pointsHigh_ - pointsLow_) * 0.1 : 1;
    pointsLow_ -= pad;
    pointsHigh_ += pad;
}

double ScoreChart::WindowLow() const {
    // The lowest shown bracket sits at last_, the highest at first_; an empty window gives 0.
    return last_ < first_ ? 0 : rows_[static_cast<std::size_t>(last_)].low;
}

double ScoreChart::WindowHigh() const {
    return last_ < first_ ? 0 : rows_[static_cast<std::size_t>(first_)].high;
}

QRectF ScoreChart::PlotArea() const {
    return QRectF(kLeft, kTop, std::max(10, width() - kLeft - kRight),
                  std::max(10, height() - kTop - kBottom));
}

double ScoreChart::XOf(double value) const {
    const QRectF a = PlotArea();
    const double span = WindowHigh() - WindowLow();
    if (span <= 0)
        return a.left();
    // Values outside the window, such as a current value above the top bracket, are pinned to the
    // plot's edge.
    return a.left() + (std::clamp(value, WindowLow(), WindowHigh()) - WindowLow()) / span * a.width();
}

double ScoreChart::YOf(double points) const {
    const QRectF a = PlotArea();
    return a.bottom() - (points - pointsLow_) / (pointsHigh_ - pointsLow_) * a.height();
}

double ScoreChart::ValueAt(double x) const {
    const QRectF a = PlotArea();
    // The inverse of XOf without the clamp, so only positions inside the plot give values in the
    // window.
    return WindowLow() + (x - a.left()) / a.width() * (WindowHigh() - WindowLow());
}

double ScoreChart::PointsAt(double value) const {
    // A lookup supplied with the table takes precedence; otherwise the flat points of the holding
    // bracket, or 0 with no rows.
    if (score_)
        return score_(value);
    const int row = RowOf(value);
    return row < 0 ? 0 : rows_[static_cast<std::size_t>(row)].points;
}

QPolygonF ScoreChart::Curve() const {
    QPolygonF curve;
    for (int i = last_; i >= first_; --i) {
        const Bracket& b = rows_[static_cast<std::size_t>(i)];
        const double width = b.high - b.low;
        std::vector<double> values;
        for (int k = 0; k < kSamplesPerBracket; ++k)
            values.push_back(b.low + width * k / kSamplesPerBracket);
        values.push_back(b.high - width * kBelowUpperBound);
        // The current value is inserted in sorted order, so on a sloping bracket the curve passes
        // exactly through the marker.
        if (RowOf(current_) == i && current_ >= b.low && current_ <= b.high)
            values.insert(std::upper_bound(values.begin(), values.end(), current_), current_);
        for (const double v : values)
            curve << QPointF(XOf(v), YOf(PointsAt(v)));
    }
    return curve;
}

QPointF ScoreChart::MarkerPosition() const {
    return {XOf(current_), YOf(PointsAt(current_))};
}

std::vector<ScoreChart::AxisLabel> ScoreChart::AxisLabels() const {
    std::vector<AxisLabel> out;
    if (last_ < first_)
        return out;
    const QFontMetricsF metrics(ChartFont(kLabelPoints), this);
    const double top = PlotArea().bottom() + 3;
    double clearFrom = -std::numeric_limits<double>::infinity();
    // Labels go from the lowest bound rightwards, and one starting before the last kept label's
    // right edge plus the gap is skipped. The top bracket's upper bound gets no label.
    for (int i = last_; i >= first_; --i) {
        const double value = rows_[static_cast<std::size_t>(i)].low;
        const double width = metrics.horizontalAdvance(Number(value));
        const QRectF rect(XOf(value) - width / 2, top, width, metrics.height());
        if (rect.left() < clearFrom)
            continue;
        out.push_back({value, rect});
        clearFrom = rect.right() + kLabelGap;
    }
    return out;
}

void ScoreChart::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Right clicks, clicks outside the plot and clicks with no table go to QWidget.
    if (event->button() != Qt::LeftButton || last_ < first_ || !PlotArea().contains(at)) {
        QWidget::mousePressEvent(event);
        return;
    }
    const double value = ValueAt(at.x());
    emit ValuePicked(value, PointsAt(value));
}

void ScoreChart::DrawAxes(QPainter& painter, const QRectF& area) const {
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 6, width(), 22), Qt::AlignCenter, texts_.title);
    painter.drawText(QRectF(area.left(), area.bottom() + 20, area.width(), 16), Qt::AlignCenter,
                     texts_.xAxis);
    painter.drawText(QRectF(4, area.top() - 20, kLeft, 16), Qt::AlignLeft | Qt::AlignVCenter, texts_.yAxis);
    if (!texts_.valueCaption.isEmpty()) {
        painter.drawText(QRectF(4, area.bottom() + 20, kLeft + 80, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         texts_.valueCaption + " " + Number(current_));
    }
    painter.drawRect(area);
}

void ScoreChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(ChartFont(kTextPoints));
    const QRectF area = PlotArea();
    DrawAxes(painter, area);
    // With no rows, only the titles and the frame are drawn.
    if (last_ < first_)
        return;
    painter.setFont(ChartFont(kLabelPoints));
    // Each bracket's bounds on the x axis and its points on the y axis.
    for (int i = last_; i >= first_; --i) {
        const Bracket& b = rows_[static_cast<std::size_t>(i)];
        const double y = YOf(b.points);
        painter.setPen(kGridColor);
        painter.drawLine(QPointF(XOf(b.low), area.top()), QPointF(XOf(b.low), area.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - 7, kLeft - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         Number(b.points));
    }
    for (const AxisLabel& label : AxisLabels())
        painter.drawText(label.rect, Qt::AlignCenter, Number(label.value));
    painter.setPen(QPen(kStepColor, 2));
    painter.drawPolyline(Curve());
    const QPointF marker = MarkerPosition();
    painter.setPen(QPen(kMarkerColor, 1, Qt::DashLine));
    painter.drawLine(QPointF(marker.x(), area.bottom()), marker);
    painter.setPen(kMarkerColor);
    painter.setBrush(kMarkerColor);
    painter.drawEllipse(marker, 4, 4);
    // The "現在値" text goes above the marker unless it would cross the plot's top, and then below
    // it.
    const double textY = marker.y() - 22 < area.top() ? marker.y() + 6 : marker.y() - 22;
    painter.drawText(QRectF(marker.x() - 40, textY, 80, 16), Qt::AlignCenter, QStringLiteral("現在値"));
}

}  // namespace dorvo::ui
