#include "app/frame/FrameController.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QTabBar>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>

#include "app/commands/CapitalNavigationCommand.h"
#include "app/commands/DataOperations.h"
#include "app/commands/ExchangeCommands.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/FrameTexts.h"
#include "app/commands/HelpCommands.h"
#include "app/commands/JointVentureCommand.h"
#include "app/commands/JournalCommand.h"
#include "app/frame/MainWindow.h"
#include "app/commands/ReportCommands.h"
#include "app/commands/ReviewNavigationCommand.h"
#include "app/frame/StatusPanels.h"
#include "app/commands/TaxNavigationCommand.h"
#include "dataset/DataMessages.h"
#include "dataset/Startup.h"
#include "operations/FileOps.h"
#include "ui/sheets/CompanyInfoPage.h"

namespace dorvo::app {

namespace {

using enum FrameItem;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

std::int16_t WindowStateOf(const QMdiSubWindow* w) {
    if (w->isMaximized())
        return 2;
    if (w->isMinimized())
        return 1;
    return 0;
}

FrameController::FrameController(AppServices& services, MainWindow& frame)
    : s_(services),
      frame_(frame),
      ops_(std::make_unique<DataOperations>(services, *this, frame)),
      reports_(std::make_unique<ReportCommands>(services, *this, frame)),
      taxNavigation_(std::make_unique<TaxNavigationCommand>(services, *this, frame)),
      journal_(std::make_unique<JournalCommand>(services, *this, frame)),
      reviewNavigation_(std::make_unique<ReviewNavigationCommand>(services, *this, frame)),
      capital_(std::make_unique<CapitalNavigationCommand>(services, *this, frame)),
      exchange_(std::make_unique<ExchangeCommands>(services, *this, frame)),
      jointVenture_(std::make_unique<JointVentureCommand>(services, *this, frame)) {
    ConnectCommands();
    frame_.SetCloseGuard([this] { return CloseFrame(); });
    // Another program writing the data file shown (dorvo-cli, a second desktop) is noticed when idle.
    auto* watch = new QTimer(this);
    watch->setInterval(kOtherProgramsCheckMs);
    connect(watch, &QTimer::timeout, this, &FrameController::FollowOtherPrograms);
    watch->start();
}

FrameController::~FrameController() = default;

void FrameController::ConnectCommands() {
    FrameMenus* m = frame_.Menus();
    auto on = [&](FrameItem item, auto handler) {
        connect(m->Action(item), &QAction::triggered, this, handler);
    };
    on(FileClose, [this] { CloseSheets(); });
    on(ButtonPEND, [this] { CloseSheets(); });
    on(FileSave, [this] { Save(); });
    on(ButtonFDS, [this] { Save(); });
    on(Exit, [this] { frame_.close(); });
    on(DataSelect, [this] { OpenChosen(); });
    on(WindowExplorer, [this] { SetExplorerShown(!frame_.ExplorerShown()); });
    for (int t = 0; t < kSheetTabCount; ++t)
        on(WindowTabItem(t), [this, t] { ShowTab(t); });
    on(Guide, [this] { ShowDocument(false); });
    on(References, [this] { ShowDocument(true); });
    on(Version, [this] { ShowVersion(); });
    ExplorerPane* explorer = frame_.Explorer();
    connect(explorer, &ExplorerPane::NodeChosen, this, &FrameController::Choose);
    connect(explorer, &ExplorerPane::NodeOpened, this, &FrameController::Open);
    connect(explorer, &ExplorerPane::CloseRequested, this, [this] { SetExplorerShown(false); });
    connect(explorer, &ExplorerPane::MenuRequested, this, &FrameController::ShowContextMenu);
}

void FrameController::FollowOtherPrograms() {
    // Only a dataset shown with nothing unsaved, nothing being typed and no window working on it
    // is read again: nothing the user did is ever dropped by it.
    if (!sheets_ || !s_.session.HasDataset() || s_.session.IsNewFile() || sheets_->HasChanges() || opening_ ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    if (journal_->IsOpen() || reviewNavigation_->IsOpen() || capital_->IsOpen() || taxNavigation_->Window() ||
        ops_->RosterSubWindow())
        return;
    if (QWidget* focus = QApplication::focusWidget(); focus && sheets_->isAncestorOf(focus) &&
                                                      !qobject_cast<QAbstractItemView*>(focus) &&
                                                      !qobject_cast<QTabBar*>(focus))
        return;
    if (!s_.session.ChangedOnDisk())
        return;
    // The catalogue too: another program may have added or deleted periods and simulations.
    const DatasetSelection& sel = s_.session.Current().selection;
    const int tab = sheets_->CurrentTab();
    Refresh(DatasetPlace{sel.DB, sel.SeqNo, sel.SymNo});
    if (sheets_) {
        sheets_->SelectTab(tab);
        frame_.Status()->ShowMessage(QString::fromUtf8(kMergedOtherChanges));
    } else {
        frame_.Status()->ShowMessage(QStringLiteral("表示中のデータは他のプログラムにより削除されました。"));
    }
}

void FrameController::Start() {
    const double tpp = frame_.TwipsPerPixel();
    const QRect screen = frame_.screen()->availableGeometry();
    frame_.RestorePlacement(ReadMainFramePlacement(s_.settings, static_cast<float>(screen.width() * tpp),
                                                   static_cast<float>(screen.height() * tpp)));
    state_.dataFiles = !s_.session.Catalogue().files.empty();
    RebuildExplorer();
    if (s_.session.HasDataset()) {
        OpenSheets();
        ShowDatasetTexts();
    }
    ApplyRules();
}

CurrentDataset FrameController::CurrentOf() const {
    const DatasetSession& s = s_.session;
    return s.HasDataset() ? CurrentDataset{s.File(), s.Period(), s.Simulation()} : CurrentDataset{};
}

void FrameController::RebuildExplorer() {
    std::vector<ExplorerNode> nodes = BuildExplorerTree(s_.session.Catalogue(), CurrentOf());
    shownNode_.reset();
    for (const ExplorerNode& n : nodes) {
        if (n.current && n.period >= 0)
            shownNode_ = n;
    }
    // The new file stands under the root until its first save gives it a name and periods.
    if (s_.session.IsNewFile() && !nodes.empty()) {
        ExplorerNode fresh;
        fresh.key = "new";
        fresh.text = "新規作成";
        fresh.image = kImageCurrent;
        fresh.parentKey = nodes.front().key;
        fresh.current = true;
        nodes.push_back(fresh);
    }
    frame_.Explorer()->ShowNodes(nodes);
    FollowChosen();
}

void FrameController::ApplyRules() {
    state_.explorerShown = frame_.ExplorerShown();
    state_.rosterOpen = ops_->RosterSubWindow() != nullptr;
    state_.journalOpen = journal_ && journal_->IsOpen();
    state_.reviewNavigationOpen = reviewNavigation_ && reviewNavigation_->IsOpen();
    state_.capitalOpen = capital_ && capital_->IsOpen();
    const std::optional<ExplorerNode> chosen = ChosenNode();
    state_.choiceInJvList = jointVenture_ && chosen && jointVenture_->IsRegistered(*chosen);
    frame_.ApplyState(state_);
}

std::optional<ExplorerNode> FrameController::ChosenNode() const {
    if (contextMenu_ && clicked_)
        return clicked_;
    if (sheets_ && s_.session.HasDataset() && !s_.session.IsNewFile() && shownNode_)
        return shownNode_;
    return clicked_;
}

void FrameController::Choose(const ExplorerNode& node) {
    clicked_.reset();
    const auto& files = s_.session.Catalogue().files;
    const bool known = node.file >= 0 && node.file < static_cast<int>(files.size());
    if (known && node.period >= 0)
        clicked_ = node;
    // Nothing is shown: the status bar names what was clicked (a file alone, or a dataset below).
    const bool showing = sheets_ && s_.session.HasDataset();
    if (known && node.period < 0 && !showing)
        frame_.Status()->SetDataset(Q(files[static_cast<std::size_t>(node.file)].name), QString(), QString());
    FollowChosen();
    if (!clicked_ && !ChosenNode())
        state_.choice = node.key == "n00" ? ExplorerChoice::Root
                        : known           ? ExplorerChoice::File
                                          : ExplorerChoice::None;
    ApplyRules();
}

void FrameController::FollowChosen() {
    state_.choice = ExplorerChoice::None;
    state_.choiceInLastPeriod = false;
    state_.choiceFilePeriods = 0;
    state_.choiceHasChildren = false;
    const std::optional<ExplorerNode> node = ChosenNode();
    const auto& files = s_.session.Catalogue().files;
    if (!node || node->file < 0 || node->file >= static_cast<int>(files.size()))
        return;
    const CatalogueFile& file = files[static_cast<std::size_t>(node->file)];
    if (node->period < 0 || node->period >= static_cast<int>(file.periods.size()))
        return;
    const CataloguePeriod& period = file.periods[static_cast<std::size_t>(node->period)];
    state_.choice = node->simulation == 0 ? ExplorerChoice::RealData : ExplorerChoice::Simulation;
    state_.choiceInLastPeriod = node->period + 1 == static_cast<int>(file.periods.size());
    state_.choiceFilePeriods = static_cast<int>(file.periods.size());
    for (const CatalogueSimulation& sim : period.simulations)
        state_.choiceHasChildren |= node->simulation != 0 && sim.parent == node->simulation;
    // The status bar names the dataset shown; only while none is shown does it follow a click.
    if (!(sheets_ && s_.session.HasDataset()))
        frame_.Status()->SetDataset(Q(file.name), Q(PeriodPanelText(period.fiscalYear)),
                                    node->simulation == 0 ? QStringLiteral("実データ") : Q(node->text));
}

void FrameController::ShowContextMenu(const QPoint& at) {
    // The menu acts on the node it was opened on, whatever the sheets show.
    contextMenu_ = clicked_.has_value();
    FollowChosen();
    ApplyRules();
    QAction* data = frame_.Menus()->Action(DataMenu);
    if (!contextMenu_ || !data->isEnabled()) {
        EndContextMenu();
        return;
    }
    QMenu* menu = frame_.Menus()->Menu(DataMenu);
    // The item chosen is triggered after the menu hides: the menu's node stays the subject until
    // then.
    connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &FrameController::EndContextMenu); },
            Qt::SingleShotConnection);
    menu->popup(at);
}

