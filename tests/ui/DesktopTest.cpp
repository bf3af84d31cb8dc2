// The desktop program driven as the user drives it, on a home holding the sample company.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JointVentureCommand.h"
#include "app/commands/TaxNavigationCommand.h"
#include "app/frame/StatusPanels.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "dataset/Home.h"
#include "dataset/NewFileSave.h"
#include "operations/SimulationOps.h"
#include "support/SampleCompany.h"
#include "ui/sheets/BalanceSheetPage.h"
#include "ui/sheets/CompanyInfoPage.h"
#include "ui/sheets/CompletedWorksSheet.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/grid/StatementGrid.h"
#include "ui/windows/TaxNavigationWindow.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using W = dorvo::ui::DataEntryWindow;
namespace fs = std::filesystem;

namespace {

constexpr int kDoboku = 0;  // 土木一式, the first scored work type of the sample

// Types `text` into a cell of a grid and presses Enter, as the user does.
void TypeIntoCell(dorvo::ui::SheetView* view, int row, int column, const QString& text) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    // The first character, sent to the view, opens the cell editor and starts its text. The rest
    // goes to the editor, which now has focus. For "900000", '9' opens the editor and "00000"
    // follows. Only the first character goes through toLatin1.
    QTest::keyClick(view, text.at(0).toLatin1());
    QWidget* editor = QApplication::focusWidget();
    // A failure returns from this helper only. The test slot is still marked failed.
    QVERIFY(editor && editor != view);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor's text is committed once the key has been handled
}

double Cell(const dorvo::ui::SheetModel* m, int row, int column) {
    return m->Number(row, column);
}

// Opens 借入金圧縮案, the first simulation of 48期.
void OpenSimulation(DesktopHarness& h) {
    // The simulations are children of the 48期 node. They get a clickable rectangle only once the
    // node is expanded.
    QTreeWidgetItem* period = h.Node(QStringLiteral("48期 実データ"));
    QVERIFY(period);
    period->setExpanded(true);
    QTreeWidgetItem* sim = h.Node(QStringLiteral("借入金圧縮案"));
    QVERIFY(sim);
    h.DoubleClick(sim);
    // The caption proves that the double click opened the simulation, not only selected it.
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(借入金圧縮案)"));
}

}  // namespace

