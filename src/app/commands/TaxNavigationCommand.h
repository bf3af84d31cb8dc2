#pragma once
// The frame's command for the tax navigation window (税務ナビ, toolbar key ADD2 and the Window
// menu): the window opens on the dataset of the data sheets, as they hold it, and closes when
// another dataset (or none) is shown.
#include "app/commands/SubWindowCommand.h"

namespace dorvo::ui {
class TaxNavigationWindow;
}

namespace dorvo::app {

class TaxNavigationCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    TaxNavigationCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    // Opens the window on the open dataset, or brings the open one to the front.
    void Show();
    ui::TaxNavigationWindow* Window() const;
    // Before the window goes with its dataset: with entries the user is asked whether they may
    // go (they are never stored); false keeps the window and its entries.
    bool MayClose();

  private:
    bool AskAboutEntries();
};

}  // namespace dorvo::app
