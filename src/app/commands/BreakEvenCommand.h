#pragma once
// The frame's financial-analysis command (ツール → 損益分岐点分析): the break-even window on the base
// period's income statement as the data sheets hold it. A period without sales is refused with a
// message. The explorer pane makes room while the window is open and comes back when it closes;
// the window closes with the data sheets and when they show another dataset. Its プレビュー and 印刷
// put the analysis as it stands on the break-even page.
#include "app/commands/SubWindowCommand.h"
#include "reports/BreakEvenReport.h"

namespace dorvo::ui {
class BreakEvenWindow;
}

namespace dorvo::app {

class BreakEvenCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    BreakEvenCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    // Opens the window afresh: the default split and the statement as it is now.
    void Show();
    ui::BreakEvenWindow* Window() const;
    // The break-even page's figures from the window as it stands.
    reports::BreakEvenPageInput PageInput() const;
};

}  // namespace dorvo::app
