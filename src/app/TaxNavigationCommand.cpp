#include "app/TaxNavigationCommand.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "app/FrameController.h"
#include "app/FrameMenus.h"
#include "app/MainWindow.h"
#include "ui/TaxNavigationWindow.h"

namespace dorvo::app {

TaxNavigationCommand::TaxNavigationCommand(AppServices& services, FrameController& controller,
                                           MainWindow& frame)
    : s_(services), controller_(controller), frame_(frame) {
    for (FrameItem item : {FrameItem::ButtonADD2, FrameItem::WindowTaxNavigation})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &TaxNavigationCommand::Show);
}

void TaxNavigationCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset())
        return;
    if (window_) {
        frame_.Documents()->setActiveSubWindow(window_);
        return;
    }
    // What is being typed on the sheets belongs to the tax the navigation starts from.
    sheets->ReleaseFocus();
    LoadedDataset& current = s_.session.Current();
    const DatasetSelection& sel = current.selection;
    const TaxSheetVariant variant = VariantInForce(sel.IsSimulation(), ReadTaxLinkage(s_.settings));
    auto* window =
        new ui::TaxNavigationWindow(StartTaxNavigation(current.record, sel, variant), s_.taxChecklist);
    window_ = frame_.Documents()->addSubWindow(window);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setWindowIcon(frame_.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    window_->resize(window->sizeHint());
    window_->show();
}

void TaxNavigationCommand::Close() {
    if (window_)
        window_->close();
}

ui::TaxNavigationWindow* TaxNavigationCommand::Window() const {
    return window_ ? qobject_cast<ui::TaxNavigationWindow*>(window_->widget()) : nullptr;
}

}  // namespace dorvo::app
