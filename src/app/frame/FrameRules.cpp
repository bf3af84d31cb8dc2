#include "app/frame/FrameRules.h"

#include <algorithm>
#include <initializer_list>

#include "reports/ReportCatalogue.h"

namespace dorvo::app {
namespace {

using enum FrameItem;

void Enable(FrameEnabling& e, std::initializer_list<FrameItem> items, bool enabled) {
    for (FrameItem item : items)
        e[item].enabled = enabled;
}

// The File menu follows the data-sheet window and the presence of data files.
void FileMenuRules(const FrameState& s, FrameEnabling& e) {
    Enable(e, {FileLoad, Exit, PrinterSetup}, true);
    Enable(e, {FileNew, ButtonNWF}, !s.newFile);
    Enable(e, {FileClose, FileSave, ImportMenu, ExportMenu, PreviewMenu, PrintMenu}, s.sheetsOpen);
    Enable(e, {FileBackup, FileDelete, Overview}, s.dataFiles);
}

// The top menus, the Window items and the toolbar follow the data-sheet window; the journal
// commands are for simulations only.
void SheetRules(const FrameState& s, FrameEnabling& e) {
    const bool simulation = s.sheetsOpen && s.showsSimulation;
    Enable(e,
           {Journal, CapitalNavigation, ReviewNavigation, PreviewJournal, PrintJournal, ButtonSIWAKE, ButtonNABI_1,
            ButtonNABI_2},
           simulation);
    // The comparison is of the period shown, from its real data as well as from a simulation; a
    // new file has no simulation to compare yet.
    Enable(e, {SimulationMenu, SimulationComparison, ButtonHIKAKU}, s.sheetsOpen && !s.newFile);
    Enable(e, {ButtonFDS, ButtonPRV, ButtonAPRN}, s.sheetsOpen);
    // The roster is read from the open dataset's file: a new file has none yet.
    e[ButtonADDS].enabled = s.sheetsOpen && !s.newFile;
    Enable(e, {GraphMenu, ToolMitigation, BreakEven}, s.sheetsOpen);
    e[DataMenu].enabled = s.dataFiles;
    for (int tab = 0; tab < kSheetTabCount; ++tab) {
        e[WindowTabItem(tab)].visible = s.sheetsOpen;
        e[WindowTabItem(tab)].checked = s.sheetsOpen && tab == s.sheetTab;
    }
    e[WindowExplorer].checked = s.explorerShown;
    // The simulation windows are listed only while they are open.
    for (FrameItem item : {WindowJournal, WindowCapital, WindowReviewNavigation})
        e[item].visible = false;
    e[WindowJournal].visible = s.journalOpen;
    e[WindowReviewNavigation].visible = s.reviewNavigationOpen;
    e[WindowCapital].visible = s.capitalOpen;
    // A simulation window works on the dataset shown: while it is open no other simulation
    // window starts and no other dataset is chosen.
    if (s.journalOpen || s.capitalOpen)
        Enable(e, {SimulationMenu, ButtonSIWAKE, ButtonNABI_1, ButtonNABI_2, DataMenu}, false);
    if (s.reviewNavigationOpen)
        Enable(e, {SimulationMenu, ButtonSIWAKE, ButtonNABI_1, ButtonNABI_2, DataMenu}, false);
    // So is the roster, which lies over the data sheets.
    e[WindowRoster].visible = s.rosterOpen;
    // The tax navigation starts from the dataset the sheets show.
    Enable(e, {ButtonADD2, WindowTaxNavigation}, s.sheetsOpen);
    e[WindowTaxNavigation].visible = s.sheetsOpen;
}

// The data-operations menu after a click in the explorer: everything off, then what the node
// allows.
void DataMenuRules(const FrameState& s, FrameEnabling& e) {
    Enable(e,
           {DataSelect, SimulationAdd, SimulationDelete, SimulationRename, CarryForwardMenu, CarryFromReal,
            CarryFromSimulation, PeriodDelete, JvRegister},
           false);
    const bool real = s.choice == ExplorerChoice::RealData;
    const bool simulation = s.choice == ExplorerChoice::Simulation;
    if (!real && !simulation)
        return;
    Enable(e, {DataSelect, SimulationAdd, JvRegister}, true);
    e[JvRegister].checked = s.choiceInJvList;
    e[CarryForwardMenu].enabled = s.choiceInLastPeriod;
    e[CarryFromReal].enabled = s.choiceInLastPeriod && real;
    e[CarryFromSimulation].enabled = s.choiceInLastPeriod && simulation;
    e[PeriodDelete].enabled = real && s.choiceInLastPeriod && s.choiceFilePeriods >= 2;
    e[SimulationRename].enabled = simulation;
    // A simulation others were copied from is their parent: deleting it would orphan them.
    e[SimulationDelete].enabled = simulation && !s.choiceHasChildren;
}

}  // namespace

FrameEnabling FrameRules(const FrameState& state) {
    FrameEnabling e;
    FileMenuRules(state, e);
    SheetRules(state, e);
    DataMenuRules(state, e);
    return e;
}

namespace {

// The reports of the プレビュー and 印刷 items, in menu order.
constexpr std::array<int, 6> kMenuReports = {9, 12, 7, 13, 17, 8};

std::optional<int> ReportAt(FrameItem item, FrameItem first) {
    const int i = static_cast<int>(item) - static_cast<int>(first);
    if (i < 0 || i >= static_cast<int>(kMenuReports.size()))
        return std::nullopt;
    return kMenuReports[static_cast<std::size_t>(i)];
}

}  // namespace

std::optional<int> PreviewCodeOf(FrameItem item) {
    return ReportAt(item, PreviewAnalytic);
}

std::optional<int> PrintCodeOf(FrameItem item) {
    return ReportAt(item, PrintAnalytic);
}

bool IsBuilt(FrameItem item) {
    // A report's items are there once the report is built.
    if (item == PrintAll)
        return std::any_of(reports::kPrintAllCodes.begin(), reports::kPrintAllCodes.end(),
                           [](int code) { return reports::FindReport(code)->built; });
    if (const auto code = PreviewCodeOf(item) ? PreviewCodeOf(item) : PrintCodeOf(item))
        return reports::FindReport(*code)->built;
    switch (item) {
        case PrinterSetup:
        case PreviewMenu:
        case PrintMenu:
        case PrintScreen:
        case ButtonPRV:
        case ButtonAPRN:
        case GraphMenu:
        case Graph4:
        case Graph12:
        case Graph12Contribution:
        case ToolMitigation:
        case ImportMenu:
        case ImportWorks:
        case ImportStaff:
        case ImportIncome:
        case ImportBalance:
        case ExportMenu:
        case ExportWorks:
        case ExportStaff:
        case ExportIncome:
        case ExportBalance:
        case ButtonIMPO:
        case ButtonEXPO:
        case FileMenu:
        case FileNew:
        case FileLoad:
        case FileBackup:
        case FileDelete:
        case FileClose:
        case FileSave:
        case Exit:
        case DataMenu:
        case DataSelect:
        case SimulationAdd:
        case SimulationDelete:
        case SimulationRename:
        case CarryForwardMenu:
        case CarryFromReal:
        case CarryFromSimulation:
        case PeriodDelete:
        case SimulationMenu:
        case Journal:
        case ButtonSIWAKE:
        case WindowJournal:
        case ReviewNavigation:
        case SimulationComparison:
        case ButtonHIKAKU:
        case Overview:
        case ButtonNABI_2:
        case WindowReviewNavigation:
        case CapitalNavigation:
        case ButtonNABI_1:
        case WindowCapital:
        case WindowMenu:
        case WindowExplorer:
        case WindowTab0:
        case WindowTab1:
        case WindowTab2:
        case WindowTab3:
        case WindowTab4:
        case WindowTab5:
        case WindowTab7:
        case WindowTab9:
        case WindowRoster:
        case WindowTaxNavigation:
        case ToolsMenu:
        case HelpMenu:
        case Guide:
        case References:
        case Version:
        case ButtonNWF:
        case ButtonFDS:
        case ButtonPEND:
        case ButtonADDS:
        case ButtonADD2:
        case WindowTab6:
        case WindowTab8:
        case BreakEven:
        case Options:
        case ButtonPPROP:
        case JvRegister:
        case JointVenture:
        case ButtonJV1:
            return true;
        default:
            return false;
    }
}

FrameEnabling FrameAvailability(const FrameState& state) {
    FrameEnabling e = FrameRules(state);
    for (int i = 0; i < static_cast<int>(FrameItem::Count); ++i) {
        const auto item = static_cast<FrameItem>(i);
        if (!IsBuilt(item))
            e[item].enabled = false;
    }
    return e;
}

}  // namespace dorvo::app
