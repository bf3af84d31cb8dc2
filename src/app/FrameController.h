#pragma once
// What the main frame's commands do: choosing and opening datasets in the explorer, the data-entry
// window's life (open, save, close with its question), the Window menu and the Help commands. It
// keeps the frame's state and applies the enabling rules after every change.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/FrameRules.h"
#include "base/AppSettings.h"
#include "base/Prompter.h"
#include "data/DatasetSession.h"
#include "data/ExplorerTree.h"
#include "scoring/ScoreTables.h"
#include "ui/CompanyRules.h"
#include "ui/DataEntryWindow.h"

class QMdiSubWindow;

namespace dorvo::app {

class MainWindow;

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
};

class FrameController : public QObject {
    Q_OBJECT
  public:
    FrameController(AppServices& services, MainWindow& frame);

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
    void ShowTab(int tab);
    void SetExplorerShown(bool shown);

  private:
    void ConnectCommands();
    void Choose(const ExplorerNode& node);
    void OpenSheets();
    void OnSheetsClosing();
    void ShowDatasetTexts();
    void RebuildExplorer();
    void ApplyRules();
    void ShowDocument(bool references);
    void ShowVersion();
    CurrentDataset CurrentOf() const;

    AppServices& s_;
    MainWindow& frame_;
    QPointer<ui::DataEntryWindow> sheets_;
    QPointer<QMdiSubWindow> window_;
    FrameState state_;
    std::optional<ExplorerNode> chosen_;
    bool opening_ = false;
};

}  // namespace dorvo::app