void FrameController::EndContextMenu() {
    if (!contextMenu_)
        return;
    contextMenu_ = false;
    FollowChosen();
    ApplyRules();
}

void FrameController::OpenChosen() {
    if (clicked_)
        Open(*clicked_);
}

void FrameController::Open(const ExplorerNode& node) {
    if (opening_ || node.period < 0 || node.file < 0)
        return;
    opening_ = true;
    // A new file is kept (saved) or dropped before another dataset replaces it; a dataset whose
    // edits could not be saved stays open: switching would lose them.
    const bool another = !s_.session.HasDataset() || node.file != s_.session.File() ||
                         node.period != s_.session.Period() || node.simulation != s_.session.Simulation();
    // Unsaved edits of the dataset shown are asked about (保存 / 破棄 / キャンセル), never stored or
    // dropped without a word.
    if (another && !MayLeaveDataset(false)) {
        opening_ = false;
        return;
    }
    if (!SettleNewFile() || (another && sheets_ && !sheets_->ConfirmClose())) {
        opening_ = false;
        return;
    }
    const std::string fileName = s_.session.Catalogue().files[static_cast<std::size_t>(node.file)].name;
    frame_.Status()->ShowMessage(Q(fileName) + QStringLiteral("データの表示中です．．．．．．．"));
    if (sheets_)
        sheets_->SelectTab(ui::DataEntryWindow::Company);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Notice problem;
    // The sheets were saved above, with their balance check: the session need not save again.
    const OpenOutcome outcome = s_.session.Open(node.file, node.period, node.simulation, problem, false);
    QApplication::restoreOverrideCursor();
    switch (outcome) {
        case OpenOutcome::Opened:
            Opened();
            frame_.Status()->ShowMessage(QStringLiteral("データの表示終了"));
            break;
        case OpenOutcome::AlreadyOpen:
            if (!sheets_) {
                OpenSheets();
                ShowDatasetTexts();
                frame_.Explorer()->SetCurrentImage(kImageCurrent);
            }
            break;
        case OpenOutcome::SaveFailed:
        case OpenOutcome::LoadFailed:
            s_.prompter.Show(problem);
            break;
        case OpenOutcome::NotADataset:
            break;
    }
    opening_ = false;
    ApplyRules();
}

