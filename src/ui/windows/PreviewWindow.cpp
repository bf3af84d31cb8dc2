/*
 * Shows a built report document page by page inside a scroll area, under a toolbar whose actions
 * are found again by their object names. ShowDocument stores the document and jumps to the first
 * page. ShowPage clamps the index, points the PageCanvas at that page and refreshes the toolbar
 * through UpdateActions. SetZoom resizes the canvas from the screen's logical DPI in Relayout. The
 * canvas keeps a pointer into document_'s pages, so a replaced document must be followed by
 * ShowPage, as ShowDocument does.
 */
#include "ui/windows/PreviewWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "reports/ReportCatalogue.h"
#include "ui/windows/PageCanvas.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {

namespace {

// The reports the toolbar switches to, in its order.
constexpr std::array<int, 6> kSwitchCodes = {9, 12, 7, 13, 17, 8};

constexpr double kMillimetresPerInch = 25.4;
// Small text stays readable on screen: at least this many pixels at 100 % and at 50 %.
constexpr double kMinimumFontPixels100 = 8;
constexpr double kMinimumFontPixels50 = 5;
// The scroll bars' small step, a share of the page's size.
constexpr double kSmallStep = 0.05;

// The report's toolbar key from the catalogue; it also serves as the action's object name, which
// SetReportAvailable uses to find the action.
QString KeyOf(int code) {
    return QString::fromLatin1(reports::FindReport(code)->toolbarKey);
}

}  // namespace

// pageLabel_ must exist before BuildToolBar, which places it between PREV and NEXT; Relayout and
// UpdateActions run last because they use canvas_, area_ and the actions.
PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("preview"));
    setWindowTitle(QStringLiteral("プレビュー"));
    toolbar_ = new QToolBar(this);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageNumber"));
    BuildToolBar();
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("pageArea"));
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    canvas_ = new PageCanvas(area_);
    area_->setWidget(canvas_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(area_, 1);
    CloseOnEscape(this);
    Relayout();
    UpdateActions();
}

// The key becomes the action's object name, the only handle Action uses to find it later.
QAction* PreviewWindow::AddAction(const QString& key, const QString& caption) {
    QAction* a = toolbar_->addAction(caption);
    a->setObjectName(key);
    return a;
}

void PreviewWindow::BuildToolBar() {
    connect(AddAction(QStringLiteral("PRN"), QStringLiteral("印刷")), &QAction::triggered, this,
            &PreviewWindow::PrintRequested);
    connect(AddAction(QStringLiteral("PDF"), QStringLiteral("PDFに保存")), &QAction::triggered, this,
            &PreviewWindow::SavePdfRequested);
    toolbar_->addSeparator();
    for (const int code : kSwitchCodes) {
        QAction* a = AddAction(KeyOf(code), QString::fromUtf8(reports::FindReport(code)->name));
        connect(a, &QAction::triggered, this, [this, code] { emit ReportRequested(code); });
    }
    toolbar_->addSeparator();
    QAction* scale = AddAction(QStringLiteral("SCALE"), QStringLiteral("倍率"));
    // SCALE opens a menu with 100 % and 50 %; InstantPopup opens that menu at once on a click on
    // the button.
    auto* zooms = new QMenu(this);
    for (const int percent : {100, 50})
        connect(zooms->addAction(QStringLiteral("%1%").arg(percent)), &QAction::triggered, this,
                [this, percent] { SetZoom(percent); });
    scale->setMenu(zooms);
    if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(scale)))
        button->setPopupMode(QToolButton::InstantPopup);
    connect(AddAction(QStringLiteral("G100"), QStringLiteral("100%")), &QAction::triggered, this,
            [this] { SetZoom(100); });
    connect(AddAction(QStringLiteral("G50"), QStringLiteral("50%")), &QAction::triggered, this,
            [this] { SetZoom(50); });
    toolbar_->addSeparator();
    // PREV and NEXT pass page_ ± 1 unchecked, and ShowPage clamps it.
    connect(AddAction(QStringLiteral("PREV"), QStringLiteral("前頁")), &QAction::triggered, this,
            [this] { ShowPage(page_ - 1); });
    toolbar_->addWidget(pageLabel_);
    connect(AddAction(QStringLiteral("NEXT"), QStringLiteral("次頁")), &QAction::triggered, this,
            [this] { ShowPage(page_ + 1); });
    toolbar_->addSeparator();
    connect(AddAction(QStringLiteral("CLOSE"), QStringLiteral("閉じる")), &QAction::triggered, this,
            &PreviewWindow::CloseWindow);
}

