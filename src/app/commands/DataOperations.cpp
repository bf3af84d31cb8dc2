#include "app/commands/DataOperations.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/roster/RosterWindow.h"
#include "app/commands/SimulationTitleDialog.h"
#include "app/frame/StatusPanels.h"
#include "base/PeriodMonths.h"
#include "dataset/DatasetTitle.h"
#include "dataset/Home.h"
#include "operations/CarryForward.h"
#include "operations/FileOps.h"
#include "operations/OperationTexts.h"
#include "operations/PeriodOps.h"
#include "operations/Refusal.h"
#include "operations/SimulationOps.h"
#include "operations/StaffRoster.h"
#include "storage/Database.h"
#include "ui/sheets/CompanyInfoPage.h"

namespace dorvo::app {
namespace {

using enum FrameItem;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

const QString kDataFilter = QStringLiteral("Dorvoデータファイル(*.qzd)");

// Runs an operation on the data files; a refusal or a failure is shown and gives false. The core
// operations run in one transaction, so a failure has changed nothing. The busy pointer is shown
// unless the operation asks the user something on the way.
template <class F>
bool Guarded(Prompter& prompter, const std::string& operation, F&& run, bool busy = true) {
    struct BusyCursor {
        explicit BusyCursor(bool on) : on_(on) {
            if (on_)
                QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        ~BusyCursor() {
            if (on_)
                QApplication::restoreOverrideCursor();
        }
        bool on_;
    };
    try {
        BusyCursor cursor(busy);
        run();
        return true;
    } catch (const Refusal& r) {
        prompter.Show(r.notice);
    } catch (const std::exception& e) {
        prompter.Show({e.what(), FailureTitle(operation), NoticeIcon::Exclamation});
    }
    return false;
}

// The status-line progress of a multi-table operation: `shown` steps over about `calls` calls of
// the hook. Only the status bar is repainted: no event may run inside the operation's transaction.
StepHook Progress(StatusPanels* status, int shown, int calls) {
    return [status, shown, calls, call = 0](std::string_view) mutable {
        ++call;
        status->ShowProgress(std::min(shown, (call * shown + calls - 1) / calls), shown);
    };
}

// The question before a carry-forward from simulation `label` of fiscal year `year`.
std::string CarryForwardFromSimulationText(const std::string& label, int year) {
    return "シミュレーション「" + label + "」の決算数値から第" + std::to_string(year + 1) +
           "期を作成します。前期欄は第" + std::to_string(year) + "期の実データです。";
}

// Passes messages on; a confirmed question is confirmed only when leaving the dataset shown is
// agreed to as well.
class LeavingPrompter : public Prompter {
  public:
    LeavingPrompter(Prompter& inner, std::function<bool()> leave) : inner_(inner), leave_(std::move(leave)) {}
    void Show(const Notice& notice) override { inner_.Show(notice); }
    bool Confirm(const Notice& notice) override { return inner_.Confirm(notice) && leave_(); }

  private:
    Prompter& inner_;
    std::function<bool()> leave_;
};

}  // namespace

DataOperations::DataOperations(AppServices& services, FrameController& controller, MainWindow& frame)
    : s_(services), controller_(controller), frame_(frame) {
    ConnectCommands();
}

void DataOperations::ConnectCommands() {
    FrameMenus* m = frame_.Menus();
    auto on = [&](FrameItem item, auto handler) {
        connect(m->Action(item), &QAction::triggered, this, handler);
    };
    on(FileNew, [this] { NewFile(); });
    on(ButtonNWF, [this] { NewFile(); });
    on(FileLoad, [this] { ImportFile(); });
    on(FileBackup, [this] { BackupFile(); });
    on(FileDelete, [this] { DeleteFile(); });
    on(SimulationAdd, [this] { AddSimulation(); });
    on(SimulationRename, [this] { StartRename(); });
    on(SimulationDelete, [this] { DeleteSimulation(); });
    on(PeriodDelete, [this] { DeletePeriod(); });
    on(CarryFromReal, [this] { CarryForward(false); });
    on(CarryFromSimulation, [this] { CarryForward(true); });
    on(ButtonADDS, [this] { ShowRoster(); });
    on(WindowRoster, [this] {
        if (roster_)
            frame_.Documents()->setActiveSubWindow(roster_);
    });
    connect(frame_.Explorer(), &ExplorerPane::LabelEdited, this, &DataOperations::Rename);
}

std::optional<DataOperations::Chosen> DataOperations::TakeChosen() const {
    const auto& node = controller_.ChosenNode();
    const auto& files = s_.session.Catalogue().files;
    if (!node || node->file < 0 || node->file >= static_cast<int>(files.size()))
        return std::nullopt;
    const CatalogueFile& file = files[static_cast<std::size_t>(node->file)];
    if (node->period < 0 || node->period >= static_cast<int>(file.periods.size()))
        return std::nullopt;
    return Chosen{file, *node};
}

std::filesystem::path DataOperations::OpenFile() const {
    if (!s_.session.HasDataset() || s_.session.IsNewFile())
        return {};
    const DatasetSelection& sel = s_.session.Current().selection;
    return sel.DBpath / (sel.DB + kDataFileExtension);
}

void DataOperations::ReadBack(const std::optional<DatasetPlace>& place) {
    if (place && !controller_.Sheets()) {
        // Held without sheets, its image is stale now, and a later switch would save it.
        s_.session.Forget();
        controller_.Refresh();
        return;
    }
    controller_.Refresh(place);
}

void DataOperations::Status(const QString& text) {
    frame_.Status()->ShowMessage(text);
}

void DataOperations::NewFile() {
    if (!controller_.SettleNewFile())
        return;
    // The dataset shown is left only once the user has confirmed the new file: its unsaved edits
    // are asked about then, and cancelling that question cancels the new file.
    LeavingPrompter prompter(s_.prompter, [this] { return controller_.MayLeaveDataset(); });
    NewFileStart start;
    const bool started = Guarded(
        s_.prompter, kTitleNewData,
        [&] {
            start = StartNewDataFile(s_.userDb, s_.referenceDb,
                                     static_cast<int>(s_.session.Catalogue().files.size()),
                                     ReadPeriodMonths(s_.settings), prompter);
        },
        false);
    if (!started)
        return;
    if (start.refused) {
        s_.prompter.Show(*start.refused);
        return;
    }
    if (start.cancelled) {
        Status(Q(start.statusText));
        return;
    }
    if (ui::DataEntryWindow* sheets = controller_.Sheets())
        sheets->ReleaseFocus();
    LoadedDataset dataset;
    dataset.selection = start.selection;
    dataset.record = std::move(start.record);
    s_.session.StartNew(std::move(dataset));
    controller_.ShowNewFile();
}

void DataOperations::ImportFile() {
    if (!controller_.SettleNewFile())
        return;
    const std::filesystem::path openFile = OpenFile();
    for (;;) {
        const auto source = s_.chooseFile({QStringLiteral("データファイルの読込"),
                                           kDataFilter + QStringLiteral(";;Dorvoデータファイル(*.mdb)"),
                                           DocumentsFolder(), false});
        if (source.empty())
            return;
        FileOutcome out;
        if (!Guarded(
                s_.prompter, kTitleImport,
                [&] { out = ImportDataFile(s_.userDb, s_.referenceDb, source, openFile, s_.prompter); },
                false))
            return;
        if (out.reopenDialog) {
            if (out.notice)
                s_.prompter.Show(*out.notice);
            continue;
        }
        if (out.done)
            controller_.Refresh();
        if (out.notice)
            s_.prompter.Show(*out.notice);
        // The only file, with no sheets open: it is opened at once.
        if (out.done && s_.session.Catalogue().files.size() == 1 && !controller_.Sheets()) {
            ExplorerNode first;
            first.file = 0;
            first.period = 0;
            controller_.Open(first);
        }
        return;
    }
}

void DataOperations::BackupFile() {
    const std::filesystem::path file = OpenFile();
    if (file.empty()) {
        // Nothing open, or a new file that has no file of its own before its first save.
        s_.prompter.Show(
            {"待避するデータファイルが開かれていません。", kTitleBackup, NoticeIcon::Exclamation});
        return;
    }
    for (;;) {
        auto target = s_.chooseFile(
            {QStringLiteral("データファイルの待避"), kDataFilter, DocumentsFolder() / file.filename(), true});
        if (target.empty())
            return;
        if (target.extension().empty())
            target += kDataFileExtension;
        FileOutcome out;
        if (!Guarded(s_.prompter, kTitleBackup, [&] { out = BackupDataFile(file, target, s_.referenceDb); }))
            return;
        if (out.notice)
            s_.prompter.Show(*out.notice);
        if (out.reopenDialog)
            continue;
        if (!out.statusText.empty())
            Status(Q(out.statusText));
        return;
    }
}

void DataOperations::DeleteFile() {
    const std::filesystem::path openFile = OpenFile();
    const auto chosen = s_.chooseFile({QStringLiteral("データファイルの削除"), kDataFilter,
                                       openFile.empty() ? s_.userDb : openFile, false});
    if (chosen.empty())
        return;
    std::error_code ec;
    const bool wasOpen = !openFile.empty() && std::filesystem::equivalent(chosen, openFile, ec);
    const bool sheetsOpen = controller_.Sheets() != nullptr;
    FileOutcome out;
    if (!Guarded(
            s_.prompter, "データファイルの削除",
            [&] { out = DeleteDataFile(chosen, s_.referenceDb, s_.prompter); }, false))
        return;
    if (out.notice)
        s_.prompter.Show(*out.notice);
    if (!out.done)
        return;
    // The open dataset of another file keeps its unsaved changes; that of the deleted file is gone
    // and the sheets go on with the first file left.
    controller_.Refresh();
    if (wasOpen && sheetsOpen && !s_.session.Catalogue().files.empty()) {
        ExplorerNode first;
        first.file = 0;
        first.period = 0;
        controller_.Open(first);
    }
}

void DataOperations::AddSimulation() {
    const auto chosen = TakeChosen();
    if (!chosen)
        return;
    const auto& [file, node] = *chosen;
    if (!controller_.SettleNewFile())
        return;
    const CataloguePeriod& period = file.periods[static_cast<std::size_t>(node.period)];
    SimulationTitleDialog dialog(period, node.simulation, s_.prompter, &frame_);
    // The new simulation is shown next: the dataset shown is left (its edits asked about) first.
    if (dialog.exec() != QDialog::Accepted || !controller_.MayLeaveDataset())
        return;
    AddedSimulation added;
    if (!Guarded(s_.prompter, kTitleSimulationTitle, [&] {
            added = dorvo::AddSimulation(file, node.period, dialog.Title().toStdString(), dialog.Source());
        }))
        return;
    controller_.Refresh(DatasetPlace{file.name, period.seqNo, added.number});
}

void DataOperations::StartRename() {
    if (const auto chosen = TakeChosen(); chosen && chosen->node.simulation != 0)
        frame_.Explorer()->EditLabel(chosen->node.key);
}

void DataOperations::Rename(const ExplorerNode& node, const QString& label) {
    const auto& files = s_.session.Catalogue().files;
    if (node.file < 0 || node.file >= static_cast<int>(files.size()))
        return;
    const CatalogueFile file = files[static_cast<std::size_t>(node.file)];
    if (node.period < 0 || node.period >= static_cast<int>(file.periods.size()))
        return;
    const CataloguePeriod& period = file.periods[static_cast<std::size_t>(node.period)];
    const CatalogueSimulation* sim = period.FindSimulation(node.simulation);
    const std::string title = label.toStdString();
    if (!sim || TrimTitle(title) == sim->label) {
        controller_.Refresh();  // the explorer shows the stored label again
        return;
    }
    if (const auto bad = CheckSimulationTitle(period, title, kTitleSimulationRename, node.simulation)) {
        s_.prompter.Show(*bad);
        controller_.Refresh();
        return;
    }
    // The open simulation carries its label in its rows: it is saved first and read back after.
    const bool isOpen = s_.session.HasDataset() && s_.session.File() == node.file &&
                        s_.session.Period() == node.period && s_.session.Simulation() == node.simulation;
    if (isOpen && !controller_.SavePending()) {
        controller_.Refresh();
        return;
    }
    Guarded(s_.prompter, kTitleSimulationRename,
            [&] { RenameSimulation(file, node.period, node.simulation, title); });
    ReadBack(isOpen ? std::optional(DatasetPlace{file.name, period.seqNo, node.simulation}) : std::nullopt);
}

void DataOperations::DeleteSimulation() {
    const auto chosen = TakeChosen();
    if (!chosen)
        return;
    const auto& [file, node] = *chosen;
    const CataloguePeriod& period = file.periods[static_cast<std::size_t>(node.period)];
    const CatalogueSimulation* sim = period.FindSimulation(node.simulation);
    if (!sim)
        return;
    const std::string label = sim->label;
    if (!s_.prompter.Confirm(
            {label + kAskDelete, kTitleDeleteConfirm, NoticeIcon::Exclamation, NoticeButtons::OkCancel}) ||
        !s_.prompter.Confirm({label + kAllDataDeleted, kTitleDeleteReconfirm, NoticeIcon::Information,
                              NoticeButtons::OkCancel}))
        return;
    // The period's datasets are read again afterwards: the open one is saved first, unless it is
    // the simulation that goes.
    const bool samePeriod =
        s_.session.HasDataset() && s_.session.File() == node.file && s_.session.Period() == node.period;
    if (samePeriod && s_.session.Simulation() != node.simulation && !controller_.MayLeaveDataset())
        return;
    std::optional<Notice> refused;
    const bool ran = Guarded(s_.prompter, kTitleDataDeleted, [&] {
        refused =
            dorvo::DeleteSimulation(file, node.period, node.simulation, Progress(frame_.Status(), 8, 15));
    });
    Status(QString());
    if (!ran)
        return;
    if (refused) {
        s_.prompter.Show(*refused);
        return;
    }
    s_.prompter.Show({label + kDeleted, kTitleDataDeleted, NoticeIcon::Information});
    ReadBack(samePeriod ? std::optional(DatasetPlace{file.name, period.seqNo, 0}) : std::nullopt);
}

void DataOperations::DeletePeriod() {
    const auto chosen = TakeChosen();
    if (!chosen)
        return;
    const auto& [file, node] = *chosen;
    const CataloguePeriod& period = file.periods[static_cast<std::size_t>(node.period)];
    const std::string what = file.name + "第" + std::to_string(period.fiscalYear) + "期";
    if (!s_.prompter.Confirm(
            {what + " を削除しますか？", "Dorvo", NoticeIcon::Exclamation, NoticeButtons::OkCancel}) ||
        !s_.prompter.Confirm({what + " のﾃﾞｰﾀは全て削除されます。", "Dorvo", NoticeIcon::Information,
                              NoticeButtons::OkCancel}))
        return;
    const bool isOpen =
        s_.session.HasDataset() && s_.session.File() == node.file && s_.session.Period() == node.period;
    std::optional<Notice> refused;
    const bool ran = Guarded(s_.prompter, "年度ﾃﾞｰﾀ削除", [&] {
        refused = DeleteLastPeriod(file, node.period, Progress(frame_.Status(), 12, 12));
    });
    Status(QString());
    if (!ran)
        return;
    if (refused) {
        s_.prompter.Show(*refused);
        return;
    }
    // The deleted period's dataset is dropped without a save; the new last period is shown.
    const int last = node.period - 1;
    ReadBack(isOpen && last >= 0 ? std::optional(DatasetPlace{
                                       file.name, file.periods[static_cast<std::size_t>(last)].seqNo, 0})
                                 : std::nullopt);
}

void DataOperations::CarryForward(bool fromSimulation) {
    const auto chosen = TakeChosen();
    if (!chosen)
        return;
    const auto& [file, node] = *chosen;
    if (node.period + 1 != static_cast<int>(file.periods.size()) || (fromSimulation && node.simulation == 0))
        return;
    if (!controller_.SettleNewFile())
        return;
    // From a simulation the new period's base figures are the simulation's, while its previous
    // period column stays the stored real data: the user is told before anything is made.
    if (fromSimulation) {
        const CataloguePeriod& period = file.periods[static_cast<std::size_t>(node.period)];
        const CatalogueSimulation* sim = period.FindSimulation(node.simulation);
        Notice question{CarryForwardFromSimulationText(sim ? sim->label : node.text, period.fiscalYear),
                        kTitleCarryForward, NoticeIcon::Information, NoticeButtons::OkCancel};
        if (!s_.prompter.Confirm(question))
            return;
    }
    if (!controller_.MayLeaveDataset())
        return;
    CarryForwardOutcome out;
    const int source = fromSimulation ? node.simulation : 0;
    if (!Guarded(s_.prompter, kTitleCarryForward, [&] {
            out = dorvo::CarryForward(file, source, ReadCarryForwardModes(s_.settings),
                                      ReadPeriodMonths(s_.settings)[0]);
        }))
        return;
    controller_.Refresh(DatasetPlace{file.name, out.seqNo, 0});
}

void DataOperations::ShowRoster() {
    const std::filesystem::path file = OpenFile();
    if (file.empty() || s_.session.IsNewFile())
        return;
    const DatasetSelection& sel = s_.session.Current().selection;
    StaffRoster roster;
    if (!Guarded(s_.prompter, "技術職員名簿", [&] {
            Database db = Database::Open(file, OpenMode::ReadOnly);
            roster = ReadStaffRoster(db, sel.SeqNo);
        }))
        return;
    const CompanyInfoRow& company = s_.session.Current().record.company;
    const QString reviewDate = QStringLiteral("平成%1年%2月%3日")
                                   .arg(company.審査基準年)
                                   .arg(company.審査基準月)
                                   .arg(company.審査基準日);
    CloseRoster();
    auto* window = new RosterWindow(std::move(roster), reviewDate);
    roster_ = frame_.Documents()->addSubWindow(window);
    roster_->setAttribute(Qt::WA_DeleteOnClose);
    // The Window menu lists the roster while it is open.
    connect(roster_, &QObject::destroyed, &controller_, [this] {
        roster_ = nullptr;  // a widget announces its end before the guards learn of it
        controller_.ApplyRules();
    });
    roster_->show();
    controller_.ApplyRules();
}

void DataOperations::CloseRoster() {
    if (roster_)
        roster_->close();
}

void DataOperations::RenumberYear(int year) {
    if (!s_.session.HasDataset() || s_.session.IsNewFile() || s_.session.File() < 0)
        return;
    const DatasetSelection& sel = s_.session.Current().selection;
    if (year == sel.NenDo)
        return;
    // Carried out once the focus change that reported it has ended, and only if the sheets still
    // show that dataset.
    const DatasetPlace place{sel.DB, sel.SeqNo, sel.SymNo};
    const int oldYear = sel.NenDo;
    QTimer::singleShot(0, this, [this, place, oldYear, year] { Renumber(place, oldYear, year); });
}

void DataOperations::Renumber(const DatasetPlace& place, int oldYear, int year) {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset() || s_.session.IsNewFile())
        return;
    // Not behind a question the user is answering (it may be about saving these very sheets).
    if (QApplication::activeModalWidget()) {
        sheets->CompanyPage()->ShowFiscalYear(oldYear);
        return;
    }
    const DatasetSelection& sel = s_.session.Current().selection;
    if (sel.DB != place.file || sel.SeqNo != place.seqNo || sel.SymNo != place.simulation ||
        sel.NenDo != oldYear)
        return;
    const CatalogueFile file = s_.session.Catalogue().files[static_cast<std::size_t>(s_.session.File())];
    const auto showStoredYear = [&] {
        if (ui::DataEntryWindow* shown = controller_.Sheets())
            shown->CompanyPage()->ShowFiscalYear(oldYear);
    };
    // A year that cannot be taken is refused before anything is saved.
    std::optional<Notice> refused;
    bool ran =
        Guarded(s_.prompter, kTitleRenumber, [&] { refused = CheckFiscalYearRenumber(file, oldYear, year); });
    if (ran && !refused) {
        if (!controller_.SavePending()) {
            showStoredYear();
            return;
        }
        ran = Guarded(s_.prompter, kTitleRenumber, [&] {
            refused = RenumberFiscalYear(file, oldYear, year, Progress(frame_.Status(), 21, 21));
        });
    }
    Status(QString());
    if (!ran || refused) {
        QApplication::beep();
        if (refused)
            s_.prompter.Show(*refused);
        showStoredYear();
        return;
    }
    controller_.Refresh(place);
}

}  // namespace dorvo::app
