/*
 * Checks the main frame on its own, with no data loaded: the splitter order, the Window menu's
 * shortcuts, the toolbar's action names, how ApplyState turns a FrameState into enabled, checked
 * and visible actions, the status panels' timing and progress blocks, and the round trip of the
 * placement in twips. Each slot builds its own MainWindow, so no state passes from one test to the
 * next. Only the placement test shows the window, because it needs real geometry to measure.
 */
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StatusPanels.h"

using dorvo::app::FrameItem;
using dorvo::app::MainWindow;

// Q_OBJECT and the moc include at the file's end let QTEST_MAIN run each private slot as a test
// case.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void theExplorerSitsLeftOfTheDocumentsInASplitter() {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Dorvo"));
        QCOMPARE(w.Splitter()->widget(0), static_cast<QWidget*>(w.Explorer()));
        QCOMPARE(w.Splitter()->widget(1), static_cast<QWidget*>(w.Documents()));
    }

    void theWindowMenuSwitchesTabsWithShiftFunctionKeys() {
        MainWindow w;
        const auto* menus = w.Menus();
        QCOMPARE(menus->Action(FrameItem::WindowExplorer)->shortcut(), QKeySequence(Qt::Key_F1));
        // Tab items 0 to 8 take Shift+F1 to Shift+F9. Tab item 9 is expected on Shift+F11, so the
        // sequence skips F10.
        QCOMPARE(menus->Action(dorvo::app::WindowTabItem(0))->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F1));
        QCOMPARE(menus->Action(dorvo::app::WindowTabItem(8))->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F9));
        QCOMPARE(menus->Action(dorvo::app::WindowTabItem(9))->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F11));
        QCOMPARE(menus->Action(dorvo::app::WindowTabItem(7))->text(), QStringLiteral("経審結果"));
    }

    void theToolbarButtonsCarryTheirKeys() {
        MainWindow w;
        QStringList keys;
        for (QAction* a : w.Menus()->ToolBar()->actions())
            keys << a->objectName();
        // The list is compared in the toolbar's order, so adding, removing or moving a toolbar
        // action fails this check.
        QCOMPARE(keys, (QStringList{"NWF", "FDS", "PRV", "APRN", "IMPO", "EXPO", "SIWAKE", "NABI_1", "NABI_2",
                                    "HIKAKU", "JV1", "PPROP", "ADDS", "ADD2", "DANA", "JV2", "PEND"}));
        // The PRV button carries the Preview menu as its own menu.
        QCOMPARE(w.Menus()->Action(FrameItem::ButtonPRV)->menu(), w.Menus()->Menu(FrameItem::PreviewMenu));
    }

    void theStateIsAppliedToTheActionsWithLaterCommandsOff() {
        MainWindow w;
        dorvo::app::FrameState s;
        s.dataFiles = true;
        s.sheetsOpen = true;
        s.showsSimulation = true;
        s.sheetTab = 5;
        // With dataFiles, sheetsOpen and showsSimulation set and sheetTab 5, the commands below
        // are expected to be enabled and tab item 5 checked.
        w.ApplyState(s);
        const auto* m = w.Menus();
        QVERIFY(m->Action(FrameItem::FileSave)->isEnabled());
        QVERIFY(m->Action(FrameItem::ButtonFDS)->isEnabled());
        QVERIFY(m->Action(dorvo::app::WindowTabItem(5))->isChecked());
        QVERIFY(m->Action(FrameItem::SimulationMenu)->isEnabled());
        QVERIFY(m->Action(FrameItem::Journal)->isEnabled());
        QVERIFY(m->Action(FrameItem::CapitalNavigation)->isEnabled());
        QVERIFY(m->Action(FrameItem::FileNew)->isEnabled());
        QVERIFY(m->Action(FrameItem::ImportWorks)->isEnabled());
        QVERIFY(m->Action(FrameItem::ExportIncome)->isEnabled());
        // WindowJournal stays hidden until journalOpen is set.
        QVERIFY(!m->Action(FrameItem::WindowJournal)->isVisible());
        QVERIFY(w.Explorer()->Tree()->isEnabled());
        // While the journal window is open the explorer chooses no other dataset.
        s.journalOpen = true;
        w.ApplyState(s);
        QVERIFY(!w.Explorer()->Tree()->isEnabled());
        QVERIFY(m->Action(FrameItem::WindowJournal)->isVisible());
        QVERIFY(!m->Action(FrameItem::DataMenu)->isEnabled());
        s.journalOpen = false;
        s.sheetsOpen = false;
        // Dropping sheetsOpen turns save off and hides the tab items as well, not just their
        // checks.
        w.ApplyState(s);
        QVERIFY(!m->Action(FrameItem::FileSave)->isEnabled());
        QVERIFY(!m->Action(dorvo::app::WindowTabItem(5))->isVisible());
    }

    void aNoticeClearsAfterThreeSecondsAndProgressIsDrawnInBlocks() {
        MainWindow w;
        w.Status()->ShowMessage(QStringLiteral("完了"));
        QCOMPARE(w.Status()->Text(1), QStringLiteral("完了"));
        // At 2500 ms the notice is still there, and it must be gone within a further 1500 ms. This
        // brackets the three-second clear.
        QTest::qWait(2500);
        QCOMPARE(w.Status()->Text(1), QStringLiteral("完了"));
        QTRY_COMPARE_WITH_TIMEOUT(w.Status()->Text(1), QString(), 1500);
        // One step of two, half the run, is drawn as ten ■ blocks.
        w.Status()->ShowProgress(1, 2);
        QCOMPARE(w.Status()->Text(1), QString(10, QChar(u'■')));
        w.Status()->SetDataset(QStringLiteral("山河建設"), QStringLiteral(" [第48期]"),
                               QStringLiteral("実データ"));
        QCOMPARE(w.Status()->Text(3), QStringLiteral(" [第48期]"));
    }

    void placementComesBackInTwipsAndTheExplorerKeepsItsMinimum() {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // tpp converts pixels to twips. Every field of the placement below is built from a pixel
        // size times tpp.
        const double tpp = w.TwipsPerPixel();
        dorvo::MainFramePlacement p;
        p.left = static_cast<std::int32_t>(30 * tpp);
        p.top = static_cast<std::int16_t>(20 * tpp);
        p.width = static_cast<float>(1100 * tpp);
        p.height = static_cast<float>(700 * tpp);
        p.explorerWidth = static_cast<std::int16_t>(300 * tpp);
        w.RestorePlacement(p);
        // The short wait lets the restored geometry and the splitter sizes settle before they are
        // read back.
        QTest::qWait(50);
        const auto back = w.Placement();
        // Only the sizes are compared; left and top are not checked.
        QCOMPARE(back.width, p.width);
        QCOMPARE(back.height, p.height);
        QCOMPARE(back.explorerWidth, p.explorerWidth);
        // A pane dragged narrower than 2000 twips stays at 2000.
        p.explorerWidth = static_cast<std::int16_t>(1000);
        w.RestorePlacement(p);
        QTest::qWait(50);
        // One pixel's worth of twips is allowed below each minimum, to absorb the rounding between
        // pixels and twips.
        QVERIFY(w.Explorer()->width() * tpp >= MainWindow::kMinExplorerTwips - tpp);
        QVERIFY(w.minimumWidth() * tpp >= MainWindow::kMinFrameTwips - tpp);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
