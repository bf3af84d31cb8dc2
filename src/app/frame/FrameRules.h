#pragma once
// Which menu items and toolbar buttons of the main frame are enabled, shown and checked: one
// function of the frame's state (data files present, data sheets open and what they show, the
// node last clicked in the data explorer). Qt-free, so the rules are tested as a table.
#include <array>
#include <cstddef>
#include <optional>

namespace dorvo::app {

enum class FrameItem {
    // ファイル(&F)
    FileMenu,
    FileNew,
    FileClose,
    FileSave,
    FileLoad,
    FileBackup,
    FileDelete,
    Overview,
    ImportMenu,
    ImportWorks,
    ImportStaff,
    ImportIncome,
    ImportBalance,
    ExportMenu,
    ExportWorks,
    ExportStaff,
    ExportIncome,
    ExportBalance,
    PrinterSetup,
    PreviewMenu,
    PreviewAnalytic,
    PreviewCashFlow,
    PreviewTax,
    PreviewReview,
    PreviewMitigation,
    PreviewJournal,
    PrintMenu,
    PrintAll,
    PrintAnalytic,
    PrintCashFlow,
    PrintTax,
    PrintReview,
    PrintMitigation,
    PrintJournal,
    PrintScreen,
    Exit,
    // データ操作(&D)
    DataMenu,
    DataSelect,
    SimulationAdd,
    SimulationDelete,
    SimulationRename,
    CarryForwardMenu,
    CarryFromReal,
    CarryFromSimulation,
    PeriodDelete,
    JvRegister,
    // シミュレーション(&S)
    SimulationMenu,
    Journal,
    CapitalNavigation,
    ReviewNavigation,
    SimulationComparison,
    // ウインドウ(&W): the explorer, the ten sheet tabs, the three simulation windows
    WindowMenu,
    WindowExplorer,
    WindowTab0,
    WindowTab1,
    WindowTab2,
    WindowTab3,
    WindowTab4,
    WindowTab5,
    WindowTab6,
    WindowTab7,
    WindowTab8,
    WindowTab9,
    WindowJournal,
    WindowCapital,
    WindowReviewNavigation,
    WindowRoster,
    WindowTaxNavigation,
    // ツール(O)
    ToolsMenu,
    GraphMenu,
    Graph4,
    Graph12,
    Graph12Contribution,
    ToolMitigation,
    DiagnosisMenu,
    DiagnosisBalance,
    DiagnosisIncome,
    BreakEven,
    JointVenture,
    Options,
    // ヘルプ(&H)
    HelpMenu,
    Guide,
    References,
    HomePage,
    Support,
    Version,
    // Toolbar buttons, by their keys
    ButtonNWF,
    ButtonFDS,
    ButtonPRV,
    ButtonAPRN,
    ButtonIMPO,
    ButtonEXPO,
    ButtonSIWAKE,
    ButtonNABI_1,
    ButtonNABI_2,
    ButtonHIKAKU,
    ButtonJV1,
    ButtonPPROP,
    ButtonPEND,
    ButtonADDS,
    ButtonADD2,
    ButtonDANA,
    ButtonJV2,
    Count
};

inline constexpr int kSheetTabCount = 10;

// The Window item of sheet tab `tab` (0 企業情報 … 9 税額表).
constexpr FrameItem WindowTabItem(int tab) {
    return static_cast<FrameItem>(static_cast<int>(FrameItem::WindowTab0) + tab);
}

// What the last click in the data explorer chose.
enum class ExplorerChoice { None, Root, File, RealData, Simulation };

struct FrameState {
    bool dataFiles = false;        // at least one data file is listed
    bool sheetsOpen = false;       // the data-entry window exists
    bool showsSimulation = false;  // the data-entry window shows a simulation
    bool newFile = false;          // a new file is open and not yet saved
    bool explorerShown = true;
    bool rosterOpen = false;  // the technical-staff roster window is open
    bool journalOpen = false;  // the journal window of a simulation is open
    bool reviewNavigationOpen = false;  // the review navigation is open
    bool capitalOpen = false;  // the capital-investment navigation is open
    int sheetTab = 0;         // the tab the data-entry window shows
    ExplorerChoice choice = ExplorerChoice::None;
    bool choiceInLastPeriod = false;  // the chosen node belongs to the file's last period
    int choiceFilePeriods = 0;        // periods of the chosen node's file
    bool choiceHasChildren = false;   // a chosen simulation was copied into others
    bool choiceInJvList = false;      // the chosen dataset is a member of the joint-venture list
};

struct ItemState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool operator==(const ItemState&) const = default;
};

class FrameEnabling {
  public:
    ItemState& operator[](FrameItem item) { return items_[static_cast<std::size_t>(item)]; }
    const ItemState& operator[](FrameItem item) const { return items_[static_cast<std::size_t>(item)]; }

  private:
    std::array<ItemState, static_cast<std::size_t>(FrameItem::Count)> items_{};
};

// The states the frame's rules give for `state`.
FrameEnabling FrameRules(const FrameState& state);

// Whether this version of the program carries the item's command out. An item whose command
// comes later is shown disabled whatever the rules say.
bool IsBuilt(FrameItem item);

// The report code a プレビュー or 印刷 item shows or prints (9, 12, 7, 13, 17, 8 in menu order).
std::optional<int> PreviewCodeOf(FrameItem item);
std::optional<int> PrintCodeOf(FrameItem item);

// The rules with the commands not yet built disabled: what the user sees.
FrameEnabling FrameAvailability(const FrameState& state);

}  // namespace dorvo::app
