#pragma once
// The preview window (プレビュー): the pages of one report, built before they are shown, at 100 %
// (the page at its printed size) or 50 %, scrolled when larger than the window and paged with
// 前頁 / 次頁. Its toolbar switches the report (BSPL, CFLOW, ZEIMU, KESIN, GEKI, SIWAKE), prints
// it (PRN), saves it as PDF, changes the zoom (SCALE, G100, G50) and closes it (CLOSE); what is
// built, printed or saved is the caller's to do on the window's requests.
#include <QWidget>

#include "reports/Page.h"

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

namespace dorvo::ui {

class PageCanvas;

class PreviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Shows the first page of `document`, report `code` (an empty document shows nothing).
    void ShowDocument(int code, reports::Document document);
    int Code() const { return code_; }
    const reports::Document& Shown() const { return document_; }
    int PageIndex() const { return page_; }
    void ShowPage(int index);
    // 100 or 50.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // Whether the toolbar offers report `code`.
    void SetReportAvailable(int code, bool available);
    // A toolbar action by its key ("PRN", "KESIN", "G50", "PDF", …).
    QAction* Action(const QString& key) const;
    PageCanvas* Canvas() const { return canvas_; }
    QScrollArea* PageArea() const { return area_; }
    void CloseWindow();

  signals:
    void ReportRequested(int code);
    void PrintRequested();
    void SavePdfRequested();

  private:
    QAction* AddAction(const QString& key, const QString& caption);
    void BuildToolBar();
    void Relayout();
    void UpdateActions();

    QToolBar* toolbar_;
    QScrollArea* area_;
    PageCanvas* canvas_;
    QLabel* pageLabel_;
    reports::Document document_;
    int code_ = 0;
    int page_ = 0;
    int zoom_ = 100;
};

}  // namespace dorvo::ui
