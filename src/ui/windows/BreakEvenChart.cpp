/*
 * Paints the break-even chart from the BreakEvenPlot that SetPlot stores, and SetPlot schedules a
 * repaint each time. paintEvent fits the largest square between the margins, draws its frame and
 * axis captions, and stops there when the plot has no scale or a non-positive axisMax. Otherwise,
 * amounts in thousands of yen are mapped into the square through axisMax in 億円, and eight step
 * lines are drawn with labels on both axes. The sales, fixed-cost, total-cost and break-even lines
 * are then drawn clipped to the square, with their captions outside it.
 */
#include "ui/windows/BreakEvenChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace dorvo::ui {

namespace {

// at() divides by this to turn thousands of yen into 億円 before scaling to pixels.
constexpr double kThousandsPerOku = 100000;  // 1 億円 in thousands of yen
constexpr int kSteps = 8;
// Margins in pixels around the square. The left one holds the vertical axis numbers and caption,
// and the right one the line captions.
constexpr int kLeft = 56, kTop = 36, kRight = 84, kBottom = 52;

const QColor kSalesColor{0, 0, 160};
const QColor kFixedColor{0, 128, 0};
const QColor kVariableColor{200, 100, 0};
const QColor kBreakEvenColor{200, 0, 0};

QString AxisText(double value) {
    return QString::number(value, 'g', 6);
}

}  // namespace

BreakEvenChart::BreakEvenChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DrawPad"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void BreakEvenChart::SetPlot(const BreakEvenPlot& plot) {
    plot_ = plot;
    update();
}

void BreakEvenChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    // Side of the square: the smaller of the free width and height, and at least 10. For example,
    // a 600×500 widget leaves 460 by 412, so side is 412 and the square starts at x = 56 + 24 =
    // 80.
    const int side = std::max(10, std::min(width() - kLeft - kRight, height() - kTop - kBottom));
    // The square of the chart stands in the middle of the widget.
    const QRectF area(kLeft + (width() - kLeft - kRight - side) / 2,
                      kTop + (height() - kTop - kBottom - side) / 2, side, side);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area);
    // The axis captions.
    painter.drawText(QRectF(area.left(), area.bottom() + 22, area.width(), 18), Qt::AlignCenter,
                     QStringLiteral("売上高"));
    painter.drawText(QRectF(area.right() - 40, area.bottom() + 22, 120, 18), Qt::AlignLeft,
                     QStringLiteral("(単位:億円)"));
    painter.save();
    // The vertical caption is drawn turned a quarter turn about a point 14 pixels inside the left
    // margin, level with the square's centre.
    painter.translate(area.left() - kLeft + 14, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -8, area.height(), 16), Qt::AlignCenter,
                     QStringLiteral("売上高・費用・損益"));
    painter.restore();
    if (!plot_.scale || plot_.scale->axisMax <= 0)
        return;
    const double max = plot_.scale->axisMax;
    // Pixels per 億円. For example, side 400 and axisMax 4 give 100, so 250,000 thousand yen (2.5
    // 億円) lands 250 pixels right of the left edge.
    const double scale = area.width() / max;
    // A point of the chart: x and y in thousands of yen.
    const auto at = [&](double x, double y) {
        return QPointF(area.left() + x / kThousandsPerOku * scale,
                       area.bottom() - y / kThousandsPerOku * scale);
    };
    // The axis end in thousands of yen, used as the far end of each line.
    const double end = max * kThousandsPerOku;
    // Step i lies at i × step 億円. Both axis labels show that value in 億円, to six significant
    // digits.
    for (int i = 1; i <= kSteps; ++i) {
        const double v = i * plot_.scale->step;
        const double offset = v * scale;
        painter.setPen(QPen(QColor(220, 220, 220), 1));
        painter.drawLine(QPointF(area.left() + offset, area.top()),
                         QPointF(area.left() + offset, area.bottom()));
        painter.drawLine(QPointF(area.left(), area.bottom() - offset),
                         QPointF(area.right(), area.bottom() - offset));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + offset - 30, area.bottom() + 3, 60, 16), Qt::AlignCenter,
                         AxisText(v));
        painter.drawText(QRectF(area.left() - kLeft, area.bottom() - offset - 8, kLeft - 6, 16),
                         Qt::AlignRight | Qt::AlignVCenter, AxisText(v));
    }
    const auto caption = [&](const QPointF& p, const QColor& color, const QString& text) {
        painter.setPen(color);
        painter.drawText(QRectF(p.x() + 4, p.y() - 9, kRight - 4, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    };
    const double S = plot_.sales;
    const double F = plot_.fixedCosts;
    // Total costs at the axis end are the fixed costs plus variableRatio percent of that sales.
    // For example, F = 50,000, end = 400,000 and a ratio of 60 give 290,000.
    const double variableEnd = F + end * plot_.variableRatio / 100;
    painter.save();
    // Clipping keeps lines that run past axisMax, such as a total-cost line leaving through the
    // top, inside the square.
    painter.setClipRect(area);
    painter.setPen(QPen(kSalesColor, 1.5));
    painter.drawLine(at(0, 0), at(end, end));
    painter.setPen(QPen(kSalesColor, 1, Qt::DashLine));
    painter.drawLine(at(S, 0), at(S, end));
    painter.setPen(QPen(kFixedColor, 1.5));
    painter.drawLine(at(0, F), at(end, F));
    painter.setPen(QPen(kVariableColor, 1.5));
    painter.drawLine(at(0, F), at(end, variableEnd));
    if (plot_.breakEven) {
        const double b = *plot_.breakEven;
        painter.setPen(QPen(kBreakEvenColor, 1, Qt::DashLine));
        // The dashed marker rises to 1.2 × b, above the point itself, where the 損益分岐点 label is
        // placed.
        painter.drawLine(at(b, 0), at(b, b * 1.2));
        // The loss below the break-even point and the profit above it.
        painter.setPen(QPen(kBreakEvenColor, 3));
        painter.drawLine(at(b, b), at(end, variableEnd));
        painter.drawLine(at(b, b), at(end, end));
        painter.setBrush(kBreakEvenColor);
        painter.drawEllipse(at(b, b), 4, 4);
    }
    painter.restore();
    caption(QPointF(area.right(), at(end, end).y()), kSalesColor, QStringLiteral("売上高推移"));
    caption(QPointF(area.right(), at(end, F).y()), kFixedColor, QStringLiteral("固定費"));
    // The total-cost caption is held at the top edge when its line leaves the square above.
    caption(QPointF(area.right(), std::max(area.top(), at(end, variableEnd).y())), kVariableColor,
            QStringLiteral("変動費"));
    // Compared in 億円: the sales label and the break-even label are drawn only when their point
    // lies within the axis.
    if (S / kThousandsPerOku <= max) {
        painter.setPen(kSalesColor);
        painter.drawText(QRectF(at(S, 0).x() - 40, area.top() - 20, 80, 18), Qt::AlignCenter,
                         QStringLiteral("当期売上高"));
    }
    if (plot_.breakEven && *plot_.breakEven / kThousandsPerOku <= max) {
        const QPointF p = at(*plot_.breakEven, *plot_.breakEven * 1.2);
        painter.setPen(kBreakEvenColor);
        painter.drawText(QRectF(p.x() - 40, std::max<double>(area.top(), p.y()) - 2, 80, 18), Qt::AlignCenter,
                         QStringLiteral("損益分岐点"));
    }
}

}  // namespace dorvo::ui