void FrameController::ShowSessionDataset() {
    ops_->CloseRoster();
    reports_->CloseWindows();
    taxNavigation_->Close();
    reviewNavigation_->Close();
    capital_->Close();
    journal_->Close();
    if (sheets_) {
        sheets_->ShowDataset();
        frame_.Documents()->setActiveSubWindow(window_);
    } else {
        OpenSheets();
    }
}

void FrameController::Opened() {
    ShowSessionDataset();
    ShowDatasetTexts();
    RebuildExplorer();
}

bool FrameController::MayLeaveDataset(bool withSheets) {
    if (sheets_)
        sheets_->ReleaseFocus();
    if (!journal_->MayLeave() || !taxNavigation_->MayClose() || !reviewNavigation_->MayClose())
        return false;
    return !withSheets || !sheets_ || sheets_->ConfirmClose();
}

bool FrameController::SavePending() {
    if (sheets_)
        sheets_->ReleaseFocus();
    return !sheets_ || !sheets_->HasChanges() || sheets_->Save();
}

void FrameController::Refresh(const std::optional<DatasetPlace>& reopen) {
    // Whatever the sheets do on leaving a tab or a field happens now, while their dataset is
    // still held: below, the session may let it go.
    if (sheets_) {
        sheets_->ReleaseFocus();
        if (reopen)
            sheets_->SelectTab(ui::DataEntryWindow::Company);
    }
    DataCatalogue catalogue;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto problem = RebuildCatalogue(s_.userDb, s_.referenceDb, catalogue);
    QApplication::restoreOverrideCursor();
    if (problem) {
        // Without a catalogue nothing is known about the files: the one held stays as it is.
        s_.prompter.Show(*problem);
        return;
    }
    const CataloguePlace target =
        reopen ? FindInCatalogue(catalogue, reopen->file, reopen->seqNo, reopen->simulation)
               : CataloguePlace{};
    // Sheets whose dataset is gone close while the session still holds it, unless another
    // dataset takes its place.
    if (sheets_ && target.file < 0 && s_.session.HasDataset() && !s_.session.IsNewFile()) {
        const DatasetSelection& sel = s_.session.Current().selection;
        if (FindInCatalogue(catalogue, sel.DB, sel.SeqNo, sel.SymNo).file < 0) {
            sheets_->DiscardChanges();
            CloseSheets();
        }
    }
    s_.session.UpdateCatalogue(std::move(catalogue));
    state_.dataFiles = !s_.session.Catalogue().files.empty();
    clicked_.reset();
    state_.choice = ExplorerChoice::None;
    std::optional<Notice> failure;
    if (target.file >= 0) {
        Notice why;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const OpenOutcome outcome = s_.session.Reopen(target.file, target.period, reopen->simulation, why);
        QApplication::restoreOverrideCursor();
        if (outcome == OpenOutcome::Opened) {
            Opened();
        } else if (outcome == OpenOutcome::LoadFailed) {
            failure = why;
        }
    }
    // A dataset that is no longer listed (its data are gone) is not kept, nor are sheets without
    // a dataset; the failure is shown once nothing can read a dataset that is gone.
    if (s_.session.HasDataset() && !s_.session.IsNewFile()) {
        const DatasetSelection& sel = s_.session.Current().selection;
        if (FindInCatalogue(s_.session.Catalogue(), sel.DB, sel.SeqNo, sel.SymNo).file < 0) {
            if (sheets_) {
                sheets_->DiscardChanges();
                CloseSheets();
            }
            s_.session.Forget();
        }
    }
    if (sheets_ && !s_.session.HasDataset()) {
        sheets_->DiscardChanges();
        CloseSheets();
    }
    state_.newFile = s_.session.IsNewFile();
    if (!s_.session.HasDataset()) {
        frame_.Status()->SetDataset(QString(), QString(), QString());
        if (!state_.dataFiles)
            frame_.Status()->ShowMessage(QStringLiteral("データがありません。"));
    }
    RebuildExplorer();
    ApplyRules();
    if (failure)
        s_.prompter.Show(*failure);
}

