/*
 * Opens the tax navigation as a document-area sub-window, from either the toolbar button or the
 * Window menu item. Show() starts the navigation from the record the sheets hold. The sheet
 * variant depends on whether the dataset is a simulation and on the tax-linkage setting. The
 * window's own close guard and MayClose() both use AskAboutEntries(), so closing the window
 * directly and losing it with its dataset ask the same question.
 */
#include "app/commands/TaxNavigationCommand.h"

#include <QAction>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "ui/windows/TaxNavigationWindow.h"

namespace dorvo::app {

TaxNavigationCommand::TaxNavigationCommand(AppServices& services, FrameController& controller,
                                           MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    for (FrameItem item : {FrameItem::ButtonADD2, FrameItem::WindowTaxNavigation})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &TaxNavigationCommand::Show);
}

void TaxNavigationCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    // Nothing happens without sheets or a dataset. An open window is brought to the front instead
    // of a second one being made.
    if (!sheets || !s_.session.HasDataset() || Raise())
        return;
    // What is being typed on the sheets belongs to the tax the navigation starts from.
    sheets->ReleaseFocus();
    LoadedDataset& current = s_.session.Current();
    const DatasetSelection& sel = current.selection;
    const TaxSheetVariant variant = VariantInForce(sel.IsSimulation(), ReadTaxLinkage(s_.settings));
    auto* window = new ui::TaxNavigationWindow(StartTaxNavigation(current.record, sel, variant), s_.taxChecklist);
    // Closing the window with its own close button asks the same confirmation as MayClose().
    window->SetCloseGuard([this] { return AskAboutEntries(); });
    Place(window, QStyle::SP_FileDialogContentsView);
}

bool TaxNavigationCommand::AskAboutEntries() {
    return ConfirmClosing("税務ナビの入力内容は保存されません。閉じますか？", "Dorvo税務ナビ");
}

bool TaxNavigationCommand::MayClose() {
    ui::TaxNavigationWindow* window = Window();
    if (!window || !window->HasEntries())
        return true;
    // A cancel leaves the window and its entries as they are.
    if (!AskAboutEntries())
        return false;
    // Once the user agrees, the entries are dropped, so the window no longer reports any.
    window->ForgetEntries();
    return true;
}

ui::TaxNavigationWindow* TaxNavigationCommand::Window() const {
    // Null when no window is open or its content is not a tax navigation window.
    return qobject_cast<ui::TaxNavigationWindow*>(Content());
}

}  // namespace dorvo::app
