/*
 * Builds, previews, prints and saves as PDF the reports of the dataset on the data sheets, and
 * shows the strategy graphs. Each command first commits the sheets' editing through Commit, then
 * builds a ReportSource from the session, optionally loading the simulation's real data and the
 * previous real data into real_ and previousReal_ so that the source's pointers into them stay
 * valid. A built document goes either to the single preview sub-window, which asks back for other
 * reports, printing and PDF, or to RunJob, which opens the printer from the stored settings,
 * checks the paper and paints page by page. The preview and graph windows are reused while they
 * are open.
 */
#include "app/commands/ReportCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>

#include "app/frame/FileChooser.h"
#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StatusPanels.h"
#include "base/AppSettings.h"
#include "render/PageRenderer.h"
#include "reports/PageHeading.h"
#include "reports/ReportCatalogue.h"
#include "storage/Database.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/GraphWindow.h"
#include "ui/windows/PreviewWindow.h"
#include "ui/sheets/ReviewResultPage.h"

namespace dorvo::app {

namespace {

using enum FrameItem;

constexpr const char* kPrintStarted = "印刷の開始";
constexpr const char* kPrintCompleted = "印刷完了。";
constexpr const char* kPrintEnded = "印刷の終了";
constexpr const char* kPrintFailed = "印刷の異常終了";
constexpr const char* kNoPrinter = "ﾌﾟﾘﾝﾀｰが設定できません。";
constexpr const char* kWrongPaper = "用紙のｻｲｽﾞが違います。(A3,A4,B4を設定して下さい。)";
constexpr const char* kTitlePaperCheck = "ﾌﾟﾘﾝﾀｰ用紙のﾁｪｯｸ";
constexpr const char* kBitmapCopied = "ビットマップをクリップボード上にロードします。";
constexpr const char* kTitleGraph = "経営戦略グラフ表示";
constexpr const char* kSavePdf = "PDFに保存";
constexpr const char* kPdfSaved = "PDFに保存しました。";
constexpr const char* kPdfNotSaved = "PDFファイルを保存できません。";

// The screen print: the picture within 190 × 160 mm, 86.5 mm from the left and 80.5 mm below the
// top of the design page.
constexpr double kShotLeft = 86.5;
constexpr double kShotTop = 80.5;
constexpr double kShotWidth = 190;
constexpr double kShotHeight = 160;

// The graph window is 8000 twips high; the windows take this share of the frame's width.
constexpr int kGraphHeightTwips = 8000;
constexpr double kGraphWidthShare = 0.9;
constexpr double kPreviewShare = 0.9;

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

ReportCommands::ReportCommands(AppServices& services, FrameController& controller, MainWindow& frame)
    : s_(services), controller_(controller), frame_(frame), openPrinter_(InstalledPrinters()) {
    ConnectCommands();
}

ReportCommands::~ReportCommands() = default;

void ReportCommands::ConnectCommands() {
    FrameMenus* m = frame_.Menus();
    auto on = [&](FrameItem item, auto handler) {
        connect(m->Action(item), &QAction::triggered, this, handler);
    };
    // Every item below Count is checked; an item may carry a preview code, a print code, both or
    // neither, and each code gets its own connection.
    for (int i = 0; i < static_cast<int>(Count); ++i) {
        const auto item = static_cast<FrameItem>(i);
        if (const auto code = PreviewCodeOf(item))
            on(item, [this, code = *code] { Preview(code); });
        if (const auto code = PrintCodeOf(item))
            on(item, [this, code = *code] { Print(code); });
    }
    on(FrameItem::PrintAll, [this] { PrintAll(); });
    on(FrameItem::PrintScreen, [this] { PrintScreen(); });
    on(PrinterSetup, [this] { SetUpPrinter(); });
    on(Graph4, [this] { ShowGraph(reports::YGraph::Groups); });
    on(Graph12, [this] { ShowGraph(reports::YGraph::Indicators); });
    on(Graph12Contribution, [this] { ShowGraph(reports::YGraph::Contributions); });
    on(ToolMitigation, [this] { Preview(reports::kMitigationCode); });
}

void ReportCommands::Attach(ui::DataEntryWindow* sheets) {
    ui::ReviewResultPage* page = sheets->ReviewPage();
    connect(page, &ui::ReviewResultPage::GraphRequested, this,
            [this](int mode) { ShowGraph(static_cast<reports::YGraph>(mode)); });
    connect(page, &ui::ReviewResultPage::MitigationPreviewRequested, this,
            [this] { Preview(reports::kMitigationCode); });
    connect(page, &ui::ReviewResultPage::ProposalPrintRequested, this,
            [this] { Print(reports::kProposalCode); });
    connect(page, &ui::ReviewResultPage::CurrentSummaryRequested, this,
            [this] { Preview(reports::kCurrentSummaryCode); });
}

void ReportCommands::CloseWindows() {
    // Either window may already be gone; null entries are skipped.
    for (QMdiSubWindow* w : {preview_.data(), graph_.data()}) {
        if (w)
            w->close();
    }
}

ui::PreviewWindow* ReportCommands::PreviewShown() const {
    return preview_ ? qobject_cast<ui::PreviewWindow*>(preview_->widget()) : nullptr;
}

ui::GraphWindow* ReportCommands::GraphShown() const {
    return graph_ ? qobject_cast<ui::GraphWindow*>(graph_->widget()) : nullptr;
}

bool ReportCommands::Commit() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset())
        return false;
    sheets->ReleaseFocus();
    return true;
}