void FrameController::ShowNewFile() {
    state_.newFile = true;
    abandonNewFile_ = false;
    // What the explorer offered was for the dataset the new file replaced.
    clicked_.reset();
    state_.choice = ExplorerChoice::None;
    ShowSessionDataset();
    frame_.setWindowTitle(QStringLiteral("新規作成"));
    frame_.Status()->SetDataset(QString(), QString(), QString());
    state_.showsSimulation = false;
    RebuildExplorer();
    ApplyRules();
    sheets_->CompanyPage()->FocusFiscalYear();
}

bool FrameController::SettleNewFile() {
    if (!s_.session.IsNewFile() || !sheets_)
        return true;
    if (!AskAboutNewFile())
        return false;
    if (abandonNewFile_ && !CloseSheets()) {
        abandonNewFile_ = false;
        return false;
    }
    return true;
}

bool FrameController::AskAboutNewFile() {
    if (!s_.session.IsNewFile() || abandonNewFile_)
        return true;
    const auto answer = s_.ask({"新規データベースの作成中です、データを保存しますか？",
                                "Dorvo新規データ作成中", NoticeIcon::Information});
    if (answer == QMessageBox::Yes)
        return sheets_->Save();
    if (answer != QMessageBox::No)
        return false;
    // The file goes once the sheets have let go of its record.
    abandonNewFile_ = true;
    sheets_->DiscardChanges();
    return true;
}