// Searches only the toolbar's direct children by object name and returns nullptr for an unknown
// key; UpdateActions relies on each key it asks for being one set in BuildToolBar.
QAction* PreviewWindow::Action(const QString& key) const {
    return toolbar_->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

void PreviewWindow::ShowDocument(int code, reports::Document document) {
    code_ = code;
    document_ = std::move(document);
    page_ = -1;
    ShowPage(0);
}

// Clamps into 0..count-1: with 3 pages, index 5 shows page 2 and -1 shows page 0. An empty
// document sets page_ to 0 and clears the canvas. Every page change scrolls back to the top left.
void PreviewWindow::ShowPage(int index) {
    const int count = static_cast<int>(document_.pages.size());
    if (count == 0) {
        page_ = 0;
        canvas_->SetPage(nullptr);
    } else {
        page_ = std::clamp(index, 0, count - 1);
        canvas_->SetPage(&document_.pages[static_cast<std::size_t>(page_)]);
    }
    area_->horizontalScrollBar()->setValue(0);
    area_->verticalScrollBar()->setValue(0);
    UpdateActions();
}

void PreviewWindow::SetZoom(int percent) {
    // Any value other than 50 becomes 100.
    zoom_ = percent == 50 ? 50 : 100;
    Relayout();
    UpdateActions();
}

void PreviewWindow::Relayout() {
    // 100 %: the design page at its printed size on this screen.
    const double pixelsPerMm = logicalDpiX() / kMillimetresPerInch * zoom_ / 100.0;
    // Adding 0.5 before truncating rounds to the nearest pixel.
    const QSize size(static_cast<int>(reports::kDesignWidth * pixelsPerMm + 0.5),
                     static_cast<int>(reports::kDesignHeight * pixelsPerMm + 0.5));
    canvas_->setFixedSize(size);
    canvas_->SetMinimumFontPixels(zoom_ == 100 ? kMinimumFontPixels100 : kMinimumFontPixels50);
    // One arrow step moves 5 % of the page and at least one pixel: a page 794 pixels wide steps by
    // 39.
    area_->horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(size.width() * kSmallStep)));
    area_->verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(size.height() * kSmallStep)));
    area_->horizontalScrollBar()->setValue(0);
    area_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::SetReportAvailable(int code, bool available) {
    if (QAction* a = Action(KeyOf(code)))
        a->setEnabled(available);
}

void PreviewWindow::UpdateActions() {
    const int count = static_cast<int>(document_.pages.size());
    // Printing and saving need at least one page. PREV is off on the first page and NEXT on the
    // last: on page_ 2 of 3, NEXT is off because 3 < 3 fails. The label shows one-based numbers
    // and is blank for an empty document.
    Action(QStringLiteral("PRN"))->setEnabled(count > 0);
    Action(QStringLiteral("PDF"))->setEnabled(count > 0);
    Action(QStringLiteral("PREV"))->setEnabled(page_ > 0);
    Action(QStringLiteral("NEXT"))->setEnabled(page_ + 1 < count);
    Action(QStringLiteral("G100"))->setEnabled(zoom_ != 100);
    Action(QStringLiteral("G50"))->setEnabled(zoom_ != 50);
    pageLabel_->setText(count > 0 ? QStringLiteral(" %1 / %2 ").arg(page_ + 1).arg(count) : QString());
}

void PreviewWindow::CloseWindow() {
    CloseWindowOf(this);
}

}  // namespace dorvo::ui
