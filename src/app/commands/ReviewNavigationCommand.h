#pragma once
// The frame's command for the review navigation (シミュレーション→経審ナビケーション, toolbar key
// NABI_2 and the Window menu): the window opens on the simulation the data sheets show; real data
// is refused. Reflecting writes what changed into the dataset, saves the data file once, shows
// what was reflected, and opens the journal window at the first slip it appended for approval.
// The positions of the step selectors are kept in the settings.
#include "app/commands/SubWindowCommand.h"
#include "ui/windows/ReviewNavigationWindow.h"

namespace dorvo::app {

class ReviewNavigationCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    ReviewNavigationCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    // Opens the window on the open simulation, or brings the open one to the front.
    void Show();
    // Closes the window as its dataset goes.
    void Close() { SubWindowCommand::Close(); }
    bool IsOpen() const { return Content() != nullptr; }
    // Before the window goes with its dataset: changes not reflected are asked about; false keeps
    // the window and its changes.
    bool MayClose();
    ui::ReviewNavigationWindow* Window() const;

  private:
    bool AskAboutChanges();
    void Reflect();
    ui::NavigationSteps ReadSteps() const;
    void WriteSteps(const ui::NavigationSteps& steps);
};

}  // namespace dorvo::app
