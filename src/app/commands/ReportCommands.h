#pragma once
// The frame's report commands: the preview window (プレビュー), printing one report, 全表印刷 and
// 画面印刷, the printer settings, the graph window (分析グラフ) and the result tab's chart and
// mitigation buttons. Every report is built once per command, after the sheets have committed
// what is being typed into the record; a refusal (bad period dates, a report not built yet) is
// shown and nothing is drawn or printed.
#include <QObject>
#include <QPointer>
#include <optional>

#include "app/commands/ReportPrinter.h"
#include "dataset/DatasetLoader.h"
#include "reports/LicenceLine.h"
#include "reports/ReportBuilder.h"
#include "reports/YGraphs.h"

class QMdiSubWindow;

namespace dorvo::ui {
class DataEntryWindow;
class GraphWindow;
class PreviewWindow;
}  // namespace dorvo::ui

namespace dorvo::app {

struct AppServices;
class FrameController;
class MainWindow;

class ReportCommands : public QObject {
    Q_OBJECT
  public:
    ReportCommands(AppServices& services, FrameController& controller, MainWindow& frame);
    ~ReportCommands() override;

    // Opens the preview on report `code` (or switches the open preview to it).
    void Preview(int code);
    // Shows a report built elsewhere (the joint-venture notice) in the preview.
    void ShowBuilt(int code, reports::ReportOutcome outcome);
    // Prints a report built elsewhere (the break-even page); a refusal is shown instead.
    void PrintBuilt(const reports::ReportOutcome& outcome);
    // Asks where to save `document` as PDF and writes it there (the preview's PDFに保存).
    void SaveDocumentPdf(const reports::Document& document);
    // The authorities' names of the licence line, read from the reference database once.
    const reports::AuthorityNames& Authorities();
    void Print(int code);
    void PrintAll();
    // A picture of the active window under the company heading.
    void PrintScreen();
    // The printer dialog; the choice is kept in the program's settings only.
    void SetUpPrinter();
    void ShowGraph(reports::YGraph graph);
    // The result tab of newly opened sheets: its chart, mitigation and proposal-print buttons.
    void Attach(ui::DataEntryWindow* sheets);
    // The preview and the graph show the dataset that is going: they close.
    void CloseWindows();
    // Where print jobs go (tests answer with a file or with no printer).
    void SetPrinterOpener(PrinterOpener opener) { openPrinter_ = std::move(opener); }

    ui::PreviewWindow* PreviewShown() const;
    ui::GraphWindow* GraphShown() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectCommands();
    // The text being typed goes into the record; false when no dataset is shown.
    bool Commit();
    // What the reports are built from: the shown dataset, its tax plan in force and, with
    // `withRealData`, for a simulation the real data of its period and for any dataset the real
    // data of the period before (read again for every report, a few milliseconds; the tax table
    // and the cash flow need them).
    reports::ReportSource Source(bool printed = false, bool withRealData = true);
    void ShowInPreview(int code);
    ui::PreviewWindow* OpenPreview();
    ui::GraphWindow* OpenGraph();
    // Adds `content` to the frame's documents, `widthShare` of its width, centred.
    QMdiSubWindow* AddWindow(QWidget* content, double widthShare, int height);
    void PrintDocument(const reports::Document& document);
    void RunJob(int pageCount, const PagePainter& paint);
    void SavePdf();
    void CopyGraph();
    void Status(const QString& text);

    AppServices& s_;
    FrameController& controller_;
    MainWindow& frame_;
    PrinterOpener openPrinter_;
    std::optional<reports::AuthorityNames> authorities_;
    std::optional<LoadedDataset> real_;
    std::optional<LoadedDataset> previousReal_;  // the real data of the period before
    QPointer<QMdiSubWindow> preview_;
    QPointer<QMdiSubWindow> graph_;
};

}  // namespace dorvo::app
