/*
 * Opens and manages the journal window over the simulation held by the session. Show builds the
 * window's services (the current dataset, prompter, an input setting, the sample library, the
 * samples' access word, and callbacks for approval and saving) and hands them to the window. An
 * approval reloads the simulation's real data, posts the slip through ApproveSlip and shows the
 * result on the sheets again. ShowAt, Close and MayLeave act on whichever window is open, found
 * through Content.
 */
#include "app/commands/JournalCommand.h"

#include <QAction>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StatusPanels.h"
#include "storage/DbError.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/JournalWindow.h"

namespace dorvo::app {

namespace {

constexpr const char* kSampleAccessSection = "仕訳";
constexpr const char* kSampleAccessKey = "サンプル保守";
constexpr const char* kSampleAccessDefault = "kqz";

}  // namespace

// The word is kept in the settings under section 仕訳, key サンプル保守, with a fixed default when the key
// is absent.
std::string ReadSampleAccessWord(const SettingsStore& settings) {
    return settings.GetText(kSampleAccessSection, kSampleAccessKey, kSampleAccessDefault);
}

JournalCommand::JournalCommand(AppServices& services, FrameController& controller, MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    for (FrameItem item : {FrameItem::Journal, FrameItem::ButtonSIWAKE, FrameItem::WindowJournal})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &JournalCommand::Show);
}

void JournalCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    // With no sheets or no dataset nothing happens; an open window is raised by Raise, which then
    // returns true.
    if (!sheets || !s_.session.HasDataset() || Raise())
        return;
    LoadedDataset& current = s_.session.Current();
    if (!current.selection.IsSimulation()) {
        s_.prompter.Show(
            {ui::journal::kSimulationsOnly, ui::journal::kTitleJournal, NoticeIcon::Exclamation});
        return;
    }
    // What is being typed on the sheets belongs to the statements the slips are checked against.
    sheets->ReleaseFocus();
    ui::JournalServices services{
        current,
        s_.prompter,
        ReadOfWhichInput(s_.settings) == 1,
        ui::SampleLibrary(s_.referenceDb),
        QString::fromStdString(ReadSampleAccessWord(s_.settings)),
        [this](std::size_t index, const Slip& typed) { return Approve(index, typed); },
        [this] { return SaveDataset(); },
        s_.ask};
    auto* window = new ui::JournalWindow(std::move(services));
    connect(window, &ui::JournalWindow::AccountShown, frame_.Status(), &StatusPanels::ShowMessage);
    connect(window, &ui::JournalWindow::Message, frame_.Status(), &StatusPanels::ShowMessage);
    Place(window, QStyle::SP_FileDialogListView);
    // The frame's rules follow the window: the explorer and the data menu come back when it goes.
    connect(window, &QObject::destroyed, &controller_, &FrameController::ApplyRules, Qt::QueuedConnection);
    controller_.ApplyRules();
}

void JournalCommand::ShowAt(std::size_t index, std::function<void(bool approved)> closed) {
    // Show may open nothing (no sheets, no dataset, real data); Window is then null and closed is
    // never called. An already open window is reused.
    Show();
    ui::JournalWindow* w = Window();
    if (!w)
        return;
    connect(w, &ui::JournalWindow::NavigationClosed, this, std::move(closed));
    w->OpenInNavigation(static_cast<int>(index));
}

void JournalCommand::Close() {
    // The frame closes the window when its dataset goes: nothing more is stored into it.
    if (ui::JournalWindow* w = Window())
        w->Discard();
    SubWindowCommand::Close();
}

bool JournalCommand::MayLeave() {
    ui::JournalWindow* w = Window();
    // With no window open there is no unsent work, so leaving is allowed.
    return !w || w->MayLeave();
}

ui::JournalWindow* JournalCommand::Window() const {
    return qobject_cast<ui::JournalWindow*>(Content());
}

bool JournalCommand::SaveDataset() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    // false when no sheets are open or when saving fails.
    return sheets && sheets->Save();
}

ApprovalResult JournalCommand::Approve(std::size_t index, const Slip& typed) {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (sheets)
        sheets->ReleaseFocus();
    LoadedDataset& simulation = s_.session.Current();
    ApprovalResult result;
    LoadedDataset real;
    try {
        // The real-data selection of the simulation is loaded separately; only a DbError is turned
        // into a refusal with its own notice.
        real = LoadDataset(simulation.selection.RealData(), LoadCause::Other);
    } catch (const DbError& e) {
        result.refused = Notice{e.what(), FailureTitle("データの読込"), NoticeIcon::Exclamation};
        return result;
    }
    WorksChoices works;
    for (std::size_t i = 0; i < typed.lines.size(); ++i) {
        if (typed.lines[i].worksChanges)
            works[i] = *typed.lines[i].worksChanges;
    }
    result =
        ApproveSlip(simulation, index, real.record, ReadTaxLinkage(s_.settings), s_.session.Options(), works);
    if (!result.refused && sheets) {
        // The sheets show the statements as posted (the file is saved): the tab shown is entered
        // again so that what it computes on entering follows them.
        const int tab = sheets->CurrentTab();
        sheets->ShowDataset();
        sheets->SelectTab(tab);
    }
    return result;
}

}  // namespace dorvo::app
