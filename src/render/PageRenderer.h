#pragma once
// Draws report pages with QPainter: one renderer for the preview, the printer and PDF. It
// measures texts to place them by their anchors and to fit them to their widths; it computes no
// figures and shows no message.
#include <QPainter>
#include <QRectF>

#include "reports/Page.h"

namespace dorvo::render {

// The design page fitted into `area` by width and height, centred.
QRectF FitDesignPage(const QRectF& area);

// Draws `page` with the design page mapped onto `target` (device units, the design page's
// proportions). `minimumFontPixels` keeps small text readable on screen at low zoom.
void DrawPage(QPainter& painter, const reports::Page& page, const QRectF& target, double minimumFontPixels = 0);

}  // namespace dorvo::render
