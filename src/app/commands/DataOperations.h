#pragma once
// The frame's commands that change which data files, periods and simulations exist: new file,
// import, back-up and delete of data files; add, rename and delete of simulations; delete of the
// last period, renumbering of a period's fiscal year, the fiscal-year carry-forward; and the
// technical-staff roster. Each asks what it must, runs the core operation, and lets the frame
// rebuild the catalogue and the explorer.#include <QObject>
#include <QPointer>
#include <optional>
#include <string>

#include "dataset/Catalogue.h"
#include "dataset/ExplorerTree.h"

#include <QMdiSubWindow>

namespace dorvo::app {

struct AppServices;
struct DatasetPlace;
class FrameController;
class MainWindow;

class DataOperations : public QObject {
    Q_OBJECT
  public:
    DataOperations(AppServices& services, FrameController& controller, MainWindow& frame);

    void NewFile();
    void ImportFile();
    void BackupFile();
    void DeleteFile();
    void AddSimulation();
    // Puts the chosen simulation's label into editing; the rename follows the edit.
    void StartRename();
    void DeleteSimulation();
    void DeletePeriod();
    void CarryForward(bool fromSimulation);
    void ShowRoster();
    // The roster shows one period's staff: it closes when another dataset (or none) is shown.
    void CloseRoster();
    // The fiscal year of the open period was typed as `year`.
    void RenumberYear(int year);

    QMdiSubWindow* RosterSubWindow() const { return roster_; }

  private:
    void ConnectCommands();
    void Rename(const ExplorerNode& node, const QString& label);
    void Renumber(const DatasetPlace& place, int oldYear, int year);
    // After the rows of the open dataset were rewritten: the sheets read `place` back; without
    // sheets the session lets its stale dataset go. Nothing given: the catalogue only.
    void ReadBack(const std::optional<DatasetPlace>& place);
    // The dataset node chosen in the explorer with a copy of its file's entry (the operations
    // rebuild the catalogue); nothing when no period or simulation is chosen.
    struct Chosen {
        CatalogueFile file;
        ExplorerNode node;
    };
    std::optional<Chosen> TakeChosen() const;
    // The open data file, or an empty path (none, or a new file not yet saved).
    std::filesystem::path OpenFile() const;
    void Status(const QString& text);

    AppServices& s_;
    FrameController& controller_;
    MainWindow& frame_;
    QPointer<QMdiSubWindow> roster_;
};

}  // namespace dorvo::app
