/*
 * Maps a report page's design coordinates onto a device rectangle and paints its items with a
 * QPainter in their stored order. Mapper scales design millimetres by the target's width per
 * design width and flips the y axis, so design y grows upward from the page's bottom edge. Texts
 * are split into lines, shrunk in half-point steps to fit any given width, then placed by their
 * anchor. Lines, polylines and rectangles get pens and brushes from their design widths and
 * colours.
 */
#include "render/PageRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>

namespace dorvo::render {
namespace {

using namespace reports;

// 12 pt is 12 × 25.4 / 72 ≈ 4.23 design mm.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;
constexpr double kFitStep = 0.5;  // points

QString FamilyOf(Face face) {
    // The gothic face is the proportional IPA gothic; the mincho and the brush face print in the
    // proportional IPA mincho.
    return face == Face::Gothic ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAPMincho");
}

class Mapper {
public:
    // One scale from the width alone serves both axes, so a target of other proportions than the
    // design page runs past or short of its bottom edge.
    Mapper(const QRectF& target) : target_(target), k_(target.width() / kDesignWidth) {}
    QPointF Point(double x, double y) const {
        return {target_.left() + x * k_, target_.top() + (kDesignHeight - y) * k_};
    }
    double Length(double mm) const { return mm * k_; }

private:
    QRectF target_;
    double k_;
};

QFont FontOf(const TextItem& t, double sizePoints, const Mapper& m, double minimumPixels) {
    QFont font(FamilyOf(t.face));
    font.setBold(t.bold);
    // Pixels = design mm × scale, raised to minimumPixels, rounded and at least 1: 12 pt at 10
    // units per mm gives 42.3, drawn at 42.
    font.setPixelSize(std::max(1, static_cast<int>(std::max(m.Length(sizePoints * kMillimetresPerPoint), minimumPixels) + 0.5)));
    return font;
}

bool Fits(const TextItem& t, const QStringList& lines, double sizePoints, const Mapper& m, double minimumPixels) {
    const QFontMetricsF metrics(FontOf(t, sizePoints, m, minimumPixels));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    // Strictly narrower: a line exactly as wide as the fit width does not fit.
    return widest < m.Length(t.fitWidth);
}

// The size lowered a step at a time until every line is narrower than the width.
double FittedSize(const TextItem& t, const QStringList& lines, const Mapper& m, double minimumPixels) {
    double size = t.size;
    // Otherwise a 10 pt text is tried at 10, 9.5, 9 and so on, stopping at the first size that
    // fits or once the size is at or below half a point, which is kept even if it still does not
    // fit.
    if (t.fitWidth <= 0) return size;
    while (size > kFitStep && !Fits(t, lines, size, m, minimumPixels)) size -= kFitStep;
    return size;
}

void DrawVertical(QPainter& painter, const QString& text, const QPointF& at) {
    const QFontMetricsF metrics(painter.font());
    double y = at.y();
    for (const QChar c : text) {
        const double w = metrics.horizontalAdvance(c);
        painter.drawText(QPointF(at.x() - w / 2, y + metrics.ascent()), QString(c));
        y += metrics.height();
    }
}

// The characters from `at` with equal gaps between them, the last one ending at the width.
void DrawSpread(QPainter& painter, const QString& text, const QPointF& at, double width) {
    const QFontMetricsF metrics(painter.font());
    double advances = 0;
    for (const QChar c : text)
        advances += metrics.horizontalAdvance(c);
    // Four characters with advances totalling 30 in a width of 60 get gaps of 60 − 30 = 30 split
    // over 3, so 10 each, and the last ends at 60. The gap is never negative, and a single
    // character gets none.
    const double gap = text.size() > 1 ? std::max(0.0, width - advances) / static_cast<double>(text.size() - 1) : 0;
    double x = at.x();
    for (const QChar c : text) {
        painter.drawText(QPointF(x, at.y() + metrics.ascent()), QString(c));
        x += metrics.horizontalAdvance(c) + gap;
    }
}

void DrawText(QPainter& painter, const TextItem& t, const Mapper& m, double minimumPixels) {
    const QStringList lines = QString::fromStdString(t.text).split(QLatin1Char('\n'));
    double size = FittedSize(t, lines, m, minimumPixels);
    // A text fitted to a width stays within it: the screen's minimum size gives way first.
    if (t.fitWidth > 0 && minimumPixels > 0 && !Fits(t, lines, size, m, minimumPixels)) {
        // Once the pixel floor is reached, lower point sizes no longer shrink the font, so the fit
        // is redone without the floor.
        minimumPixels = 0;
        size = FittedSize(t, lines, m, 0);
    }
    painter.setFont(FontOf(t, size, m, minimumPixels));
    const QFontMetricsF metrics(painter.font());
    const QPointF at = m.Point(t.x, t.y);
    // Vertical and Spread texts drop line breaks: the lines are joined without a separator.
    if (t.anchor == Anchor::Vertical) {
        DrawVertical(painter, lines.join(QString()), at);
        return;
    }
    // Spread without a fit width falls through to the line layout, where its left edge stays at x
    // and the block is centred on y.
    if (t.anchor == Anchor::Spread && t.fitWidth > 0) {
        DrawSpread(painter, lines.join(QString()), at, m.Length(t.fitWidth));
        return;
    }
    const double lineHeight = metrics.height();
    const double blockHeight = lineHeight * static_cast<double>(lines.size());
    // The top of the block: at y for TopLeft, else the block is centred on y.
    const double top = t.anchor == Anchor::TopLeft ? at.y() : at.y() - blockHeight / 2;
    double widest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const double w = metrics.horizontalAdvance(lines[i]);
        widest = std::max(widest, w);
        double left = at.x();
        if (t.anchor == Anchor::Centre) left -= w / 2;
        if (t.anchor == Anchor::Right) left -= w;
        painter.drawText(QPointF(left, top + lineHeight * i + metrics.ascent()), lines[i]);
    }
    if (t.box != 0) {
        // The frame lies 1 design mm outside the text, is centred on x around the widest line, and
        // uses the pen set by DrawPage. Box 99 gives square corners; any other value is the corner
        // radius in design mm.
        const double margin = m.Length(1.0);
        const QRectF frame(at.x() - widest / 2 - margin, top - margin, widest + 2 * margin, blockHeight + 2 * margin);
        const double radius = t.box == 99 ? 0 : m.Length(t.box);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, radius, radius);
    }
}