// Each slot runs between init and cleanup, so every test gets a fresh temporary home with the
// sample company and a newly started program.
class DesktopTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        harness_ = std::make_unique<DesktopHarness>();
        QVERIFY(harness_->Start());
        // Key clicks sent to the frame, such as Shift+F6 or Ctrl+S, need the frame to be the
        // active window.
        harness_->Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&harness_->Frame()));
    }
    // Destroying the harness stops the program through its destructor.
    void cleanup() { harness_.reset(); }

    void startsOnTheFirstPeriodWithTheExplorerFilledAndTheSheetsOpen() {
        auto& h = *harness_;
        // At start the program opens the oldest period of the sample, 45期, on the company tab.
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第45期]  実データ"));
        QVERIFY(h.Sheets());
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Company));
        QCOMPARE(h.Frame().Status()->Text(2), QStringLiteral("山河建設"));
        QCOMPARE(h.Frame().Status()->Text(3), QStringLiteral(" [第45期]"));
        QCOMPARE(h.Frame().Status()->Text(4), QStringLiteral("実データ"));
        QVERIFY(h.Node(QStringLiteral("Dorvoデータベース")));
        QVERIFY(h.Node(QStringLiteral("47期 実データ")));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::FileSave)->isEnabled());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::Journal)->isEnabled());  // real data
    }

    // Done-when walk: a simulation opened by double click, a completed amount typed, the result
    // following it and the completed-works option, the balance sheet off by one, saved, and the
    // program started again.
    void theCompletedWorksSheetOpensOnTheBasePeriodInASmallFrame() {
        auto& h = *harness_;
        // The small frame makes the scroll area narrower than the sheet. The test then checks what
        // stays visible without any scrolling.
        h.Frame().resize(900, 600);
        h.DoubleClick(h.Node(QStringLiteral("48期 実データ")));
        h.Controller().ShowTab(W::Works);
        QApplication::processEvents();
        dorvo::ui::SheetView* view = h.Sheets()->WorksView();
        // Row 1 in the last column is a cell of the base period. It is the cell that must be
        // visible.
        const QModelIndex base = view->model()->index(1, view->model()->columnCount() - 1);
        QWidget* page = view->parentWidget();
        // The page's parent is the scroll area's viewport, and the viewport's parent is the scroll
        // area itself.
        auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
        QVERIFY(area);
        // The work types stay in view at the left and the base period is shown beside them.
        QCOMPARE(area->horizontalScrollBar()->value(), 0);
        const QRect cell = view->visualRect(base);
        // The cell's top-left corner is mapped from the view's viewport into the scroll area's
        // viewport, so the containment check is made against what is actually on screen.
        const QRect inArea(view->viewport()->mapTo(area->viewport(), cell.topLeft()), cell.size());
        QVERIFY(area->viewport()->rect().contains(inArea));
        // The widths of the columns before kFirstAmountColumn are added up. The base cell must
        // start at or right of that sum, so it does not sit under the work-type columns.
        int frozen = 0;
        for (int c = 0; c < dorvo::ui::CompletedWorksSheet::kFirstAmountColumn; ++c)
            frozen += view->columnWidth(c);
        QVERIFY(cell.left() >= frozen);
    }

    void lookingAtTheSamplesBalanceSheetsChangesNothing() {
        auto& h = *harness_;
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        for (const char* node :
             {"45期 実データ", "46期 実データ", "47期 実データ", "48期 実データ", "借入金圧縮案", "増資案"}) {
            // Each node in turn is opened and shown on the balance tab. A node's name is the
            // failure message if viewing it alone marks the sheets changed.
            h.DoubleClick(h.Node(QString::fromUtf8(node)));
            h.Controller().ShowTab(W::Balance);
            QTest::qWait(700);  // the balance watch has run
            QVERIFY2(!h.Sheets()->HasChanges(), node);
        }
    }

    void typedValuesDriveTheResultAndSurviveASaveAndARestart() {
        auto& h = *harness_;
        OpenSimulation(h);
        QVERIFY(h.Frame().Menus()->Action(FrameItem::SimulationMenu)->isEnabled());
        W* sheets = h.Sheets();
        auto* result = sheets->ReviewPage();
        h.Controller().ShowTab(W::Review);
        // Row 1 of the work-type grid is the first scored work type. This test reads columns 2 and
        // 1 of it as x1 and P.
        QCOMPARE(result->WorkTypeGrid()->Value(1, 0).toString(), QStringLiteral("土木一式"));
        const double x1Before = Cell(result->WorkTypeGrid(), 1, 2);
        const double pBefore = Cell(result->WorkTypeGrid(), 1, 1);

        h.Controller().ShowTab(W::Works);
        auto* works = sheets->WorksView();
        const int base = works->model()->columnCount() - 1;  // the base period is the last column
        // Typing a large completed amount for 土木一式 should raise both x1 and P on the result tab,
        // as checked below.
        TypeIntoCell(works, dorvo::ui::CompletedWorksSheet::RowOf(kDoboku), base, QStringLiteral("900000"));
        QCOMPARE(Cell(works->Sheet(), dorvo::ui::CompletedWorksSheet::RowOf(kDoboku), base), 900000.0);
        QVERIFY(sheets->HasChanges());

        h.Controller().ShowTab(W::Review);
        const double x1Typed = Cell(result->WorkTypeGrid(), 1, 2);
        // The failure message shows x1 as "before -> after".
        QVERIFY2(x1Typed > x1Before, qPrintable(QStringLiteral("%1 -> %2").arg(x1Before).arg(x1Typed)));
        QVERIFY(Cell(result->WorkTypeGrid(), 1, 1) > pBefore);

        // The radio button named worksAverage1 switches the completed-works option. Both the
        // recomputed x1 and the stored option KanAvrg, now 1, follow it.
        auto* threeYears = result->findChild<QRadioButton*>(QStringLiteral("worksAverage1"));
        QTest::mouseClick(threeYears, Qt::LeftButton);
        QVERIFY(threeYears->isChecked());
        const double x1ThreeYears = Cell(result->WorkTypeGrid(), 1, 2);
        QVERIFY(x1ThreeYears != x1Typed);
        QCOMPARE(sheets->Result().options.KanAvrg, std::int16_t{1});

        h.Controller().ShowTab(W::Balance);
        auto* assets = sheets->BalancePage()->AssetsView();
        const int baseColumn = dorvo::ui::ColumnOfSlot(2, 1);
        const double cash = Cell(assets->Sheet(), 1, baseColumn);
        // The first asset row at the base column goes up by exactly 1, so the sheet is off by 1.
        // The 'f', 0 format writes the number without decimals, as a user would type it.
        TypeIntoCell(assets, 1, baseColumn, QString::number(cash + 1, 'f', 0));
        // The status text is polled for up to 2000 ms because the balance check does not run at
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(h.Frame().Status()->Text(1), QStringLiteral("貸借差異　= 1"), 2000);
        QCOMPARE(assets->Sheet()->DisplayText(0, baseColumn), QStringLiteral("(貸借不一致)"));
        QVERIFY(sheets->BalancePage()->Indicator(1)->text().endsWith(QStringLiteral("(貸借不一致)")));
        // Only the base column's header turns into the imbalance mark. The other slot's header
        // still reads 前期.
        QCOMPARE(assets->Sheet()->DisplayText(0, dorvo::ui::ColumnOfSlot(2, 2)), QStringLiteral("前期"));

        // The save goes ahead despite the imbalance. It only reports the imbalance through Show,
        // and afterwards nothing is left unsaved.
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        QVERIFY(!sheets->HasChanges());
        QCOMPARE(h.prompter.shown.back().text,
                 std::string("基準決算期の貸借が一致していません、無視します。"));
        QCOMPARE(h.Frame().Status()->Text(1), QStringLiteral("ﾃﾞｰﾀ保存終了。"));

        QVERIFY(h.Restart());
        QVERIFY(h.questions.empty());  // nothing was left unsaved
        // The simulation the program was closed on is open again; opening it anew changes nothing.
        QCOMPARE(h.Frame().windowTitle(),
                 QStringLiteral(" 山河建設 [第48期]  シミュレーション(借入金圧縮案)"));
        // Opening the same simulation again must not reload it into something different. The
        // values checked next come from the save.
        OpenSimulation(h);
        sheets = h.Sheets();
        QCOMPARE(Cell(sheets->WorksView()->Sheet(), dorvo::ui::CompletedWorksSheet::RowOf(kDoboku), base),
                 900000.0);
        QCOMPARE(Cell(sheets->BalancePage()->AssetsView()->Sheet(), 1, baseColumn), cash + 1);
        h.Controller().ShowTab(W::Review);
        // Both the completed-works option and the x1 computed from it survive the restart.
        QVERIFY(sheets->ReviewPage()->findChild<QRadioButton*>(QStringLiteral("worksAverage1"))->isChecked());
        QCOMPARE(Cell(sheets->ReviewPage()->WorkTypeGrid(), 1, 2), x1ThreeYears);
    }

    void closingWithUnsavedChangesAsksOnceAndCancelKeepsEverything() {
        auto& h = *harness_;
        h.Controller().ShowTab(W::Works);
        auto* works = h.Sheets()->WorksView();
        const int base = works->model()->columnCount() - 1;
        const int row = dorvo::ui::CompletedWorksSheet::RowOf(kDoboku);
        const double stored = Cell(works->Sheet(), row, base);
        TypeIntoCell(works, row, base, QStringLiteral("123"));

        // Cancel answers the single question asked by ファイル→閉じる. The sheets stay open with the
        // typed 123.
        h.answers = {QMessageBox::Cancel};
        h.Frame().Menus()->Action(FrameItem::FileClose)->trigger();
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.questions[0].text, std::string("データが変更されています、保存しますか？"));
        QVERIFY(h.Sheets());
        QCOMPARE(Cell(works->Sheet(), row, base), 123.0);
        QVERIFY(h.Sheets()->HasChanges());

        // Ending the program asks the same question once; Cancel keeps the program running.
        h.answers = {QMessageBox::Cancel};
        // close() returns false when the frame ignores its close event, which is what Cancel does
        // here.
        QVERIFY(!h.Frame().close());
        QCOMPARE(h.questions.size(), std::size_t{2});
        QVERIFY(h.Frame().isVisible());

        // No discards: the file keeps what it had.
        h.answers = {QMessageBox::No};
        // No discards the edit and closes the sheets. QTRY waits in case the closing finishes
        // after the trigger returns.
        h.Frame().Menus()->Action(FrameItem::FileClose)->trigger();
        QTRY_VERIFY(!h.Sheets());
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral("DORVO"));
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::FileSave)->isEnabled());
        QVERIFY(h.Restart());
        // The restart opens the stored dataset again, and it still holds the value from before the
        // discarded 123.
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), stored);
        // The three questions are the two Cancels and the No. Restarting with no sheets open asked
        // nothing.
        QCOMPARE(h.questions.size(), std::size_t{3});
    }

    void yesSavesBeforeTheProgramEnds() {
        auto& h = *harness_;
        h.Controller().ShowTab(W::Works);
        auto* works = h.Sheets()->WorksView();
        const int base = works->model()->columnCount() - 1;
        const int row = dorvo::ui::CompletedWorksSheet::RowOf(kDoboku);
        TypeIntoCell(works, row, base, QStringLiteral("4567"));
        // Yes answers the question that Restart's frame close asks. The edit is saved first and
        // then read back after the start.
        h.answers = {QMessageBox::Yes};
        QVERIFY(h.Restart());
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), 4567.0);
    }

    void reopeningTheSheetsAfterClosingShowsTheDatasetAgain() {
        auto& h = *harness_;
        // ButtonPEND closes the sheets, as a Cancel-free ファイル→閉じる would. A double click on the
        // period then brings them back.
        h.Frame().Menus()->Action(FrameItem::ButtonPEND)->trigger();
        QTRY_VERIFY(!h.Sheets());
        h.DoubleClick(h.Node(QStringLiteral("45期 実データ")));
        QVERIFY(h.Sheets());
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第45期]  実データ"));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::FileSave)->isEnabled());
    }

    void keysSwitchTabsAndToggleTheExplorer() {
        auto& h = *harness_;
        // Shift+F6, F8, F7 and F9 pick the balance, result, analysis and cash-flow tabs. The
        // balance tab's menu check and status text follow the chosen tab.
        QTest::keyClick(&h.Frame(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Balance));
        QVERIFY(h.Frame().Menus()->Action(dorvo::app::WindowTabItem(W::Balance))->isChecked());
        QCOMPARE(h.Frame().Status()->Text(1), QStringLiteral("貸借対照表"));
        QTest::keyClick(&h.Frame(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Review));
        QTest::keyClick(&h.Frame(), Qt::Key_F7, Qt::ShiftModifier);
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Analytic));
        QTest::keyClick(&h.Frame(), Qt::Key_F9, Qt::ShiftModifier);
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::CashFlow));
        QVERIFY(h.Frame().ExplorerShown());
        // F1 hides and then shows the explorer again. Its menu item's check follows it.
        QTest::keyClick(&h.Frame(), Qt::Key_F1);
        QVERIFY(!h.Frame().ExplorerShown());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::WindowExplorer)->isChecked());
        QTest::keyClick(&h.Frame(), Qt::Key_F1);
        QVERIFY(h.Frame().ExplorerShown());
    }

    void leavingTheCompanyTabNeedsTheCompanyKind() {
        auto& h = *harness_;
        auto* kind = h.Sheets()->CompanyPage()->findChild<QComboBox*>(QStringLiteral("companyKind"));
        // Index 0 counts as no company kind chosen. activated is emitted by hand because
        // setCurrentIndex does not emit it; only a user's choice does.
        kind->setCurrentIndex(0);
        emit kind->activated(0);
        // The tab change is refused: the company tab stays current, and the notice names what is
        // missing.
        h.Controller().ShowTab(W::Works);
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Company));
        QCOMPARE(h.prompter.shown.back().text, std::string("法人または個人を選択して下さい。"));
        QVERIFY(h.Frame().Menus()->Action(dorvo::app::WindowTabItem(W::Company))->isChecked());
    }

    // While a dataset is shown, a click only selects a node: the panels, the caption and the data
    // operations stay with the dataset shown until the clicked one is opened. With nothing shown
    // the panels follow the click.
    void aClickOnANodeSelectsItAndTheOperationsStayWithTheDatasetShown() {
        auto& h = *harness_;
        h.Open("48期 実データ");
        QTreeWidget* tree = h.Frame().Explorer()->Tree();
        // A single click only selects a node. The helper checks that the node exists before
        // clicking it.
        const auto click = [&](const char* text) {
            QTreeWidgetItem* item = h.Node(QString::fromUtf8(text));
            QVERIFY(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        };
        const QString caption = h.Frame().windowTitle();
        click("45期 実データ");
        QCOMPARE(h.Frame().Status()->Text(3), QStringLiteral(" [第48期]"));
        QCOMPARE(h.Frame().windowTitle(), caption);
        // Joint-venture registration takes the dataset shown, 48期, not the 45期 node just clicked.
        // The member name proves it.
        h.Frame().Menus()->Action(FrameItem::JvRegister)->trigger();
        const auto& members = h.Controller().JointVenture().List().Members();
        QCOMPARE(members.size(), std::size_t{1});
        QCOMPARE(members[0].企業名, std::string("山河建設第48期(実データ)"));
        click("47期 実データ");
        QVERIFY(h.Frame().Menus()->Action(FrameItem::DataSelect)->isEnabled());
        // データ選択 opens the selected node, and only then do the caption and status move to 47期.
        h.Frame().Menus()->Action(FrameItem::DataSelect)->trigger();
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第47期]  実データ"));
        QCOMPARE(h.Frame().Status()->Text(3), QStringLiteral(" [第47期]"));

        // Closed, the sheets leave no dataset named in the status bar.
        h.Frame().Menus()->Action(FrameItem::FileClose)->trigger();
        QVERIFY(!h.Sheets());
        QCOMPARE(h.Frame().Status()->Text(2), QString());
        QCOMPARE(h.Frame().Status()->Text(3), QString());
        // With no sheets open, a click on the company node names the company in the status bar but
        // no dataset kind. データ選択 stays disabled until a period is clicked.
        click("山河建設");
        QCOMPARE(h.Frame().Status()->Text(2), QStringLiteral("山河建設"));
        QCOMPARE(h.Frame().Status()->Text(4), QString());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::DataSelect)->isEnabled());
        click("46期 実データ");
        QCOMPARE(h.Frame().Status()->Text(3), QStringLiteral(" [第46期]"));
        QCOMPARE(h.Frame().Status()->Text(4), QStringLiteral("実データ"));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::DataSelect)->isEnabled());
        h.Frame().Menus()->Action(FrameItem::DataSelect)->trigger();
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第46期]  実データ"));
    }

    // Unsaved edits are asked about before another dataset is shown: キャンセル stays with them,
    // 保存 saves once (the sheets' own save, with its balance check) and 破棄 drops them.
    void switchingToAnotherDatasetAsksAboutTheEditsLeft() {
        auto& h = *harness_;
        h.Controller().ShowTab(W::Works);
        auto* works = h.Sheets()->WorksView();
        const int base = works->model()->columnCount() - 1;
        const int row = dorvo::ui::CompletedWorksSheet::RowOf(kDoboku);
        const QString caption = h.Frame().windowTitle();
        TypeIntoCell(works, row, base, QStringLiteral("2222"));
        // Cancel keeps the edit and stays on the current dataset, which the caption and the cell
        // value confirm.
        h.answers = {QMessageBox::Cancel};
        h.DoubleClick(h.Node(QStringLiteral("46期 実データ")));
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.questions[0].text, std::string("データが変更されています、保存しますか？"));
        QCOMPARE(h.questions[0].captions, (std::vector<std::string>{"保存", "破棄", "キャンセル"}));
        QCOMPARE(h.Frame().windowTitle(), caption);
        QVERIFY(h.Sheets()->HasChanges());
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), 2222.0);

        // The hook runs before each section is written. Counting only 企業情報 gives one count per
        // save, whatever the number of sections.
        int saves = 0;
        h.Desktop().Session().Options().beforeSection = [&saves](std::string_view table) {
            if (table == "企業情報")
                ++saves;
        };
        h.answers = {QMessageBox::Yes};
        h.DoubleClick(h.Node(QStringLiteral("46期 実データ")));
        // The hook is cleared here because it holds a reference to the local `saves`. Later saves
        // must not call it.
        h.Desktop().Session().Options().beforeSection = nullptr;
        QCOMPARE(saves, 1);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第46期]  実データ"));
        QVERIFY(!h.Sheets()->HasChanges());
        // The newly opened dataset starts on the company tab.
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Company));
        h.DoubleClick(h.Node(QStringLiteral("45期 実データ")));
        QCOMPARE(h.questions.size(), std::size_t{2});  // nothing to ask about on 46期
        // 2222 was saved to 45期, so returning to it shows the saved value.
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), 2222.0);

        h.Controller().ShowTab(W::Works);
        TypeIntoCell(h.Sheets()->WorksView(), row, base, QStringLiteral("1111"));
        // No discards 1111 unsaved. Coming back to 45期 still shows the 2222 saved before.
        h.answers = {QMessageBox::No};
        h.DoubleClick(h.Node(QStringLiteral("46期 実データ")));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第46期]  実データ"));
        h.DoubleClick(h.Node(QStringLiteral("45期 実データ")));
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), 2222.0);
    }

    // ファイル→新規作成 asks about the edits once the new file is confirmed: キャンセル keeps them
    // and starts nothing, 破棄 drops them unsaved; the file is written by neither.
    void aNewFileAsksAboutTheEditsLeftAndCancelKeepsThem() {
        auto& h = *harness_;
        h.Open("48期 実データ");
        h.Controller().ShowTab(W::Works);
        const int base = h.Sheets()->WorksView()->model()->columnCount() - 1;
        const int row = dorvo::ui::CompletedWorksSheet::RowOf(kDoboku);
        TypeIntoCell(h.Sheets()->WorksView(), row, base, QStringLiteral("2222"));
        const QString caption = h.Frame().windowTitle();
        int saves = 0;
        // This hook counts every section written. Neither Cancel nor 破棄 may write anything.
        h.Desktop().Session().Options().beforeSection = [&saves](std::string_view) { ++saves; };
        // The new file is created as kNoNameFile in the user database folder. Its existence shows
        // whether 新規作成 went ahead.
        const fs::path noName = dorvo::UserDbFolder(h.Home()) / dorvo::kNoNameFile;
        h.answers = {QMessageBox::Cancel};
        h.Frame().Menus()->Action(FrameItem::FileNew)->trigger();
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.questions[0].text, std::string("データが変更されています、保存しますか？"));
        QCOMPARE(h.Frame().windowTitle(), caption);
        QVERIFY(h.Sheets()->HasChanges());
        QVERIFY(!fs::exists(noName));
        h.answers = {QMessageBox::No};
        h.Frame().Menus()->Action(FrameItem::FileNew)->trigger();
        h.Desktop().Session().Options().beforeSection = nullptr;
        QCOMPARE(saves, 0);
        // After 破棄 the new file exists and the caption names it. saves being 0 shows that the
        // edits were never written.
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral("新規作成"));
        QVERIFY(fs::exists(noName));
    }

    // An unbalanced sheet is reported on the way out with OK or 戻る: 戻る stays on the balance
    // sheet with the edits, unsaved; OK goes on as before.
    void theUnbalancedSheetNoticeOffersToGoBack() {
        auto& h = *harness_;
        h.Open("48期 実データ");
        h.Controller().ShowTab(W::Balance);
        const int base = dorvo::ui::ColumnOfSlot(2, 1);
        dorvo::ui::SheetModel* assets = h.Sheets()->BalancePage()->AssetsView()->Sheet();
        // The cell is set through the model, not by typing, to put the base column out of balance
        // by 1000.
        assets->setData(assets->index(1, base), assets->Number(1, base) + 1000, Qt::EditRole);
        // Leaving for the company tab lets the test see the notice's 戻る bring the balance tab
        // back.
        h.Controller().ShowTab(W::Company);
        int saves = 0;
        h.Desktop().Session().Options().beforeSection = [&saves](std::string_view) { ++saves; };
        h.answers = {QMessageBox::Yes};
        // Yes answers the save question. false is the 戻る answer to the imbalance notice that the
        // save raises.
        h.prompter.confirmations = {false};
        h.DoubleClick(h.Node(QStringLiteral("47期 実データ")));
        QCOMPARE(h.prompter.shown.back().text, std::string("基準決算期の貸借が一致していません、無視します。"));
        QCOMPARE(h.prompter.shown.back().captions, (std::vector<std::string>{"OK", "戻る"}));
        // After 戻る the switch is abandoned: 48期 is still shown, on the balance tab, with its edits
        // unsaved and no section written.
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  実データ"));
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Balance));
        QVERIFY(h.Sheets()->HasChanges());
        QCOMPARE(saves, 0);
        // The confirmations are empty this time, so Confirm answers OK. The save writes its
        // sections and the switch to 47期 goes ahead.
        h.answers = {QMessageBox::Yes};
        h.DoubleClick(h.Node(QStringLiteral("47期 実データ")));
        h.Desktop().Session().Options().beforeSection = nullptr;
        QVERIFY(saves > 0);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第47期]  実データ"));
    }

    // Adding a simulation and carrying forward leave the dataset shown: with unsaved edits they ask
    // first, and キャンセル changes nothing, in the file or on the sheets.
    void operationsThatLeaveTheDatasetAskAboutItsEdits() {
        auto& h = *harness_;
        h.Open("48期 実データ");
        h.Controller().ShowTab(W::Works);
        const int base = h.Sheets()->WorksView()->model()->columnCount() - 1;
        const int row = dorvo::ui::CompletedWorksSheet::RowOf(kDoboku);
        TypeIntoCell(h.Sheets()->WorksView(), row, base, QStringLiteral("3333"));
        int saves = 0;
        h.Desktop().Session().Options().beforeSection = [&saves](std::string_view) { ++saves; };
        h.answers = {QMessageBox::Cancel};
        // Cancel stops the carry-forward before it starts: no 49期 node appears, and the typed 3333
        // stays on the sheets.
        h.Frame().Menus()->Action(FrameItem::CarryFromReal)->trigger();
        QCOMPARE(h.questions.back().text, std::string("データが変更されています、保存しますか？"));
        QVERIFY(!h.Node(QStringLiteral("49期 実データ")));
        QVERIFY(h.Sheets()->HasChanges());
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), 3333.0);
        h.answers = {QMessageBox::No};  // 破棄: carried forward from the file as it is
        h.Frame().Menus()->Action(FrameItem::CarryFromReal)->trigger();
        h.Desktop().Session().Options().beforeSection = nullptr;
        QCOMPARE(saves, 0);
        // QTRY waits for the carry-forward to show the new period.
        QTRY_COMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第49期]  実データ"));
        h.DoubleClick(h.Node(QStringLiteral("48期 実データ")));
        h.Controller().ShowTab(W::Works);
        // The 3333 was discarded, so the 48期 file never held it.
        QVERIFY(Cell(h.Sheets()->WorksView()->Sheet(), row, base) != 3333.0);
    }

    // The tax navigation's entries are never stored: its 閉じる, and leaving the dataset, ask
    // before they go; キャンセル keeps the window with them.
    void theTaxNavigationAsksBeforeItsEntriesGo() {
        auto& h = *harness_;
        h.Open("48期 実データ");
        h.Controller().TaxNavigation().Show();
        dorvo::ui::TaxNavigationWindow* w = h.Controller().TaxNavigation().Window();
        QVERIFY(w);
        QPushButton* close = w->findChild<QPushButton*>(QStringLiteral("close"));
        close->click();  // nothing entered: closes without a word
        QTRY_VERIFY(!h.Controller().TaxNavigation().Window());
        const std::size_t before = h.prompter.shown.size();
        h.Controller().TaxNavigation().Show();
        w = h.Controller().TaxNavigation().Window();
        // Opening the window says nothing, and closing it empty asked nothing either.
        QCOMPARE(h.prompter.shown.size(), before);
        dorvo::ui::SheetModel* additions = w->Sheet(dorvo::ui::TaxNavigationWindow::Additions);
        // A value typed into the additions sheet gives the close something to ask about.
        QVERIFY(additions->setData(additions->index(3, 2), QStringLiteral("3000"), Qt::EditRole));
        // false keeps the window with its entries. The confirmation text is then checked.
        h.prompter.confirmations = {false};
        w->findChild<QPushButton*>(QStringLiteral("close"))->click();
        QVERIFY(!h.prompter.shown.empty());
        QCOMPARE(h.prompter.shown.back().text, std::string("税務ナビの入力内容は保存されません。閉じますか？"));
        QVERIFY(h.Controller().TaxNavigation().Window());
        h.prompter.confirmations = {false};
        // Leaving the dataset asks the same question. With false the switch does not happen, and
        // 48期 and the window stay.
        h.DoubleClick(h.Node(QStringLiteral("47期 実データ")));
        QVERIFY(h.Frame().windowTitle().startsWith(QStringLiteral(" 山河建設 [第48期]  実データ")));
        QVERIFY(h.Controller().TaxNavigation().Window());
        // true lets the switch to 47期 go ahead. The window then goes away, possibly some time
        // after the switch.
        h.prompter.confirmations = {true};
        h.DoubleClick(h.Node(QStringLiteral("47期 実データ")));
        QVERIFY(h.Frame().windowTitle().startsWith(QStringLiteral(" 山河建設 [第47期]  実データ")));
        QTRY_VERIFY(!h.Controller().TaxNavigation().Window());
    }

    // From a simulation the carry-forward says first what the new period is made of; after it
    // the data operations follow the new period shown.
    void aCarryForwardFromASimulationSaysWhatItTakes() {
        auto& h = *harness_;
        h.Open("借入金圧縮案");
        // Declining the notice stops the carry-forward: no 49期 node is made.
        h.prompter.confirmations = {false};
        h.Frame().Menus()->Action(FrameItem::CarryFromSimulation)->trigger();
        QCOMPARE(h.prompter.shown.back().text,
                 std::string("シミュレーション「借入金圧縮案」の決算数値から第49期を作成します。前期欄は第48期の実データです。"));
        QVERIFY(!h.Node(QStringLiteral("49期 実データ")));
        // With the confirmations now empty, Confirm answers OK. The carry-forward builds 49期 and
        // opens it.
        h.Frame().Menus()->Action(FrameItem::CarryFromSimulation)->trigger();
        QTRY_COMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第49期]  実データ"));
        QVERIFY(h.Node(QStringLiteral("49期 実データ")));
        // Adding a simulation, joint-venture registration and period deletion are all enabled for
        // the new real-data period.
        for (FrameItem item : {FrameItem::SimulationAdd, FrameItem::JvRegister, FrameItem::PeriodDelete})
            QVERIFY(h.Frame().Menus()->Action(item)->isEnabled());
    }

    // Another program writing the file shown: read again when nothing is unsaved; a save of the
    // same section asks 読み込み直す / 上書きする / キャンセル, and each does what it says.
    void anotherProgramsChangeIsReadWhenIdleAndAskedAboutOnASave() {
        auto& h = *harness_;
        h.Open("48期 実データ");
        dorvo::DatasetSession& session = h.Desktop().Session();
        // Reads the shown dataset straight from its file, adds to the first balance record's 現貯金
        // and writes it back. This changes the file without going through the desktop.
        const auto otherProgramAdds = [&](double amount) {
            dorvo::LoadedDataset d = dorvo::LoadDataset(session.Current().selection, dorvo::LoadCause::Switch);
            d.record.balance[0].現貯金 += amount;
            dorvo::SaveDataset(d.selection, d.record, d.images);
        };
        // Reads 現貯金 from the file, not from the session, to see what a save actually wrote.
        const auto stored = [&] {
            return dorvo::LoadDataset(session.Current().selection, dorvo::LoadCause::Switch).record.balance[0].現貯金;
        };
        const double cash = session.Current().record.balance[0].現貯金;
        otherProgramAdds(10000);
        // With nothing unsaved, the desktop reads the changed file again by itself. The check
        // polls for up to 6 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(session.Current().record.balance[0].現貯金, cash + 10000, 6000);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  実データ"));

        const auto typeCash = [&](double amount) {
            h.Controller().ShowTab(W::Balance);
            dorvo::ui::SheetModel* assets = h.Sheets()->BalancePage()->AssetsView()->Sheet();
            const int base = dorvo::ui::ColumnOfSlot(2, 1);
            assets->setData(assets->index(1, base), amount, Qt::EditRole);
            QVERIFY(h.Sheets()->HasChanges());
        };
        typeCash(cash + 1);
        otherProgramAdds(10000);  // the file: cash + 20,000
        h.answers = {QMessageBox::Cancel};
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        // The save finds that the file changed under it, and asks before writing.
        QCOMPARE(h.questions.back().text, std::string("このデータは他のプログラムで変更されています。"));
        QCOMPARE(h.questions.back().captions, (std::vector<std::string>{"読み込み直す", "上書きする", "キャンセル"}));
        // Cancel writes nothing: the file keeps the other program's cash + 20,000, and the sheets
        // keep cash + 1 as unsaved edits.
        QCOMPARE(stored(), cash + 20000);
        QVERIFY(h.Sheets()->HasChanges());
        QCOMPARE(session.Current().record.balance[0].現貯金, cash + 1);

        // Yes (読み込み直す) drops the edit and shows the file's cash + 20,000, with nothing left
        // unsaved.
        h.answers = {QMessageBox::Yes};  // 読み込み直す
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        QVERIFY(!h.Sheets()->HasChanges());
        QCOMPARE(session.Current().record.balance[0].現貯金, cash + 20000);

        typeCash(cash + 2);
        otherProgramAdds(5);
        h.answers = {QMessageBox::No};  // 上書きする
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        QVERIFY(!h.Sheets()->HasChanges());
        // No (上書きする) writes the sheets' cash + 2 over the file, so the other program's + 5 is
        // gone.
        QCOMPARE(stored(), cash + 2);
    }

    // A simulation deleted by another program while the desktop shows it with edits: the save
    // writes nothing, says so, and the sheets go with the dataset; nothing brings it back.
    void aSimulationDeletedElsewhereIsNotBroughtBackByASave() {
        auto& h = *harness_;
        // Both nodes are expanded so the 増資案 node has a rectangle the double click can reach.
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        h.Node(QStringLiteral("借入金圧縮案"))->setExpanded(true);
        h.DoubleClick(h.Node(QStringLiteral("増資案")));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(増資案)"));
        const dorvo::CatalogueFile file = h.Desktop().Session().Catalogue().files[0];
        const int number = h.Desktop().Session().Simulation();
        h.Controller().ShowTab(W::Works);
        const int base = h.Sheets()->WorksView()->model()->columnCount() - 1;
        TypeIntoCell(h.Sheets()->WorksView(), dorvo::ui::CompletedWorksSheet::RowOf(kDoboku), base,
                     QStringLiteral("4444"));
        // The simulation is deleted straight from the file at period index 3, the same index the
        // catalogue is read at below. A result that tests false is success here.
        QVERIFY(!dorvo::DeleteSimulation(file, 3, number));  // another program
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        QCOMPARE(h.prompter.shown.back().text,
                 std::string("このデータは他のプログラムにより削除されています。保存されませんでした。"));
        // After the refused save the sheets close, and neither the explorer nor the catalogue
        // lists 増資案 again.
        QTRY_VERIFY(!h.Sheets());
        QVERIFY(!h.Node(QStringLiteral("増資案")));
        const auto& simulations = h.Desktop().Session().Catalogue().files[0].periods[3].simulations;
        QVERIFY(std::none_of(simulations.begin(), simulations.end(),
                             [](const dorvo::CatalogueSimulation& s) { return s.label == "増資案"; }));
    }

    void aDatasetWithoutACompanyNameIsNotSavedAndTheUserIsTold() {
        auto& h = *harness_;
        auto* name = h.Sheets()->CompanyPage()->findChild<QLineEdit*>(QStringLiteral("companyName"));
        name->setFocus();
        name->selectAll();
        // Deleting the whole name counts as an edit, and the save refuses an empty company name.
        QTest::keyClick(name, Qt::Key_Delete);
        QVERIFY(h.Sheets()->HasChanges());
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        QCOMPARE(h.prompter.shown.back().text, std::string("企業名を入力して下さい。"));
        QVERIFY(h.Sheets()->HasChanges());
        // Nor does a switch go on when 保存 is chosen and the save fails: the edit would be lost.
        h.answers = {QMessageBox::Yes};
        h.DoubleClick(h.Node(QStringLiteral("46期 実データ")));
        // The save behind Yes fails, so the switch stops. 45期 stays shown with its edit.
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第45期]  実データ"));
    }

    void aSaveThatMeetsLockedRowsSaysWhichSectionsWereNotSaved() {
        auto& h = *harness_;
        // Sets LockFlag on one real-data row of the 損益計算書 table directly in the data file, so the
        // next save meets a locked row.
        dorvo::test::Execute(
            dorvo::UserDbFolder(h.Home()) / std::filesystem::path("山河建設.qzd"),
            "UPDATE \"損益計算書\" SET \"LockFlag\" = 1 WHERE \"ﾀｲﾄﾙ\" = '実データ' AND \"SeqNo\" = 0");
        auto* name = h.Sheets()->CompanyPage()->findChild<QLineEdit*>(QStringLiteral("companyName"));
        name->setFocus();
        QTest::keyClick(name, Qt::Key_End);
        // Appending X to the company name gives the save something to write.
        QTest::keyClicks(name, QStringLiteral("X"));
        h.Frame().Menus()->Action(FrameItem::FileSave)->trigger();
        QVERIFY(!h.prompter.shown.empty());
        const dorvo::Notice& told = h.prompter.shown.back();
        QCOMPARE(told.text,
                 std::string("次の項目はロックされているため保存されませんでした。\n　損益計算書"));
        QCOMPARE(told.title, std::string("Dorvo データの保存"));
        // The save still counts as done: only the locked section is left out, and the notice names
        // it.
        QVERIFY(!h.Sheets()->HasChanges());
    }

    void choosingAPeriodColumnChoosesItsBalanceIndicator() {
        auto& h = *harness_;
        h.Controller().ShowTab(W::Balance);
        auto* page = h.Sheets()->BalancePage();
        // Choosing a cell in the ColumnOfSlot(2, 2) column checks indicator 2. Choosing one in the
        // ColumnOfSlot(2, 1) column checks indicator 1 and clears indicator 2.
        page->LiabilitiesView()->setCurrentIndex(
            page->LiabilitiesView()->model()->index(3, dorvo::ui::ColumnOfSlot(2, 2)));
        QVERIFY(page->Indicator(2)->isChecked());
        page->AssetsView()->setCurrentIndex(
            page->AssetsView()->model()->index(3, dorvo::ui::ColumnOfSlot(2, 1)));
        QVERIFY(page->Indicator(1)->isChecked());
        QVERIFY(!page->Indicator(2)->isChecked());
    }

    void simulationsTakeTheCompletedWorksLinkageFromTheSettings() {
        auto& h = *harness_;
        // The program is stopped before the settings are written, so the Start that follows reads
        // them.
        h.Stop();
        {
            // The inner block ends the settings object's life before the program starts again.
            dorvo::IniSettings settings(h.Home());
            dorvo::WriteCompletedWorksLinks(settings, {1, 1});
        }
        QVERIFY(h.Start());
        // Real data starts unlinked whatever the settings say.
        QVERIFY(!h.Sheets()->IncomeUpperView()->Sheet()->IsLocked(1, 2));
        OpenSimulation(h);
        auto* income = h.Sheets()->IncomeUpperView()->Sheet();
        // In a simulation the linked income cell (1, 2) is locked. It takes its value from the
        // completed-works total.
        QVERIFY(income->IsLocked(1, 2));
        h.Controller().ShowTab(W::Works);
        auto* works = h.Sheets()->WorksView();
        const int base = works->model()->columnCount() - 1;
        const double total = Cell(works->Sheet(), dorvo::ui::CompletedWorksSheet::kTotalRow, base);
        const double doboku = Cell(works->Sheet(), dorvo::ui::CompletedWorksSheet::RowOf(kDoboku), base);
        // Raising 土木一式 by 1000 raises the total row by 1000. The linked income cell follows the
        // total.
        TypeIntoCell(works, dorvo::ui::CompletedWorksSheet::RowOf(kDoboku), base,
                     QString::number(doboku + 1000, 'f', 0));
        QCOMPARE(Cell(works->Sheet(), dorvo::ui::CompletedWorksSheet::kTotalRow, base), total + 1000);
        QCOMPARE(Cell(income, 1, 2), total + 1000);
    }

    void thePlacementIsKeptWhenTheProgramEnds() {
        auto& h = *harness_;
        h.Frame().setGeometry(40, 30, 1100, 700);
        QApplication::processEvents();
        // The placement is read before the restart. The stored width, left edge and explorer width
        // must then match it.
        const auto placement = h.Frame().Placement();
        QVERIFY(h.Restart());
        dorvo::IniSettings settings(h.Home());
        const auto stored = dorvo::ReadMainFramePlacement(settings, 0, 0);
        QCOMPARE(stored.width, placement.width);
        QCOMPARE(stored.left, placement.left);
        QCOMPARE(stored.explorerWidth, placement.explorerWidth);
        // The program also keeps the sheet window state and the period last shown, 45期, the one
        // opened at start.
        QCOMPARE(dorvo::ReadDataSheetWindowState(settings), std::int16_t{2});
        QCOMPARE(dorvo::ReadLastSelection(settings, "").NenDo, std::int16_t{45});
    }

    // The program opens again on the dataset it was closed on: a simulation as the simulation,
    // with the commands of a simulation and its link amounts taken as the explorer opens it.
    void theSimulationClosedOnIsOpenedAgain() {
        auto& h = *harness_;
        OpenSimulation(h);
        QVERIFY(h.Restart());
        QCOMPARE(h.Frame().windowTitle(),
                 QStringLiteral(" 山河建設 [第48期]  シミュレーション(借入金圧縮案)"));
        // ButtonSIWAKE is enabled only while a simulation is shown. After real data is reopened it
        // is disabled again.
        QVERIFY(h.Frame().Menus()->Action(FrameItem::ButtonSIWAKE)->isEnabled());
        const dorvo::LoadedDataset& open = h.Desktop().Session().Current();
        // The reopened dataset is the simulation itself, not its period. Its link amounts were
        // taken as it opened.
        QCOMPARE(open.selection.Title(), std::string("ｼﾐｭﾚｰｼｮﾝ-001"));
        QVERIFY(open.record.link.taken);
        h.Open("48期 実データ");
        QVERIFY(h.Restart());
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  実データ"));
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::ButtonSIWAKE)->isEnabled());
    }

    void whatIsStillBeingTypedIsSavedToo() {
        auto& h = *harness_;
        h.Controller().ShowTab(W::Works);
        auto* works = h.Sheets()->WorksView();
        const int base = works->model()->columnCount() - 1;
        const int row = dorvo::ui::CompletedWorksSheet::RowOf(kDoboku);
        works->setFocus();
        works->setCurrentIndex(works->model()->index(row, base));
        // '3' opens the editor, and "333" goes into it. The cell still has its editor open when
        // Ctrl+S is pressed.
        QTest::keyClick(works, '3');
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("333"));
        QTest::keyClick(&h.Frame(), Qt::Key_S, Qt::ControlModifier);  // 上書保存 while the cell is open
        // The save first commits the open editor's 3333, then writes it. Nothing is left unsaved,
        // and the value survives the restart.
        QCOMPARE(Cell(works->Sheet(), row, base), 3333.0);
        QVERIFY(!h.Sheets()->HasChanges());
        QVERIFY(h.Restart());
        QCOMPARE(Cell(h.Sheets()->WorksView()->Sheet(), row, base), 3333.0);
    }

    void withoutADataFileOnlyTheExplorerAndTheFileCommandsAreOffered() {
        // A second harness on its own home with no data file, beside the one started by init.
        DesktopHarness empty(false);
        QVERIFY(empty.Start());
        QCOMPARE(empty.Frame().windowTitle(), QStringLiteral("Dorvo"));
        QVERIFY(!empty.Sheets());
        // With nothing registered, the first child of the top-level explorer item is a placeholder
        // entry.
        QCOMPARE(empty.Frame().Explorer()->Tree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("・・登録されていません"));
        const auto* m = empty.Frame().Menus();
        QVERIFY(!m->Action(FrameItem::FileSave)->isEnabled());
        QVERIFY(!m->Action(FrameItem::FileClose)->isEnabled());
        QVERIFY(!m->Action(FrameItem::DataMenu)->isEnabled());
        QVERIFY(!m->Action(FrameItem::GraphMenu)->isEnabled());
        // The window-tab items are hidden, while the version command stays available.
        QVERIFY(!m->Action(dorvo::app::WindowTabItem(0))->isVisible());
        QVERIFY(m->Action(FrameItem::Version)->isEnabled());
        // A double click on the placeholder opens nothing.
        empty.DoubleClick(empty.Node(QStringLiteral("・・登録されていません")));
        QVERIFY(!empty.Sheets());
        dorvo::IniSettings settings(empty.Home());
        // After the double click on the placeholder, the last selection stored in the settings has
        // an empty database name.
        QCOMPARE(dorvo::ReadLastSelection(settings, "x").DB, std::string());
    }

    void theResultTabNamesProvisionalTablesAndProposesAWorkType() {
        auto& h = *harness_;
        h.Controller().ShowTab(W::Review);
        auto* page = h.Sheets()->ReviewPage();
        // The delivered reference database carries constructed tables where the published ones are
        // not yet in: the result says so.
        QVERIFY(page->ProvisionalNotice()->isVisible());
        // The notice names X2 and says the score is not official.
        QVERIFY(page->ProvisionalNotice()->text().contains(QStringLiteral("X2")));
        QVERIFY(page->ProvisionalNotice()->text().contains(QStringLiteral("正式な評点ではありません")));
        const auto& result = h.Sheets()->Result();
        QCOMPARE(page->ProposalGrid()->Value(1, 1).toString(), QStringLiteral("土木一式"));
        // The proposal grid's cell at row 7, column 3 shows P of the first work type in the
        // result.
        QCOMPARE(page->ProposalGrid()->Number(7, 3), result.workTypes.front().P);
        // その他 is always listed last; empty cells beyond the scored work types.
        const int last = static_cast<int>(result.workTypes.size());
        QCOMPARE(page->WorkTypeGrid()->Value(last, 0).toString(), QStringLiteral("その他"));
        QVERIFY(!page->WorkTypeGrid()->Value(last + 1, 1).isValid());
        QCOMPARE(page->YGrid()->Number(17, 1), result.y.Y);
        QCOMPARE(page->X2Grid()->Number(3, 3), result.x2.X2);
        QCOMPARE(page->WGrid()->Number(5, 2), result.w.W);
    }

    void aSecondCopyOnTheSameHomeIsRefused() {
        dorvo::test::RecordingPrompter prompter;
        // A second program on the same home as the running one, with no question callback.
        dorvo::app::Desktop second(harness_->Home(), prompter, {});
        const auto stop = second.Start("2024/01/05");
        // Start returns the notice it stops with. A critical 既に起動されています means the second copy
        // refused to run.
        QVERIFY(stop);
        QCOMPARE(stop->text, std::string("既に起動されています"));
        QCOMPARE(stop->icon, dorvo::NoticeIcon::Critical);
    }

  private:
    std::unique_ptr<DesktopHarness> harness_;
};

// QTEST_MAIN provides main(): it creates the application and runs every private slot, each between
// init and cleanup.
QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