const reports::AuthorityNames& ReportCommands::Authorities() {
    // The names are read once; a failed read is cached as an empty set and is not retried.
    if (!authorities_) {
        // Without the table the licence line names no authority.
        try {
            Database db = Database::Open(s_.referenceDb, OpenMode::ReadOnly);
            authorities_ = reports::ReadAuthorityNames(db);
        } catch (const std::exception&) {
            authorities_ = reports::AuthorityNames{};
        }
    }
    return *authorities_;
}

reports::ReportSource ReportCommands::Source(bool printed, bool withRealData) {
    const LoadedDataset& shown = s_.session.Current();
    reports::ReportSource source{shown.record, s_.tables, s_.options, Authorities()};
    source.selection = &shown.selection;
    source.taxVariant = VariantInForce(shown.selection.IsSimulation(), ReadTaxLinkage(s_.settings));
    source.printed = printed;
    source.currentScheme = s_.currentScheme;
    // Each call drops the records loaded by the previous one, so a source is only usable until the
    // next call.
    real_.reset();
    previousReal_.reset();
    // Only a simulation has separate real data; a failed load leaves realRecord unset.
    if (withRealData && shown.selection.IsSimulation()) {
        try {
            real_ = LoadDataset(shown.selection.RealData(), LoadCause::Other);
            source.realRecord = &real_->record;
        } catch (const std::exception&) {
            // Without the real data the tax table and the cash flow are refused; the other
            // reports need none.
        }
    }
    // The previous real data is looked up for real data and simulations alike; when none exists
    // the pointer stays unset.
    if (withRealData) {
        try {
            previousReal_ = LoadPreviousRealData(shown.selection);
            if (previousReal_)
                source.previousRealRecord = &previousReal_->record;
        } catch (const std::exception&) {
            // Without it the cash flow's first column stays empty.
        }
    }
    return source;
}

void ReportCommands::Status(const QString& text) {
    frame_.Status()->ShowMessage(text);
}

QMdiSubWindow* ReportCommands::AddWindow(QWidget* content, double widthShare, int height) {
    QMdiArea* area = frame_.Documents();
    QMdiSubWindow* window = area->addSubWindow(content);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(frame_.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    const QSize room = area->viewport()->size();
    // The width is a share of the viewport and the height is capped at it, then the window is
    // centred; e.g. a 1000×600 viewport, share 0.9 and height 700 give 900×600 at (50, 0).
    const QSize size(static_cast<int>(room.width() * widthShare), std::min(height, room.height()));
    window->setGeometry(
        QRect(QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size));
    return window;
}

// The preview ------------------------------------------------------------------------------------

void ReportCommands::Preview(int code) {
    // The preview's own ReportRequested signal also lands in ShowInPreview.
    ShowInPreview(code);
}

ui::PreviewWindow* ReportCommands::OpenPreview() {
    if (ui::PreviewWindow* shown = PreviewShown()) {
        // An open preview is activated and reused with its current state.
        frame_.Documents()->setActiveSubWindow(preview_);
        return shown;
    }
    auto* preview = new ui::PreviewWindow;
    connect(preview, &ui::PreviewWindow::ReportRequested, this, &ReportCommands::ShowInPreview);
    connect(preview, &ui::PreviewWindow::PrintRequested, this,
            [this, preview] { PrintDocument(preview->Shown()); });
    connect(preview, &ui::PreviewWindow::SavePdfRequested, this, &ReportCommands::SavePdf);
    const QSize room = frame_.Documents()->viewport()->size();
    preview_ = AddWindow(preview, kPreviewShare, static_cast<int>(room.height() * kPreviewShare));
    // The filter lets the close of this sub-window record its state.
    preview_->installEventFilter(this);
    // A stored state of 2 opens it maximised; any other value opens it normal.
    if (ReadPreviewWindowState(s_.settings) == 2) {
        preview_->showMaximized();
    } else {
        preview_->showNormal();
    }
    return preview;
}

bool ReportCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == preview_)
        WritePreviewWindowState(s_.settings, WindowStateOf(preview_));
    return QObject::eventFilter(watched, event);
}

