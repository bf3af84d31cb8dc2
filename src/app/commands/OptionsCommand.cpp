/*
 * Opens the options dialog over the settings, one at a time, and passes what it applies on to the
 * sheets open at that moment. The dialog is given the carry-forward rules kept in this object
 * across openings, whether a simulation is shown, and the shown record or null when no dataset is
 * on the sheets.
 */
#include "app/commands/OptionsCommand.h"

#include <QAction>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "ui/windows/OptionsDialog.h"

namespace dorvo::app {

OptionsCommand::OptionsCommand(AppServices& services, FrameController& controller, MainWindow& frame)
    : s_(services), controller_(controller), frame_(frame) {
    for (FrameItem item : {FrameItem::Options, FrameItem::ButtonPPROP})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &OptionsCommand::Show);
}

void OptionsCommand::Show() {
    // dialog_ is a QPointer and the dialog deletes itself on close, so the pointer clears and a
    // later Show opens a new one.
    if (dialog_)
        return;
    ui::DataEntryWindow* sheets = controller_.Sheets();
    const bool shown = sheets && s_.session.HasDataset();
    if (shown)
        sheets->ReleaseFocus();
    ui::OptionsContext context{s_.settings,
                               s_.prompter,
                               rules_,
                               s_.links,
                               shown && s_.session.Current().selection.IsSimulation(),
                               shown ? &s_.session.Current().record : nullptr};
    auto* dialog = new ui::OptionsDialog(context, &frame_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ui::OptionsDialog::LinksApplied, this, [this](const CompletedWorksLinks& links) {
        // The links go into the shared services first, then to whichever sheets are open when the
        // signal arrives, not when the dialog opened.
        s_.links = links;
        if (ui::DataEntryWindow* open = controller_.Sheets())
            open->ApplyLinks(links);
    });
    connect(dialog, &ui::OptionsDialog::TaxLinkageChanged, this, [this] {
        if (ui::DataEntryWindow* open = controller_.Sheets())
            open->RebuildTaxSheet();
    });
    dialog_ = dialog;
    // open() shows the dialog modal to the frame and returns at once; the signals above carry its
    // results.
    dialog->open();
}

ui::OptionsDialog* OptionsCommand::Dialog() const {
    return dialog_;
}

}  // namespace dorvo::app
