#include "app/commands/ComparisonCommand.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/commands/ReportCommands.h"
#include "reports/ComparisonReport.h"
#include "reports/ReportCatalogue.h"
#include "storage/DbError.h"
#include "ui/windows/ComparisonWindow.h"

namespace dorvo::app {
namespace {

constexpr const char* kTitle = "シミュレーション比較";
constexpr const char* kUnsaved = "（未保存の変更を含む）";

}  // namespace

ComparisonCommand::ComparisonCommand(AppServices& services, FrameController& controller, MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    for (FrameItem item : {FrameItem::SimulationComparison, FrameItem::ButtonHIKAKU})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &ComparisonCommand::Show);
}

void ComparisonCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset() || s_.session.IsNewFile())
        return;
    // What is being typed belongs to the dataset compared.
    sheets->ReleaseFocus();
    if (Raise()) {
        Compare();
        return;
    }
    options_ = s_.options;
    auto* window = new ui::ComparisonWindow;
    window->SetOptions(options_);
    connect(window, &ui::ComparisonWindow::OptionsChanged, this, [this](const ReviewOptions& options) {
        options_ = options;
        Compare();
    });
    connect(window, &ui::ComparisonWindow::DatasetRequested, this, &ComparisonCommand::OpenDataset);
    connect(window, &ui::ComparisonWindow::PreviewRequested, this,
            [this] { controller_.Reports().ShowBuilt(reports::kComparisonCode, Outcome()); });
    connect(window, &ui::ComparisonWindow::PrintRequested, this,
            [this] { controller_.Reports().PrintBuilt(Outcome()); });
    connect(window, &ui::ComparisonWindow::PdfRequested, this,
            [this] { controller_.Reports().SaveDocumentPdf(Pages()); });
    Place(window, QStyle::SP_FileDialogDetailedView);
    window_->setWindowTitle(QString::fromUtf8(kTitle));
    connect(sheets, &ui::DataEntryWindow::DatasetShown, this, &ComparisonCommand::Compare);
    connect(sheets, &ui::DataEntryWindow::Saved, this, &ComparisonCommand::Compare);
    connect(sheets, &ui::DataEntryWindow::Closing, window_, &QMdiSubWindow::close);
    Compare();
}

void ComparisonCommand::Compare() {
    ui::ComparisonWindow* window = Window();
    if (!window || !s_.session.HasDataset() || s_.session.IsNewFile())
        return;
    const int file = s_.session.File(), period = s_.session.Period();
    const auto& files = s_.session.Catalogue().files;
    if (file < 0 || file >= static_cast<int>(files.size()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        std::vector<ComparisonDataset> datasets = LoadComparisonDatasets(files[static_cast<std::size_t>(file)], period);
        // The dataset on the sheets as they hold it, so that its column is what the result tab shows.
        const bool edited = controller_.Sheets() && controller_.Sheets()->HasChanges();
        for (ComparisonDataset& d : datasets) {
            if (d.simulation != s_.session.Simulation())
                continue;
            d.record = s_.session.Current().record;
            if (edited)
                d.label += kUnsaved;
        }
        const int fiscalYear = files[static_cast<std::size_t>(file)].periods.at(static_cast<std::size_t>(period)).fiscalYear;
        window->Show(ReviewDatasets(datasets, fiscalYear, s_.tables, options_), s_.tables.ProvisionalTables());
        QApplication::restoreOverrideCursor();
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        s_.prompter.Show({std::string("比較するデータを読み込めません。\n") + e.what(), kTitle, NoticeIcon::Exclamation});
    }
}

void ComparisonCommand::OpenDataset(int simulation) {
    const int file = s_.session.File(), period = s_.session.Period();
    for (const ExplorerNode& node : BuildExplorerTree(s_.session.Catalogue(), {})) {
        if (node.file == file && node.period == period && node.simulation == simulation) {
            controller_.Open(node);
            return;
        }
    }
}

reports::ReportOutcome ComparisonCommand::Outcome() const {
    reports::ReportOutcome out;
    out.document = Pages();
    return out;
}

reports::Document ComparisonCommand::Pages() const {
    const ui::ComparisonWindow* window = Window();
    if (!window)
        return {};
    return reports::BuildComparisonPages(window->Shown(), s_.tables.ProvisionalTables());
}

ui::ComparisonWindow* ComparisonCommand::Window() const {
    return qobject_cast<ui::ComparisonWindow*>(Content());
}

}  // namespace dorvo::app