void FrameController::OnSaved() {
    // The first save of a new file named it: the file joins the catalogue and is read back.
    if (!state_.newFile || s_.session.IsNewFile())
        return;
    state_.newFile = false;
    std::optional<DatasetPlace> place;
    // Read back only onto sheets still open (a close that saved the file has ended them).
    if (sheets_ && s_.session.HasDataset()) {
        const DatasetSelection& sel = s_.session.Current().selection;
        place = DatasetPlace{sel.DB, sel.SeqNo, sel.SymNo};
    }
    Refresh(place);
}

void FrameController::OpenSheets() {
    ui::DataEntryServices services{s_.session,      s_.tables,        s_.options,
                                   s_.prompter,     s_.authorities,   s_.links,
                                   s_.ask,          s_.settings,      s_.taxChecklist,
                                   s_.currentScheme, s_.currentSchemeProblem};
    auto* sheets = new ui::DataEntryWindow(std::move(services));
    window_ = frame_.Documents()->addSubWindow(sheets);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // No title of its own: maximised, it would be appended to the frame's caption.
    window_->setWindowIcon(frame_.style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(sheets, &ui::DataEntryWindow::Message, frame_.Status(), &StatusPanels::ShowMessage);
    connect(sheets, &ui::DataEntryWindow::TabShown, this, [this](int tab) {
        state_.sheetTab = tab;
        frame_.Status()->ShowMessage(ui::DataEntryWindow::TabCaption(tab));
        ApplyRules();
    });
    connect(sheets, &ui::DataEntryWindow::Closing, this, &FrameController::OnSheetsClosing);
    // Queued: what follows a save may replace the dataset the saving code is still holding.
    connect(sheets, &ui::DataEntryWindow::Saved, this, &FrameController::OnSaved, Qt::QueuedConnection);
    connect(sheets, &ui::DataEntryWindow::FiscalYearChangeRequested, ops_.get(),
            &DataOperations::RenumberYear);
    // Deleted by another program: the catalogue is read again and the sheets go with the dataset.
    connect(sheets, &ui::DataEntryWindow::DatasetGone, this, [this] { Refresh(); }, Qt::QueuedConnection);
    sheets->SetBeforeClose(
        [this] {
            return journal_->MayLeave() && taxNavigation_->MayClose() && reviewNavigation_->MayClose() &&
                   AskAboutNewFile();
        });
    reports_->Attach(sheets);
    exchange_->Attach(sheets);
    sheets_ = sheets;
    sheets->ShowDataset();
    // Maximised unless the user left it otherwise; a minimised window comes back normal.
    if (ReadDataSheetWindowState(s_.settings) == 2) {
        window_->showMaximized();
    } else {
        window_->showNormal();
    }
    state_.sheetsOpen = true;
    FollowChosen();
    ApplyRules();
}

void FrameController::ShowDatasetTexts() {
    const DatasetSelection& sel = s_.session.Current().selection;
    const ShownDataset shown{sel.DB, sel.NenDo, sel.IsSimulation(), sel.displayTitle};
    frame_.setWindowTitle(Q(FrameCaption(shown)));
    frame_.Status()->SetDataset(Q(sel.DB), Q(PeriodPanelText(sel.NenDo)), Q(DatasetTitle(shown)));
    state_.showsSimulation = sel.IsSimulation();
}

void FrameController::OnSheetsClosing() {
    ops_->CloseRoster();
    reports_->CloseWindows();
    taxNavigation_->Close();
    reviewNavigation_->Close();
    capital_->Close();
    journal_->Close();
    if (abandonNewFile_) {
        s_.session.Forget();
        AbandonNewDataFile(s_.userDb);
        abandonNewFile_ = false;
        state_.newFile = false;
        RebuildExplorer();
    }
    if (s_.session.HasDataset() && !s_.session.IsNewFile()) {
        const DatasetSelection& sel = s_.session.Current().selection;
        WriteLastSelection(s_.settings,
                           {sel.DB, sel.DBpath.string(), sel.Mode, sel.NenDo, sel.SymNo, sel.SeqNo});
    }
    WriteReviewOptions(s_.settings, s_.options);
    WriteCopyFlag(s_.settings, s_.copyFlag);
    if (window_)
        WriteDataSheetWindowState(s_.settings, WindowStateOf(window_));
    sheets_ = nullptr;
    state_.sheetsOpen = false;
    state_.showsSimulation = false;
    frame_.setWindowTitle(QString::fromUtf8(kClosedSheetsCaption));
    // Nothing is shown any more: the status bar names nothing until a node is clicked.
    clicked_.reset();
    frame_.Status()->SetDataset(QString(), QString(), QString());
    FollowChosen();
    frame_.Explorer()->SetCurrentImage(kImageSimulation);
    ApplyRules();
}

void FrameController::Save() {
    if (sheets_)
        sheets_->Save();
}

bool FrameController::CloseSheets() {
    if (!window_)
        return true;
    return window_->close();
}

bool FrameController::CloseFrame() {
    if (!CloseSheets())
        return false;
    if (!frame_.isMinimized())
        WriteMainFramePlacement(s_.settings, frame_.Placement());
    return true;
}

void FrameController::RestoreSheets() {
    if (sheets_ || !s_.session.HasDataset() || s_.session.IsNewFile())
        return;
    OpenSheets();
    ShowDatasetTexts();
    frame_.Explorer()->SetCurrentImage(kImageCurrent);
    ApplyRules();
}

void FrameController::ShowTab(int tab) {
    if (sheets_) {
        sheets_->SelectTab(tab);
        // The roster may lie over the sheets: choosing a tab brings them back.
        frame_.Documents()->setActiveSubWindow(window_);
    }
    // The item toggled itself when chosen; the check follows the tab actually shown.
    ApplyRules();
}

void FrameController::SetExplorerShown(bool shown) {
    frame_.SetExplorerShown(shown);
    ApplyRules();
}

void FrameController::ShowDocument(bool references) {
    frame_.Status()->ShowMessage(OpenHelpDocument(references, s_.prompter));
}

void FrameController::ShowVersion() {
    ShowVersionWindow(&frame_, s_.prompter);
}

}  // namespace dorvo::app
