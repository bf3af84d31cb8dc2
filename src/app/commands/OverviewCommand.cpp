/*
 * Runs the overview window with a batch review over every data file in the user folder. Show
 * creates a fresh ReviewBatchRun, wires its progress and finish to the window and the window's
 * cancel and close back to it; rows reach the window only when the run finishes. OpenFile maps a
 * row's file name back to the explorer node of its last real period, and ExportCsv writes the rows
 * the window shows as a summary table.
 */
#include "app/commands/OverviewCommand.h"

#include <QAction>
#include <QMdiSubWindow>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/commands/ReviewBatchRun.h"
#include "app/frame/StatusPanels.h"
#include "dataset/Catalogue.h"
#include "dataset/ExplorerTree.h"
#include "dataset/Home.h"
#include "storage/ReplaceFile.h"
#include "ui/windows/OverviewWindow.h"

namespace dorvo::app {
namespace {

constexpr const char* kTitle = "全社一覧";

}  // namespace

OverviewCommand::OverviewCommand(AppServices& services, FrameController& controller, MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    connect(frame_.Menus()->Action(FrameItem::Overview), &QAction::triggered, this, &OverviewCommand::Show);
}

OverviewCommand::~OverviewCommand() = default;

void OverviewCommand::Show() {
    // An open window is raised and no new run starts.
    if (Raise())
        return;
    auto* window = new ui::OverviewWindow;
    // Each opening replaces run_, destroying the previous run object.
    run_ = std::make_unique<ReviewBatchRun>(FilesIn(s_.userDb, kDataFileExtension), s_.tables, s_.options);
    connect(run_.get(), &ReviewBatchRun::Progress, window, &ui::OverviewWindow::ShowProgress);
    connect(run_.get(), &ReviewBatchRun::Finished, window, [this, window](bool cancelled) {
        // run_ is read when Finished arrives, and TakeRows hands its rows to the window together
        // with the total and whether the run was cancelled.
        window->ShowRows(run_->TakeRows(), cancelled, run_->Total());
    });
    connect(window, &ui::OverviewWindow::CancelRequested, run_.get(), &ReviewBatchRun::Cancel);
    connect(window, &ui::OverviewWindow::FileRequested, this, &OverviewCommand::OpenFile);
    connect(window, &ui::OverviewWindow::CsvRequested, this, &OverviewCommand::ExportCsv);
    // A run still going stops with its window.
    connect(window, &ui::OverviewWindow::Closed, this, [this] {
        if (run_)
            run_->Cancel();
    });
    Place(window, QStyle::SP_FileDialogListView);
    window_->setWindowTitle(QString::fromUtf8(kTitle));
    // The window shows 0 of the total before the run starts.
    window->ShowProgress(0, run_->Total(), {});
    run_->Start();
}

void OverviewCommand::OpenFile(const QString& name) {
    const DataCatalogue& catalogue = s_.session.Catalogue();
    for (std::size_t f = 0; f < catalogue.files.size(); ++f) {
        // Files are matched by name and files without periods are skipped; the node wanted is the
        // last period's real data, e.g. with three periods, period 2 and simulation 0.
        if (catalogue.files[f].name != name.toStdString() || catalogue.files[f].periods.empty())
            continue;
        const int last = static_cast<int>(catalogue.files[f].periods.size()) - 1;
        for (const ExplorerNode& node : BuildExplorerTree(catalogue, {})) {
            if (node.file == static_cast<int>(f) && node.period == last && node.simulation == 0) {
                controller_.Open(node);
                return;
            }
        }
    }
    // Reached when no file matches or the tree holds no such node.
    s_.prompter.Show({"このファイルは開けません。\n" + name.toStdString(), kTitle, NoticeIcon::Exclamation});
}

void OverviewCommand::ExportCsv() {
    const ui::OverviewWindow* window = Window();
    if (!window)
        return;
    FileQuestion question{QStringLiteral("CSV出力"), QStringLiteral("CSV (*.csv)"),
                          DocumentsFolder() / (std::string(kTitle) + ".csv"), true};
    std::filesystem::path path = s_.chooseFile(question);
    if (path.empty())
        return;
    if (path.extension() != ".csv")
        path += ".csv";
    std::vector<ReviewSummaryLine> lines;
    // Only the rows the window currently shows are written, in its order.
    for (const ui::OverviewRow* row : window->ShownRows())
        lines.push_back(row->line);
    // WriteFileReplacing returns the error text on failure and nothing on success.
    if (const auto failed = WriteFileReplacing(path, WriteCsv(ReviewSummaryTable(lines)))) {
        s_.prompter.Show({"CSVファイルを保存できません。\n" + *failed, kTitle, NoticeIcon::Exclamation});
        return;
    }
    frame_.Status()->ShowMessage(QStringLiteral("CSVファイルに保存しました。"));
}

ui::OverviewWindow* OverviewCommand::Window() const {
    return qobject_cast<ui::OverviewWindow*>(Content());
}

}  // namespace dorvo::app