QPen PenOf(double widthMm, const Colour& c, bool dotted, const Mapper& m) {
    QPen pen(QColor(c.r, c.g, c.b));
    // Never thinner than half a device unit, however small the design width or scale.
    pen.setWidthF(std::max(m.Length(widthMm), 0.5));
    pen.setStyle(dotted ? Qt::DashLine : Qt::SolidLine);
    return pen;
}

void DrawRect(QPainter& painter, const RectItem& r, const Mapper& m) {
    // Design y runs upward, so the device top-left comes from (x, y + height) and the bottom-right
    // from (x + width, y).
    const QRectF rect(m.Point(r.x, r.y + r.height), m.Point(r.x + r.width, r.y));
    painter.setPen(r.outline ? PenOf(r.penWidth, Colour{}, false, m) : QPen(Qt::NoPen));
    painter.setBrush(r.filled ? QBrush(QColor(r.fill.r, r.fill.g, r.fill.b)) : QBrush(Qt::NoBrush));
    if (r.radius > 0) {
        painter.drawRoundedRect(rect, m.Length(r.radius), m.Length(r.radius));
    } else {
        painter.drawRect(rect);
    }
}

}  // namespace

QRectF FitDesignPage(const QRectF& area) {
    // For a design page of 200 by 100 in a 400 by 400 area, k = min(2, 4) = 2. The page becomes
    // 400 by 200, and centring puts its top at 100.
    const double k = std::min(area.width() / kDesignWidth, area.height() / kDesignHeight);
    const QSizeF size(kDesignWidth * k, kDesignHeight * k);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void DrawPage(QPainter& painter, const Page& page, const QRectF& target, double minimumFontPixels) {
    const Mapper m(target);
    // Restoring at the end keeps the pens, brushes, fonts and hints set here out of the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Items paint in list order, so later items cover earlier ones.
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            painter.setPen(Qt::black);
            DrawText(painter, *t, m, minimumFontPixels);
        } else if (const auto* pl = std::get_if<PolylineItem>(&item)) {
            QPolygonF polygon;
            for (const auto& [x, y] : pl->points) polygon << m.Point(x, y);
            painter.setPen(PenOf(pl->width, Colour{}, pl->dashed, m));
            painter.setBrush(Qt::NoBrush);
            if (pl->closed) {
                painter.drawPolygon(polygon);
            } else {
                painter.drawPolyline(polygon);
            }
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            painter.setPen(PenOf(l->width, l->colour, l->dotted, m));
            painter.drawLine(m.Point(l->x1, l->y1), m.Point(l->x2, l->y2));
        } else {
            DrawRect(painter, std::get<RectItem>(item), m);
        }
    }
    painter.restore();
}

}  // namespace dorvo::render
