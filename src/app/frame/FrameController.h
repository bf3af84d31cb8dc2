#pragma once
// What the main frame's commands do: choosing and opening datasets in the explorer, the data-entry
// window's life (open, save, close with its question), the Window menu and the Help commands. It
// keeps the frame's state and applies the enabling rules after every change.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/FileChooser.h"
#include "app/frame/FrameRules.h"
#include "base/AppSettings.h"
#include "base/Prompter.h"
#include "dataset/DatasetSession.h"
#include "dataset/ExplorerTree.h"
#include "scoring/ScoreTables.h"
#include "ui/sheets/CompanyRules.h"
#include "ui/sheets/DataEntryWindow.h"

class QMdiSubWindow;

namespace dorvo::app {

class DataOperations;
class ExchangeCommands;
class JournalCommand;
class CapitalNavigationCommand;
class JointVentureCommand;
class MainWindow;
class ReportCommands;
class ReviewNavigationCommand;
class TaxNavigationCommand;

// Window states as the settings keep them: 0 normal, 1 minimised, 2 maximised.
std::int16_t WindowStateOf(const QMdiSubWindow* window);

// What the program brought up at start-up and keeps until it ends.
struct AppServices {
    std::filesystem::path userDb;
    SettingsStore& settings;
    Prompter& prompter;
    DatasetSession& session;
    Class経審Tables_Serach& tables;
    ReviewOptions options;
    std::int16_t copyFlag = 0;
    std::vector<ui::Authority> authorities;
    CompletedWorksLinks links;
    ui::ThreeWayQuestion ask;
    std::filesystem::path referenceDb;
    FileChooser chooseFile;                      // the file dialogs (tests answer instead)
    std::vector<TaxChecklistItem> taxChecklist;  // 税務の勘どころ of the reference database
    const current::CurrentScheme* currentScheme = nullptr;  // none when the tables are missing
    std::string currentSchemeProblem = {};
};

// A dataset by what survives a rebuild of the catalogue: its file's name, period and simulation.
struct DatasetPlace {
    std::string file;
    int seqNo = 0;
    int simulation = 0;  // 0: the real data
};

// How often the desktop looks whether another program wrote the data file shown.
inline constexpr int kOtherProgramsCheckMs = 2000;

class FrameController : public QObject {
    Q_OBJECT
  public:
    FrameController(AppServices& services, MainWindow& frame);
    ~FrameController() override;

    // Fills the explorer and, when there is a dataset, opens the data-entry window on it.
    void Start();
    ui::DataEntryWindow* Sheets() const { return sheets_; }
    const FrameState& State() const { return state_; }

    // Opens the node chosen last (データの選択) or the node given (double click).
    void OpenChosen();
    void Open(const ExplorerNode& node);
    void Save();
    // Closes the data-entry window (asking about unsaved changes); false when it stays.
    bool CloseSheets();
    // Before the program ends: the data-entry window closes and the frame's placement is kept.
    bool CloseFrame();
    // Shows the data sheets (in front of any other window) on tab `tab`.
    void ShowTab(int tab);
    // After a window that needed the sheets closed (the joint-venture list) goes: the sheets open
    // again on the dataset the session holds, with the frame's caption and status bar.
    void RestoreSheets();
    void SetExplorerShown(bool shown);
    // The menus, toolbar and Window items follow the frame's state again.
    void ApplyRules();

    // The dataset the data operations act on: the node a context menu was opened on while it is
    // open, else the dataset the sheets show, else the node clicked last (when it is a dataset).
    // A click that only selects a node changes neither the operations' dataset nor the status bar
    // while a dataset is shown.
    std::optional<ExplorerNode> ChosenNode() const;
    // Saves the open dataset when it has unsaved changes; false when that save failed.
    bool SavePending();
    // Before leaving the dataset shown (another dataset, a new file, an operation that reads the
    // file again): the journal's unsent slip and the sheets' unsaved edits are asked about
    // (保存 / 破棄 / キャンセル), the tax navigation's entries likewise; false when the user stays.
    // `withSheets` false leaves the sheets' question to the caller.
    bool MayLeaveDataset(bool withSheets = true);
    // After files, periods or simulations changed: the catalogue is built again from the files
    // and the explorer and the rules follow it. The open dataset stays, with its unsaved changes,
    // while its file and period are there; otherwise the sheets close without a save. `reopen`,
    // when given, is opened afterwards without saving the open dataset first.
    void Refresh(const std::optional<DatasetPlace>& reopen = std::nullopt);
    // The session's new, unnamed file is shown on the data sheets.
    void ShowNewFile();
    // With a new file open: asks whether to save it; Yes saves, No drops it (the sheets then
    // close). False when the user cancels or the save failed.
    bool SettleNewFile();
    DataOperations& Operations() { return *ops_; }
    ReportCommands& Reports() { return *reports_; }
    TaxNavigationCommand& TaxNavigation() { return *taxNavigation_; }
    JournalCommand& Journal() { return *journal_; }
    ReviewNavigationCommand& ReviewNavigation() { return *reviewNavigation_; }
    CapitalNavigationCommand& Capital() { return *capital_; }
    ExchangeCommands& Exchange() { return *exchange_; }
    JointVentureCommand& JointVenture() { return *jointVenture_; }

  private:
    void ConnectCommands();
    void Choose(const ExplorerNode& node);
    // The menus' choice state and, while no dataset is shown, the status bar follow ChosenNode().
    void FollowChosen();
    void ShowContextMenu(const QPoint& at);
    void EndContextMenu();
    // When idle: a data file changed by another program is read again (see the .cpp).
    void FollowOtherPrograms();
    void OpenSheets();
    void OnSheetsClosing();
    void OnSaved();
    bool AskAboutNewFile();
    void Opened();
    // The data sheets show the session's dataset (opened when they are not).
    void ShowSessionDataset();
    void ShowDatasetTexts();
    void RebuildExplorer();
    void ShowDocument(bool references);
    void ShowVersion();
    CurrentDataset CurrentOf() const;

    AppServices& s_;
    MainWindow& frame_;
    QPointer<ui::DataEntryWindow> sheets_;
    QPointer<QMdiSubWindow> window_;
    FrameState state_;
    std::optional<ExplorerNode> clicked_;    // the pending selection: the dataset node clicked last
    std::optional<ExplorerNode> shownNode_;  // the explorer's node of the dataset shown
    bool contextMenu_ = false;               // a context menu is open on clicked_
    bool opening_ = false;
    bool abandonNewFile_ = false;  // the user chose not to keep the new file: it goes with the sheets
    std::unique_ptr<DataOperations> ops_;
    std::unique_ptr<ReportCommands> reports_;
    std::unique_ptr<TaxNavigationCommand> taxNavigation_;
    std::unique_ptr<JournalCommand> journal_;
    std::unique_ptr<ReviewNavigationCommand> reviewNavigation_;
    std::unique_ptr<CapitalNavigationCommand> capital_;
    std::unique_ptr<ExchangeCommands> exchange_;
    std::unique_ptr<JointVentureCommand> jointVenture_;
};

}  // namespace dorvo::app
