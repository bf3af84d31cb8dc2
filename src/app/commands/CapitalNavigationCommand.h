#pragma once
// The frame's command for the capital-investment navigation (シミュレーション→仕訳ナビケーション
// 設備投資, toolbar key NABI_1 and the Window menu): the window opens on the simulation the data
// sheets show; real data is refused. The issued slip becomes the dataset's next draft and the
// journal window opens at it; when the journal window closes, an approved slip completes the
// navigation (the tax credit into the worksheet, the file saved, the window closed) and a
// discarded one is removed, the inputs going back to their defaults.
#include <functional>
#include <optional>

class QCloseEvent;

#include "app/commands/SubWindowCommand.h"
#include "dataset/PeriodRecord.h"
#include "journal/CapitalSlip.h"

namespace dorvo::ui {
class CapitalNavigationWindow;
}

namespace dorvo::app {

class CapitalNavigationCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    CapitalNavigationCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    void Show();
    // Closes the window as its dataset goes.
    void Close();
    bool IsOpen() const { return Content() != nullptr; }
    ui::CapitalNavigationWindow* Window() const;

    // The window's two dialogs (Dialog2 and NaviDialog by default); tests answer them.
    std::function<int(const Notice&, bool withCancel)> ask;
    std::function<void(const Notice&, const std::vector<PreviewRow>&)> shortage;

  private:
    void Issue(const Slip& slip);
    void Completed(bool approved);
    // キャンセル and 閉じる.
    void CloseWindow();
    // The window closes (by any way): a slip still in the journal window is settled first.
    void Closing(QCloseEvent* event);
    bool SaveDataset();
    void RefreshSheets();

    std::optional<std::size_t> pending_;         // the issued slip, while the journal window has it
    std::optional<InvestmentTaxCredit> credit_;  // the credit of the pending slip, when chosen
    bool issued_ = false;                        // a slip was issued since the window opened
    bool closing_ = false;                       // the window is closing: completion leaves it be
};

}  // namespace dorvo::app
