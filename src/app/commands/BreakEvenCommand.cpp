#include "app/commands/BreakEvenCommand.h"

#include <QAction>
#include <QMdiSubWindow>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/commands/ReportCommands.h"
#include "reports/ReportBuilder.h"
#include "ui/windows/BreakEvenChart.h"
#include "ui/windows/BreakEvenWindow.h"

namespace dorvo::app {

BreakEvenCommand::BreakEvenCommand(AppServices& services, FrameController& controller, MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    connect(frame_.Menus()->Action(FrameItem::BreakEven), &QAction::triggered, this, &BreakEvenCommand::Show);
}

void BreakEvenCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset())
        return;
    // What is being typed belongs to the statement the analysis starts from.
    sheets->ReleaseFocus();
    const PeriodRecord& record = s_.session.Current().record;
    const IncomeStatementRow base = record.income.empty() ? IncomeStatementRow{} : record.income[0];
    const IncomeStatementRow previous = record.income.size() < 2 ? IncomeStatementRow{} : record.income[1];
    if (base.売上高計 <= 0) {
        s_.prompter.Show({"売上高がありません。", "データの解析", NoticeIcon::Exclamation});
        return;
    }
    Close();
    controller_.SetExplorerShown(false);
    auto* window = new ui::BreakEvenWindow(base, previous);
    connect(window, &ui::BreakEvenWindow::Closed, this, [this] { controller_.SetExplorerShown(true); });
    connect(window, &ui::BreakEvenWindow::PreviewRequested, this, [this] {
        controller_.Reports().ShowBuilt(reports::kBreakEvenCode, reports::BuildBreakEvenReport(PageInput()));
    });
    connect(window, &ui::BreakEvenWindow::PrintRequested, this,
            [this] { controller_.Reports().PrintBuilt(reports::BuildBreakEvenReport(PageInput())); });
    Place(window, QStyle::SP_FileDialogContentsView);
    // The analysis belongs to the dataset it was opened on.
    connect(sheets, &ui::DataEntryWindow::DatasetShown, window_, &QMdiSubWindow::close);
    connect(sheets, &ui::DataEntryWindow::Closing, window_, &QMdiSubWindow::close);
}

reports::BreakEvenPageInput BreakEvenCommand::PageInput() const {
    reports::BreakEvenPageInput in;
    const ui::BreakEvenWindow* window = Window();
    if (!window || !s_.session.HasDataset())
        return in;
    const PeriodRecord& record = s_.session.Current().record;
    in.company = record.company;
    in.label = record.datasetLabel;
    const ui::BreakEvenPlot& plot = window->Chart()->Plot();
    in.sales = plot.sales;
    in.fixedCosts = plot.fixedCosts;
    in.variableRatio = plot.variableRatio;
    in.breakEven = plot.breakEven;
    for (int i = 0; i < kBreakEvenFigures; ++i)
        in.figures.emplace_back(window->ResultCaption(i).toStdString(), window->ResultText(i).toStdString());
    return in;
}

ui::BreakEvenWindow* BreakEvenCommand::Window() const {
    return qobject_cast<ui::BreakEvenWindow*>(Content());
}

}  // namespace dorvo::app
