/*
 * Draws one report page: FitDesignPage fits the design page into the widget's rectangle, the
 * fitted rectangle is filled white, and DrawPage paints the page into it with the stored minimum
 * font size. Both setters store their value and schedule a repaint.
 */
#include "ui/windows/PageCanvas.h"

#include <QPainter>

#include "render/PageRenderer.h"

namespace dorvo::ui {

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageCanvas"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

void PageCanvas::SetPage(const reports::Page* page) {
    page_ = page;
    update();
}

void PageCanvas::SetMinimumFontPixels(double pixels) {
    minimumFontPixels_ = pixels;
    update();
}

QRectF PageCanvas::PageRect() const {
    return render::FitDesignPage(QRectF(rect()));
}

void PageCanvas::paintEvent(QPaintEvent*) {
    // With no page, only the dark background from the autofill shows.
    if (!page_)
        return;
    QPainter painter(this);
    const QRectF sheet = PageRect();
    painter.fillRect(sheet, Qt::white);
    render::DrawPage(painter, *page_, sheet, minimumFontPixels_);
}

}  // namespace dorvo::ui
