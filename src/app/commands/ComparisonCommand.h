#pragma once
// The frame's comparison command (シミュレーション → シミュレーション比較, toolbar 比較): the comparison
// window on the period the data sheets show, its real data and every simulation reviewed with the
// options of the window's frame (starting from the result tab's). The dataset on the sheets is
// compared as they hold it, unsaved edits included; the others as their file holds them. The window
// follows the sheets: another dataset shown or a save compares again, closing them closes it. A
// heading double-clicked opens that dataset on the sheets; プレビュー, 印刷 and PDFに保存 put the
// comparison on its page.
#include "app/commands/SubWindowCommand.h"
#include "base/ReviewOptions.h"
#include "reports/ReportBuilder.h"

namespace dorvo::ui {
class ComparisonWindow;
}

namespace dorvo::app {

class ComparisonCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    ComparisonCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    void Show();
    ui::ComparisonWindow* Window() const;
    // The comparison page(s) of what the window shows.
    reports::Document Pages() const;

  private:
    reports::ReportOutcome Outcome() const;
    // Reads the period of the dataset shown and reviews it again with the window's options.
    void Compare();
    void OpenDataset(int simulation);

    ReviewOptions options_;
};

}  // namespace dorvo::app
