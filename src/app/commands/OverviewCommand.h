#pragma once
// The frame's overview command (ファイル → 全社一覧): the overview window over every data file of the
// home, filled by the batch review running off the GUI thread with the review options in force.
// Double-clicking a row opens that file's last period (its real data) on the data sheets; CSV出力
// writes the rows shown as the batch review's summary table. Closing the window cancels a run.
#include <memory>

#include "app/commands/SubWindowCommand.h"

namespace dorvo::ui {
class OverviewWindow;
}

namespace dorvo::app {

class ReviewBatchRun;

class OverviewCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    OverviewCommand(AppServices& services, FrameController& controller, MainWindow& frame);
    ~OverviewCommand() override;

    void Show();
    ui::OverviewWindow* Window() const;
    ReviewBatchRun* Run() const { return run_.get(); }

  private:
    void OpenFile(const QString& name);
    void ExportCsv();

    std::unique_ptr<ReviewBatchRun> run_;
};

}  // namespace dorvo::app
