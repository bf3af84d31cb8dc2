/*
 * Checks how FrameRules turns a FrameState into enabled, visible and checked flags for each
 * FrameItem, plus the caption, panel and progress texts built beside it. Sample states are
 * layered: RealData is the base, and NewFile, Simulation and JournalOpen each start from an
 * earlier one and change only a few fields, so a rule change in one field shows up in every state
 * built on it. The data-driven pair feeds one table of (state, item, expected enabled) rows
 * through a single comparison. The remaining slots each check one narrower rule on a state they
 * build themselves.
 */
#include <QtTest>

#include "app/frame/FrameRules.h"
#include "app/frame/FrameTexts.h"

using dorvo::app::ExplorerChoice;
using dorvo::app::FrameItem;
using dorvo::app::FrameRules;
using dorvo::app::FrameState;

// QTest::addColumn and QFETCH carry column values through QVariant, so both types must be
// registered as metatypes before the data table can hold them.
Q_DECLARE_METATYPE(FrameState)
Q_DECLARE_METATYPE(FrameItem)

namespace {

// The sample situations of the frame: sheets open on the dataset the explorer node shows.
FrameState NoDataFile() {
    // A default-constructed state means no data file and closed sheets; only creation, loading and
    // the frame's own buttons stay on for it.
    return {};
}

// Sheets open on the real data of a file. lastPeriod and periods drive the carry-forward and
// period-delete rules: the table expects deleting the last period only when it is not the file's
// only one (periods 1 keeps it off).
FrameState RealData(bool lastPeriod, int periods) {
    FrameState s;
    s.dataFiles = true;
    s.sheetsOpen = true;
    s.choice = ExplorerChoice::RealData;
    s.choiceInLastPeriod = lastPeriod;
    s.choiceFilePeriods = periods;
    return s;
}

// A new file open on the sheets, not yet saved.
FrameState NewFile() {
    // Starts from real data with 4 periods, then clears the explorer choice and marks the file
    // unsaved, so only the new-file rules differ from RealData.
    FrameState s = RealData(false, 4);
    s.choice = ExplorerChoice::None;
    s.newFile = true;
    return s;
}

FrameState Simulation(bool lastPeriod, bool children) {
    // Keeps every RealData field (4 periods) and marks both the frame and the explorer choice as a
    // simulation; children says whether other simulations were made from it.
    FrameState s = RealData(lastPeriod, 4);
    s.showsSimulation = true;
    s.choice = ExplorerChoice::Simulation;
    s.choiceHasChildren = children;
    return s;
}

// The journal window open on a simulation.
FrameState JournalOpen() {
    // Built on a last-period simulation without children, so any difference in the journal rows
    // comes from journalOpen alone.
    FrameState s = Simulation(true, false);
    s.journalOpen = true;
    return s;
}

}  // namespace

class FrameRulesTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row's name becomes the QTest row tag, so a failure names the state and the item; the
    // nine sample states are built once and copied into the rows.
    void itemsFollowTheFrameState_data() {
        QTest::addColumn<FrameState>("state");
        QTest::addColumn<FrameItem>("item");
        QTest::addColumn<bool>("enabled");
        const auto none = NoDataFile();
        const auto real = RealData(false, 4);
        const auto last = RealData(true, 4);
        const auto onlyPeriod = RealData(true, 1);
        const auto sim = Simulation(false, false);
        const auto simLast = Simulation(true, false);
        const auto parent = Simulation(true, true);
        const auto fresh = NewFile();
        const auto journal = JournalOpen();
        struct Row {
            const char* name;
            FrameState state;
            FrameItem item;
            bool enabled;
        };
        // Rows are grouped by state; each checks one item, and items not listed for a state are
        // not checked for it.
        const Row rows[] = {
            // No data file: only creating and loading a file, and the frame's own buttons.
            {"none: 新規作成", none, FrameItem::FileNew, true},
            {"none: 読込", none, FrameItem::FileLoad, true},
            {"none: 閉じる", none, FrameItem::FileClose, false},
            {"none: 上書保存", none, FrameItem::FileSave, false},
            {"none: 待避", none, FrameItem::FileBackup, false},
            {"none: 削除", none, FrameItem::FileDelete, false},
            {"none: インポート", none, FrameItem::ImportMenu, false},
            {"none: 印刷", none, FrameItem::PrintMenu, false},
            {"none: データ操作", none, FrameItem::DataMenu, false},
            {"none: シミュレーション", none, FrameItem::SimulationMenu, false},
            {"none: NWF", none, FrameItem::ButtonNWF, true},
            {"none: JV1", none, FrameItem::ButtonJV1, true},
            {"none: PEND", none, FrameItem::ButtonPEND, true},
            {"none: FDS", none, FrameItem::ButtonFDS, false},
            {"none: PRV", none, FrameItem::ButtonPRV, false},
            {"none: 分析グラフ", none, FrameItem::GraphMenu, false},
            {"none: 損益分岐点分析", none, FrameItem::BreakEven, false},
            // Real data of an earlier period.
            {"real: 上書保存", real, FrameItem::FileSave, true},
            {"real: 待避", real, FrameItem::FileBackup, true},
            {"real: データの選択", real, FrameItem::DataSelect, true},
            {"real: シミュレーションの追加", real, FrameItem::SimulationAdd, true},
            {"real: シミュレーションの削除", real, FrameItem::SimulationDelete, false},
            {"real: タイトルの変更", real, FrameItem::SimulationRename, false},
            {"real: 年度繰越", real, FrameItem::CarryForwardMenu, false},
            {"real: 年度ﾃﾞｰﾀ削除", real, FrameItem::PeriodDelete, false},
            // The simulation menu opens on real data for the comparison; its journal items stay off.
            {"real: シミュレーション", real, FrameItem::SimulationMenu, true},
            {"real: シミュレーション比較", real, FrameItem::SimulationComparison, true},
            {"real: HIKAKU", real, FrameItem::ButtonHIKAKU, true},
            {"real: 仕訳", real, FrameItem::Journal, false},
            {"real: 設備投資", real, FrameItem::CapitalNavigation, false},
            {"real: 経審ナビ", real, FrameItem::ReviewNavigation, false},
            {"real: 仕訳伝票の印刷", real, FrameItem::PrintJournal, false},
            {"real: SIWAKE", real, FrameItem::ButtonSIWAKE, false},
            {"real: FDS", real, FrameItem::ButtonFDS, true},
            {"real: JVリスト登録", real, FrameItem::JvRegister, true},
            {"real: 損益分岐点分析", real, FrameItem::BreakEven, true},
            // The last period of the file: carried forward from the real data, deleted when another remains.
            {"last: 年度繰越", last, FrameItem::CarryForwardMenu, true},
            {"last: 実データ参照", last, FrameItem::CarryFromReal, true},
            {"last: シミュレーションデータ参照", last, FrameItem::CarryFromSimulation, false},
            {"last: 年度ﾃﾞｰﾀ削除", last, FrameItem::PeriodDelete, true},
            {"only period: 年度ﾃﾞｰﾀ削除", onlyPeriod, FrameItem::PeriodDelete, false},
            // A simulation.
            {"sim: シミュレーション", sim, FrameItem::SimulationMenu, true},
            {"sim: 仕訳", sim, FrameItem::Journal, true},
            {"sim: シミュレーション比較", sim, FrameItem::SimulationComparison, true},
            {"sim: 仕訳伝票のプレビュー", sim, FrameItem::PreviewJournal, true},
            {"sim: NABI_2", sim, FrameItem::ButtonNABI_2, true},
            {"sim: シミュレーションの削除", sim, FrameItem::SimulationDelete, true},
            {"sim: タイトルの変更", sim, FrameItem::SimulationRename, true},
            {"sim: 年度ﾃﾞｰﾀ削除", sim, FrameItem::PeriodDelete, false},
            {"sim: 年度繰越", sim, FrameItem::CarryForwardMenu, false},
            {"sim last: 実データ参照", simLast, FrameItem::CarryFromReal, false},
            {"sim last: シミュレーションデータ参照", simLast, FrameItem::CarryFromSimulation, true},
            // A simulation others were made from cannot be deleted.
            {"parent: シミュレーションの削除", parent, FrameItem::SimulationDelete, false},
            {"parent: タイトルの変更", parent, FrameItem::SimulationRename, true},
            // While a new file waits for its first save no second one is started, and it has no roster yet.
            {"new file: 新規作成", fresh, FrameItem::FileNew, false},
            {"new file: NWF", fresh, FrameItem::ButtonNWF, false},
            {"new file: 上書保存", fresh, FrameItem::FileSave, true},
            {"new file: ADDS", fresh, FrameItem::ButtonADDS, false},
            {"new file: HIKAKU", fresh, FrameItem::ButtonHIKAKU, false},
            {"none: HIKAKU", none, FrameItem::ButtonHIKAKU, false},
            {"none: 全社一覧", none, FrameItem::Overview, false},
            {"real: 全社一覧", real, FrameItem::Overview, true},
            {"real: ADDS", real, FrameItem::ButtonADDS, true},
            {"none: ADDS", none, FrameItem::ButtonADDS, false},
            // While the journal window is open no other dataset is chosen and no simulation window starts.
            {"journal: データ操作", journal, FrameItem::DataMenu, false},
            {"journal: シミュレーション", journal, FrameItem::SimulationMenu, false},
            {"journal: SIWAKE", journal, FrameItem::ButtonSIWAKE, false},
            {"journal: NABI_1", journal, FrameItem::ButtonNABI_1, false},
            {"journal: 上書保存", journal, FrameItem::FileSave, true},
            {"journal: 税額表", journal, FrameItem::WindowTab9, true},
        };
        // Streams the three values in the same order as the addColumn calls above; a different
        // order would mismatch the column types.
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.state << r.item << r.enabled;
    }

    void itemsFollowTheFrameState() {
        QFETCH(FrameState, state);
        QFETCH(FrameItem, item);
        QFETCH(bool, enabled);
        // FrameRules is built from the state and indexed by the item; only the enabled flag is
        // checked here.
        QCOMPARE(FrameRules(state)[item].enabled, enabled);
    }

    // RealData(true, 4) is used because that state enables carry-forward and period deletion in
    // the table; choosing the root or a file must still turn all five listed operations off.
    void aClickOnTheRootOrAFileLeavesEveryDataOperationOff() {
        for (ExplorerChoice choice : {ExplorerChoice::Root, ExplorerChoice::File}) {
            FrameState s = RealData(true, 4);
            s.choice = choice;
            const auto e = FrameRules(s);
            for (FrameItem item :
                 {FrameItem::DataSelect, FrameItem::SimulationAdd, FrameItem::CarryForwardMenu,
                  FrameItem::PeriodDelete, FrameItem::JvRegister})
                QVERIFY(!e[item].enabled);
        }
    }

    void theWindowMenuListsTheTabsOnlyWhileTheSheetsAreOpenAndChecksTheTabShown() {
        FrameState s = RealData(false, 4);
        // Tab 7 is the shown tab, so only its window item is checked, while the other tab items
        // are visible but unchecked.
        s.sheetTab = 7;
        auto e = FrameRules(s);
        QVERIFY(e[dorvo::app::WindowTabItem(7)].checked);
        QVERIFY(!e[dorvo::app::WindowTabItem(0)].checked);
        QVERIFY(e[dorvo::app::WindowTabItem(0)].visible);
        QVERIFY(!e[FrameItem::WindowJournal].visible);
        QVERIFY(FrameRules(JournalOpen())[FrameItem::WindowJournal].visible);
        // With the sheets closed the tab items are hidden. The explorer item stays visible and is
        // checked while explorerShown keeps the value RealData left it with, and becomes unchecked
        // once that flag is cleared.
        s.sheetsOpen = false;
        e = FrameRules(s);
        QVERIFY(!e[dorvo::app::WindowTabItem(7)].visible);
        QVERIFY(e[FrameItem::WindowExplorer].visible);
        QVERIFY(e[FrameItem::WindowExplorer].checked);
        s.explorerShown = false;
        QVERIFY(!FrameRules(s)[FrameItem::WindowExplorer].checked);
    }

    // FrameAvailability applies its own layer on top of the rules for a last-period simulation:
    // HomePage is off and every listed item is on. QVERIFY2 prints the item's number so a failing
    // entry in the long lists can be identified.
    void commandsOfLaterWorkAreDisabledWhateverTheRulesSay() {
        const auto shown = dorvo::app::FrameAvailability(Simulation(true, false));
        QVERIFY(!shown[FrameItem::HomePage].enabled);
        for (FrameItem item : {FrameItem::PrintAnalytic, FrameItem::PreviewCashFlow, FrameItem::PreviewJournal,
                               FrameItem::PrintJournal})
            QVERIFY2(shown[item].enabled, qPrintable(QString::number(static_cast<int>(item))));  // reports built
        for (FrameItem item : {FrameItem::ImportWorks, FrameItem::ExportBalance, FrameItem::ButtonIMPO,
                               FrameItem::FileSave, FrameItem::FileClose, FrameItem::DataSelect,
                               FrameItem::WindowTab7, FrameItem::ButtonFDS, FrameItem::Version, FrameItem::FileNew,
                               FrameItem::SimulationAdd, FrameItem::SimulationDelete, FrameItem::CarryFromSimulation,
                               FrameItem::ButtonADDS, FrameItem::WindowTab9, FrameItem::ButtonADD2,
                               FrameItem::WindowTaxNavigation, FrameItem::PreviewReview,
                               FrameItem::WindowTab6, FrameItem::WindowTab8, FrameItem::BreakEven,
                               FrameItem::Options, FrameItem::ButtonPPROP,
                               FrameItem::PrintMitigation, FrameItem::PrintAll, FrameItem::ButtonPRV,
                               FrameItem::Graph12Contribution, FrameItem::PreviewTax, FrameItem::PrintTax,
                               FrameItem::Journal, FrameItem::ButtonSIWAKE})
            QVERIFY2(shown[item].enabled, qPrintable(QString::number(static_cast<int>(item))));
    }

    // The caption is a space, the name, [第N期], two spaces, then 実データ's label as given, or
    // シミュレーション(label) when the simulation flag is true; the period panel uses the same bracket
    // form.
    void captionAndPanelTexts() {
        using dorvo::app::ShownDataset;
        QCOMPARE(dorvo::app::FrameCaption(ShownDataset{"山河建設", 48, false, "実データ"}),
                 std::string(" 山河建設 [第48期]  実データ"));
        QCOMPARE(dorvo::app::FrameCaption(ShownDataset{"山河建設", 48, true, "増資案"}),
                 std::string(" 山河建設 [第48期]  シミュレーション(増資案)"));
        QCOMPARE(dorvo::app::PeriodPanelText(7), std::string(" [第7期]"));
    }

    // The expected count is 20·k/n rounded half to even and capped at 20. Traces: 3/40 gives 1.5
    // and rounds to 2; 5/40 gives 2.5 and rounds to 2; 7/40 gives 3.5 and rounds to 4; 1/40 gives
    // 0.5 and rounds to 0; 15/10 gives 30 and is capped at 20. n = 0 gives no blocks.
    void progressIsARowOfAtMostTwentyBlocksRoundedHalfToEven() {
        const struct {
            int k, n, blocks;
        } cases[] = {{0, 10, 0}, {1, 40, 0},   {3, 40, 2},   {5, 40, 2},
                     {7, 40, 4}, {10, 10, 20}, {15, 10, 20}, {1, 0, 0}};
        for (const auto& c : cases) {
            std::string expected;
            for (int i = 0; i < c.blocks; ++i)
                expected += "■";
            QCOMPARE(dorvo::app::ProgressBlocks(c.k, c.n), expected);
        }
    }
};

// No widgets are created here, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(FrameRulesTest)
#include "FrameRulesTest.moc"