void ReportCommands::ShowInPreview(int code) {
    // Nothing is built when no sheets or no dataset are shown.
    if (!Commit())
        return;
    ShowBuilt(code, reports::BuildReport(code, Source()));
}

void ReportCommands::ShowBuilt(int code, reports::ReportOutcome outcome) {
    ui::PreviewWindow* preview = OpenPreview();
    // The reports of the toolbar are built from the dataset on the sheets: with none (the
    // joint-venture notice is shown while its list has them closed) none of them has anything to
    // show. The journal slips exist only in simulations.
    const bool onSheets = controller_.Sheets() && s_.session.HasDataset();
    const bool simulation = onSheets && s_.session.Current().selection.IsSimulation();
    for (const reports::ReportInfo& r : reports::ReportCatalogue())
        preview->SetReportAvailable(r.code, onSheets && r.built && (r.code != 8 || simulation));
    // The document is shown even when the build was refused, and the notice follows.
    preview->ShowDocument(code, std::move(outcome.document));
    if (outcome.refused)
        s_.prompter.Show(*outcome.refused);
}

void ReportCommands::PrintBuilt(const reports::ReportOutcome& outcome) {
    if (outcome.refused) {
        s_.prompter.Show(*outcome.refused);
        return;
    }
    PrintDocument(outcome.document);
}

void ReportCommands::SavePdf() {
    const ui::PreviewWindow* preview = PreviewShown();
    // Nothing is saved when no preview is open or its document has no pages.
    if (!preview || preview->Shown().pages.empty())
        return;
    SaveDocumentPdf(preview->Shown());
}

void ReportCommands::SaveDocumentPdf(const reports::Document& document) {
    FileQuestion question{Q(kSavePdf), QStringLiteral("PDF (*.pdf)"),
                          DocumentsFolder() / (document.title + ".pdf"), true};
    std::filesystem::path path = s_.chooseFile(question);
    if (path.empty())
        return;
    if (path.extension() != ".pdf")
        path += ".pdf";
    std::string error;
    // The PDF page follows the paper of the stored printer settings.
    if (!render::WritePdf(document, PdfPaper(ReadPrinterSettings(s_.settings)), path, error)) {
        s_.prompter.Show({std::string(kPdfNotSaved) + "\n" + path.string(), FailureTitle(kSavePdf)});
        return;
    }
    Status(Q(kPdfSaved));
}

// Printing ----------------------------------------------------------------------------------------

void ReportCommands::Print(int code) {
    if (!Commit())
        return;
    // Built with printed set, unlike the preview's build.
    const reports::ReportOutcome out = reports::BuildReport(code, Source(true));
    if (out.refused) {
        s_.prompter.Show(*out.refused);
        return;
    }
    PrintDocument(out.document);
}

void ReportCommands::PrintAll() {
    if (!Commit())
        return;
    const reports::ReportOutcome out = reports::BuildPrintAll(Source(true));
    if (out.refused) {
        s_.prompter.Show(*out.refused);
        return;
    }
    PrintDocument(out.document);
}

void ReportCommands::PrintDocument(const reports::Document& document) {
    if (document.pages.empty())
        return;
    // RunJob paints synchronously, so capturing the document by reference holds for the whole job.
    RunJob(static_cast<int>(document.pages.size()), [&](QPainter& painter, int index, const QRectF& page) {
        render::DrawPage(painter, document.pages[static_cast<std::size_t>(index)], page);
    });
}

