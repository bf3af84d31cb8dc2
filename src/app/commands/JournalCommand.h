#pragma once
// The frame's command for the journal window (シミュレーション→仕訳, toolbar key SIWAKE and the
// Window menu): the window opens on the simulation the data sheets show; real data is refused.
// While it is open the explorer and the data-operations menu are disabled. An approval posts the
// slip, saves the data file and shows the new amounts on the data sheets.
#include <functional>
#include <string>

#include "app/commands/SubWindowCommand.h"
#include "base/SettingsStore.h"
#include "journal/Slip.h"
#include "journal/SlipApproval.h"

namespace dorvo::ui {
class JournalWindow;
}

namespace dorvo::app {

// The access word of the samples' maintenance (仕訳/サンプル保守).
std::string ReadSampleAccessWord(const SettingsStore& settings);

class JournalCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    JournalCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    // Opens the window on the open simulation, or brings the open one to the front.
    void Show();
    // Opens the window at stored slip `index` of the open simulation in navigation mode; `closed`
    // is told, when the window closes, whether that slip was approved.
    void ShowAt(std::size_t index, std::function<void(bool approved)> closed);
    // Before the dataset goes (another one, the sheets closing, the program's end): unsent work
    // in the window is asked about; false when the user chose to stay.
    bool MayLeave();
    // Closes the window as its dataset goes (what MayLeave did not keep is dropped).
    void Close();
    bool IsOpen() const { return Content() != nullptr; }
    ui::JournalWindow* Window() const;

  private:
    // Approves slip `index` of the shown simulation as one unit and shows the result on the sheets.
    ApprovalResult Approve(std::size_t index, const Slip& typed);
    bool SaveDataset();
};

}  // namespace dorvo::app
