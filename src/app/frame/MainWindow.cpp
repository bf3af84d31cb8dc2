/*
 * Builds the main frame from menus, an explorer and document area in a splitter, and status
 * panels. TwipsPerPixel converts the twips kept in settings to and from screen pixels, and sets
 * the minimum widths. ApplyState hands the computed availability to the menus and locks the
 * explorer tree while a simulation window is open; closeEvent asks the optional guard first.
 */
#include "app/frame/MainWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/FrameTexts.h"
#include "app/frame/StatusPanels.h"
#include "base/Rounding.h"

namespace dorvo::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    menus_ = new FrameMenus(this);
    explorer_ = new ExplorerPane(this);
    documents_ = new QMdiArea(this);
    documents_->setObjectName(QStringLiteral("documents"));
    splitter_ = new QSplitter(this);
    splitter_->addWidget(explorer_);
    splitter_->addWidget(documents_);
    // Only the document area grows when the frame is resized; the explorer keeps its width.
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    setCentralWidget(splitter_);
    statusBar()->setObjectName(QStringLiteral("status"));
    status_ = new StatusPanels(statusBar());
    // At 96 dpi that is 15 twips per pixel, so the pane is at least 133 pixels wide and the frame
    // at least 693.
    explorer_->setMinimumWidth(static_cast<int>(kMinExplorerTwips / TwipsPerPixel()));
    setMinimumWidth(static_cast<int>(kMinFrameTwips / TwipsPerPixel()));
}

double MainWindow::TwipsPerPixel() const {
    const int dpi = logicalDpiX();
    // An inch is 1440 twips; 15 is the 96-dpi value, used when the dpi reads as zero.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

void MainWindow::ApplyState(const FrameState& state) {
    menus_->Apply(FrameAvailability(state));
    // The journal window works on the dataset shown: no other is chosen while it is open.
    explorer_->Tree()->setEnabled(!state.journalOpen && !state.capitalOpen && !state.reviewNavigationOpen);
}

void MainWindow::SetExplorerShown(bool shown) {
    explorer_->setVisible(shown);
}

bool MainWindow::ExplorerShown() const {
    return !explorer_->isHidden();
}

void MainWindow::RestorePlacement(const MainFramePlacement& p) {
    const double tpp = TwipsPerPixel();
    setGeometry(static_cast<int>(p.left / tpp), static_cast<int>(p.top / tpp),
                static_cast<int>(p.width / tpp), static_cast<int>(p.height / tpp));
    // The pane keeps its minimum even when the settings hold less; the document area gets the
    // rest, at least one pixel.
    const int pane = std::max<int>(static_cast<int>(p.explorerWidth / tpp), explorer_->minimumWidth());
    splitter_->setSizes({pane, std::max(1, width() - pane)});
}

MainFramePlacement MainWindow::Placement() const {
    const double tpp = TwipsPerPixel();
    const QRect g = geometry();
    MainFramePlacement p;
    p.width = static_cast<float>(g.width() * tpp);
    p.height = static_cast<float>(g.height() * tpp);
    p.left = static_cast<std::int32_t>(CInt(g.x() * tpp));
    p.top = static_cast<std::int16_t>(CInt(g.y() * tpp));
    p.explorerWidth = static_cast<std::int16_t>(CInt(explorer_->width() * tpp));
    return p;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Without a guard the frame closes at once.
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace dorvo::app
