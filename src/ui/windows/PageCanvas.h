#pragma once
// A widget that shows one report page: the design page fitted into the widget and centred, white
// on the window's background. It only paints what it was given; it computes nothing.
#include <QWidget>

#include "reports/Page.h"

namespace dorvo::ui {

class PageCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PageCanvas(QWidget* parent = nullptr);

    // The page to show (kept by the caller while shown), or nullptr for an empty area.
    void SetPage(const reports::Page* page);
    const reports::Page* Page() const { return page_; }
    // Small text is drawn at least this many pixels high (readable at a low zoom).
    void SetMinimumFontPixels(double pixels);
    // Where the design page lies in the widget.
    QRectF PageRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const reports::Page* page_ = nullptr;
    double minimumFontPixels_ = 0;
};

}  // namespace dorvo::ui