void ReportCommands::PrintScreen() {
    if (!Commit())
        return;
    QWidget* active = QApplication::activeWindow();
    // The active top-level window is captured, or the frame when none is active.
    const QImage shot = (active ? active : &frame_)->grab().toImage();
    const PeriodRecord& record = s_.session.Current().record;
    reports::Page heading;
    reports::PageWriter writer(heading);
    // The heading page shows the company and its data label above the picture.
    reports::DrawListHeading(writer, "", record.company, record.company.key.データラベル);
    RunJob(1, [&](QPainter& painter, int, const QRectF& page) {
        render::DrawPage(painter, heading, page);
        // k turns design millimetres into page units; on a page twice the design width the box
        // starts 173 units from the left and 161 from the top, 380 by 320.
        const double k = page.width() / reports::kDesignWidth;
        const QRectF box(page.left() + kShotLeft * k, page.top() + kShotTop * k, kShotWidth * k,
                         kShotHeight * k);
        // The picture keeps its proportions inside the box, centred.
        QSizeF fitted = QSizeF(shot.size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                          shot);
    });
}

void ReportCommands::RunJob(int pageCount, const PagePainter& paint) {
    // The settings are read for every job, so a change made through the printer setup applies to
    // the next one.
    std::unique_ptr<QPrinter> printer = openPrinter_(ReadPrinterSettings(s_.settings));
    if (!printer) {
        QApplication::beep();
        Status(Q(kNoPrinter));
        return;
    }
    // A page size PaperAccepted rejects stops the job before anything is printed.
    if (!PaperAccepted(printer->pageLayout().pageSize())) {
        s_.prompter.Show({kWrongPaper, kTitlePaperCheck});
        return;
    }
    Status(Q(kPrintStarted));
    // The wait cursor is restored before the outcome is reported.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = PrintPages(*printer, pageCount, paint);
    QApplication::restoreOverrideCursor();
    if (!printed) {
        QApplication::beep();
        Status(Q(kPrintFailed));
        return;
    }
    Status(Q(kPrintCompleted));
    Status(Q(kPrintEnded));
}

void ReportCommands::SetUpPrinter() {
    PrinterSettings settings = ReadPrinterSettings(s_.settings);
    std::unique_ptr<QPrinter> printer = openPrinter_(settings);
    if (!printer) {
        QApplication::beep();
        Status(Q(kNoPrinter));
        return;
    }
    QPrintDialog dialog(printer.get(), &frame_);
    dialog.setWindowTitle(QStringLiteral("プリンターの設定"));
    // The dialog is limited to choosing the printer and its paper: printing to file, selection and
    // page ranges are turned off.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Cancelling leaves the stored settings as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.name = printer->printerName().toStdString();
    // The size is stored as the page size id and the bin as the printer's paper source value.
    settings.size = static_cast<int>(printer->pageLayout().pageSize().id());
    settings.bin = static_cast<int>(printer->paperSource());
    WritePrinterSettings(s_.settings, settings);
}

// The graph window --------------------------------------------------------------------------------

ui::GraphWindow* ReportCommands::OpenGraph() {
    if (ui::GraphWindow* shown = GraphShown()) {
        frame_.Documents()->setActiveSubWindow(graph_);
        return shown;
    }
    auto* graph = new ui::GraphWindow;
    connect(graph, &ui::GraphWindow::PrintRequested, this, [this, graph] {
        // The page is taken from the graph before the job starts and painted for the single page.
        const reports::Page page = graph->PrintedPage();
        RunJob(1, [&](QPainter& painter, int, const QRectF& area) { render::DrawPage(painter, page, area); });
    });
    connect(graph, &ui::GraphWindow::CopyRequested, this, &ReportCommands::CopyGraph);
    // The height is converted from twips to pixels, e.g. 8000 twips at 15 twips per pixel gives
    // about 533.
    graph_ = AddWindow(graph, kGraphWidthShare, static_cast<int>(kGraphHeightTwips / frame_.TwipsPerPixel()));
    graph_->showNormal();
    return graph;
}

void ReportCommands::ShowGraph(reports::YGraph graph) {
    if (!Commit())
        return;
    // The graph is built without real data and not as printed output.
    OpenGraph()->ShowGraph(graph, reports::ReportReview(Source(false, false)));
}

void ReportCommands::CopyGraph() {
    const ui::GraphWindow* graph = GraphShown();
    if (!graph)
        return;
    s_.prompter.Show({kBitmapCopied, kTitleGraph, NoticeIcon::Information});
    QApplication::clipboard()->setImage(graph->Picture());
}

}  // namespace dorvo::app
