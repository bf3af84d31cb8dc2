// Writes a picture of the main frame (1280×800) with each tab of the data-entry window, for a
// look at the program as the user sees it: make screenshots.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <cstdio>

#include "DesktopHarness.h"
#include "app/commands/BreakEvenCommand.h"
#include "app/commands/CapitalNavigationCommand.h"
#include "app/commands/DataOperations.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JointVentureCommand.h"
#include "app/commands/JournalCommand.h"
#include "app/commands/OptionsCommand.h"
#include "app/commands/ReportCommands.h"
#include "app/commands/ReviewNavigationCommand.h"
#include "app/roster/RosterWindow.h"
#include "app/commands/SimulationTitleDialog.h"
#include "app/commands/TaxNavigationCommand.h"
#include "journal/Appropriation.h"
#include "journal/WorkingBalances.h"
#include "app/commands/ReviewBatchRun.h"
#include "reports/ReportCatalogue.h"
#include "ui/journal/AppropriationDialog.h"
#include "ui/sheets/BalanceDifferenceDialog.h"
#include "ui/journal/CompletedWorksDialog.h"
#include "ui/windows/JointVentureWindow.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/OfWhichDialog.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/windows/OptionsDialog.h"
#include "ui/journal/SampleDialog.h"
#include "ui/grid/SheetModel.h"
#include "ui/journal/SlipGrid.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/TaxNavigationWindow.h"
#include "ui/windows/PageCanvas.h"
#include "ui/windows/PreviewWindow.h"

// The journal window on the simulation shown, with a typed slip, and each of its dialogs.
template <typename Save>
bool JournalPictures(dorvo::test::DesktopHarness& harness, Save& save) {
    using dorvo::ui::SlipGrid;
    // The SIWAKE button opens the journal on the simulation shown. Window() is null if the command
    // refused, and then no picture is taken.
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonSIWAKE)->trigger();
    dorvo::ui::JournalWindow* journal = harness.Controller().Journal().Window();
    if (!journal)
        return false;
    dorvo::ui::SheetModel* grid = journal->Grid()->Model();
    // The lambda writes straight into the slip model with setData, not through an editor.
    // processEvents after each cell lets the work queued by that edit finish before the next cell.
    const auto enter = [&](int line, int column, const QString& value) {
        grid->setData(grid->index(SlipGrid::RowOf(line), column), value, Qt::EditRole);
        QApplication::processEvents();
    };
    journal->TitleBox()->setText(QStringLiteral("借入金の返済と雑収入"));
    enter(0, SlipGrid::DebitAccount, QStringLiteral("短期借入金"));
    enter(0, SlipGrid::DebitAmount, QStringLiteral("10000"));
    enter(0, SlipGrid::CreditAccount, QStringLiteral("現金預金"));
    enter(0, SlipGrid::CreditAmount, QStringLiteral("10000"));
    enter(0, SlipGrid::Memo, QStringLiteral("短期借入金の一部返済"));
    enter(1, SlipGrid::DebitAccount, QStringLiteral("現金預金"));
    enter(1, SlipGrid::DebitAmount, QStringLiteral("1500"));
    enter(1, SlipGrid::CreditAccount, QStringLiteral("その他営業外収益"));
    enter(1, SlipGrid::CreditAmount, QStringLiteral("1200"));
    if (!save(&harness.Frame(), QStringLiteral("仕訳")))
        return false;
    // Page 0 is the slip already stored in the simulation. It is captured under the approved name.
    journal->ShowPage(0);
    if (!save(&harness.Frame(), QStringLiteral("仕訳-承認済")))
        return false;
    dorvo::LoadedDataset& sim = harness.Desktop().Session().Current();
    dorvo::Slip appropriation;
    // The dialog's callback runs AcceptAppropriationLines on this local slip, which it captures by
    // reference. The slip and the dialog are locals of the same scope.
    appropriation.lines = {dorvo::SlipLine("未処分利益（利益処分）", 1000, "株主配当金（利益処分）", 800),
                           dorvo::SlipLine("", 0, "利益準備金積立額（利益処分）", 100)};
    dorvo::ui::AppropriationDialog confirm(
        appropriation.lines,
        [&](std::vector<dorvo::SlipLine> lines) { return dorvo::AcceptAppropriationLines(appropriation, lines); },
        harness.prompter);
    confirm.show();
    dorvo::ui::SampleLibrary library(harness.Desktop().Services().referenceDb);
    // The sample dialog gets the library over the reference database and the access word read from
    // the settings.
    dorvo::ui::SampleDialog samples(library, QString::fromStdString(dorvo::app::ReadSampleAccessWord(harness.Desktop().Settings())),
                                    harness.prompter);
    samples.show();
    dorvo::ui::CompletedWorksDialog works(sim.record.works.front(), 50000, harness.prompter);
    works.show();
    // AccountBalance reads the balance of （うち土地） from two income rows, the base balance row and
    // the current-asset base. That balance fills the of-which dialog.
    const dorvo::SlipStatements st{sim.record.income.at(0), sim.record.income.at(1), sim.record.balance.at(0),
                                   sim.record.link.currentAssetBase};
    dorvo::ui::OfWhichDialog ofWhich(QStringLiteral("有形固定資産"), 20000, QStringLiteral("（うち土地）"),
                                     dorvo::AccountBalance(st, "（うち土地）"), {}, harness.prompter);
    ofWhich.show();
    // The saves short-circuit: the first one that fails ends the function with false.
    if (!save(&confirm, QStringLiteral("利益処分")) || !save(&samples, QStringLiteral("科目サンプル")) ||
        !save(&works, QStringLiteral("完工高-工種別")) || !save(&ofWhich, QStringLiteral("うち数")))
        return false;
    // The typed title, the picture click and the User toggle are applied before the maintenance
    // view is captured.
    samples.Titles()->setEditText(QStringLiteral("kqz"));
    samples.PictureClicked();
    samples.Toggle(dorvo::ui::SampleDialog::User)->click();
    if (!save(&samples, QStringLiteral("科目サンプル-保守")))
        return false;
    // The journal is closed before returning. While it is open the explorer chooses no other
    // dataset, and the later pictures need to open other nodes.
    harness.Controller().Journal().Close();
    return true;
}

// The joint-venture window with the sample's last two periods registered, and the notice of the
// two combined.
template <typename Save>
bool JointVenturePictures(dorvo::test::DesktopHarness& harness, Save& save) {
    // Each period is expanded, opened and then registered with JvRegister while it is the dataset
    // shown.
    for (const char* node : {"48期 実データ", "47期 実データ"}) {
        harness.Frame().Explorer()->Tree()->expandAll();
        harness.DoubleClick(harness.Node(QString::fromUtf8(node)));
        harness.Frame().Menus()->Action(dorvo::app::FrameItem::JvRegister)->trigger();
    }
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonJV1)->trigger();
    dorvo::ui::JointVentureWindow* window = harness.Controller().JointVenture().Window();
    if (!window)
        return false;
    window->ShowMember(0);
    // Both members are selected before the picture and before computing.
    for (int i = 0; i < 2; ++i)
        window->SetSelected(i, true);
    if (!save(&harness.Frame(), QStringLiteral("経常JV")))
        return false;
    // Computing opens a preview. If PreviewShown() returns null, the function fails instead of
    // saving.
    window->ComputeButton()->click();
    dorvo::ui::PreviewWindow* preview = harness.Controller().Reports().PreviewShown();
    if (!preview || !save(preview->Canvas(), QStringLiteral("プレビュー-経審結果(JV)-100%")))
        return false;
    // The previews and the joint-venture window are closed so the harness is left without them.
    harness.Controller().Reports().CloseWindows();
    harness.Controller().JointVenture().Close();
    return true;
}

// Exits with 1 at the first picture that fails or the first window that does not open, and with 0
// when every picture is written.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // One font is set for the whole application, so the pictures are drawn with the same font on
    // every machine that has it.
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    // The output folder is the first argument, read in the local 8-bit encoding, or screenshots by
    // default. mkpath creates it with any missing parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    dorvo::test::DesktopHarness harness;
    if (!harness.Start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // The newest period's first simulation: the caption and the panels show a simulation.
    harness.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
    harness.DoubleClick(harness.Node(QStringLiteral("借入金圧縮案")));
    QApplication::processEvents();
    using W = dorvo::ui::DataEntryWindow;
    int n = 0;
    // save pumps the event loop five times so layout and painting settle before grab(). Files are
    // numbered in the order they are taken, for example the first tab becomes
    // screenshots/1-<caption>.png. The path is printed on stdout, and a failure is reported on
    // stderr.
    const auto save = [&](QWidget* widget, const QString& name) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString file = QStringLiteral("%1/%2-%3.png").arg(folder).arg(++n).arg(name);
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        return true;
    };
    // The ten data-entry tabs are captured in this order on the simulation opened above.
    for (int tab : {W::Company, W::Works, W::Staff, W::Social, W::Income, W::Balance, W::Analytic, W::Review,
                    W::CashFlow, W::Tax}) {
        harness.Controller().ShowTab(tab);
        if (!save(&harness.Frame(), W::TabCaption(tab)))
            return 1;
    }
    // The completed works of 48期 in a small frame: the base period is in view beside the work types.
    harness.DoubleClick(harness.Node(QStringLiteral("48期 実データ")));
    const QSize full = harness.Frame().size();
    harness.Frame().resize(900, 600);
    harness.Controller().ShowTab(W::Works);
    if (!save(&harness.Frame(), QStringLiteral("完工高-48期-小さな枠")))
        return 1;
    harness.Frame().resize(full);
    // The current review scheme: its inputs, its result beside the older scheme's P, and its
    // summary page in the preview.
    harness.Controller().ShowTab(W::CurrentScheme);
    if (!save(&harness.Frame(), W::TabCaption(W::CurrentScheme)))
        return 1;
    harness.Controller().ShowTab(W::Review);
    // ShowPage(2) chooses the page with the current scheme's result. ShowPage(0) further down puts
    // the review tab back on its first page.
    harness.Sheets()->ReviewPage()->ShowPage(2);
    if (!save(&harness.Frame(), QStringLiteral("経審結果-現行基準")))
        return 1;
    harness.Controller().Reports().Preview(dorvo::reports::kCurrentSummaryCode);
    if (dorvo::ui::PreviewWindow* summary = harness.Controller().Reports().PreviewShown()) {
        // The action named G100 is triggered before the picture saved as -100%.
        summary->Action(QStringLiteral("G100"))->trigger();
        if (!save(summary->Canvas(), QStringLiteral("プレビュー-現行基準試算-100%")))
            return 1;
    } else {
        // A missing preview ends the run like a failed save.
        return 1;
    }
    harness.Controller().Reports().CloseWindows();
    harness.Sheets()->ReviewPage()->ShowPage(0);
    // The tax sheet of the real data, and the tax navigation opened on it.
    harness.Controller().ShowTab(W::Tax);
    if (!save(&harness.Frame(), QStringLiteral("税額表-48期-実データ")))
        return 1;
    // The ADD2 button opens the tax navigation on the real data. Its Prefectural tab is then
    // chosen for the second picture.
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonADD2)->trigger();
    if (!save(&harness.Frame(), QStringLiteral("税務ナビ")))
        return 1;
    harness.Controller().TaxNavigation().Window()->Tabs()->setCurrentIndex(
        dorvo::ui::TaxNavigationWindow::Prefectural);
    if (!save(&harness.Frame(), QStringLiteral("税務ナビ-道府県民税額")))
        return 1;
    harness.Controller().TaxNavigation().Close();
    // The break-even analysis of the real data (the explorer makes room for it), and the options.
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::BreakEven)->trigger();
    if (!save(&harness.Frame(), QStringLiteral("損益分岐点分析")))
        return 1;
    harness.Desktop().BreakEven().Close();
    // Every page of the options dialog is saved, named after its tab text. reject() closes the
    // dialog with the Rejected result.
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonPPROP)->trigger();
    dorvo::ui::OptionsDialog* options = harness.Desktop().Options().Dialog();
    for (int page = 0; page < options->Pages()->count(); ++page) {
        options->Pages()->setCurrentIndex(page);
        if (!save(options, QStringLiteral("パラメータの設定-") + options->Pages()->tabText(page)))
            return 1;
    }
    options->reject();
    // The simulation is shown again for the data-operation dialogs that follow.
    harness.DoubleClick(harness.Node(QStringLiteral("借入金圧縮案")));
    // The dialogs of the data operations, and the roster of the open period.
    dorvo::app::SimulationTitleDialog title(harness.Desktop().Session().Catalogue().files[0].periods[3], 1,
                                            harness.prompter);
    title.show();
    // The base balance row is copied and its total assets raised by 3, so the copy differs from
    // the stored row by 3.
    dorvo::BalanceSheetRow unbalanced = harness.Desktop().Session().Current().record.balance[0];
    unbalanced.資産合計 += 3;
    dorvo::ui::BalanceDifferenceDialog difference(unbalanced, dorvo::BalancePeriod::Base);
    difference.show();
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonADDS)->trigger();
    // qobject_cast yields null if the roster subwindow holds no RosterWindow.
    auto* roster = qobject_cast<dorvo::app::RosterWindow*>(
        harness.Controller().Operations().RosterSubWindow()->widget());
    if (!save(&title, QStringLiteral("シミュレーション追加")) ||
        !save(&difference, QStringLiteral("端数の調整")) ||
        !save(&harness.Frame(), QStringLiteral("技術職員名簿")))
        return 1;
    // The Window menu lists the roster while it is open.
    QMenu* windows = harness.Frame().Menus()->Menu(dorvo::app::FrameItem::WindowMenu);
    // The Window menu is popped up at (300, 20) in frame coordinates, captured, and hidden again.
    windows->popup(harness.Frame().mapToGlobal(QPoint(300, 20)));
    if (!save(windows, QStringLiteral("ウインドウメニュー")))
        return 1;
    windows->hide();
    // The emitted signal acts as a double-click on row 0, column 3. If no qualifications window
    // results, the run fails.
    emit roster->Grid()->cellDoubleClicked(0, 3);
    if (!roster->Qualifications() || !save(roster->Qualifications(), QStringLiteral("技術者資格一覧")))
        return 1;
    roster->Qualifications()->close();
    // The preview of the notice and of the mitigation list (the page at 100 % and the frame at
    // 50 %), and the three charts of the graph window.
    dorvo::app::ReportCommands& reports = harness.Controller().Reports();
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::PreviewReview)->trigger();
    dorvo::ui::PreviewWindow* preview = reports.PreviewShown();
    // Each key switches the preview to another report, and its name is looked up by the preview's
    // code. The page is saved at G100 and the whole frame at G50.
    for (const char* key : {"KESIN", "GEKI"}) {
        preview->Action(QString::fromLatin1(key))->trigger();
        preview->Action(QStringLiteral("G100"))->trigger();
        const QString name =
            QStringLiteral("プレビュー-") + QString::fromUtf8(dorvo::reports::FindReport(preview->Code())->name);
        if (!save(preview->Canvas(), name + QStringLiteral("-100%")))
            return 1;
        preview->Action(QStringLiteral("G50"))->trigger();
        if (!save(&harness.Frame(), name + QStringLiteral("-50%")))
            return 1;
    }
    reports.CloseWindows();
    // Each graph is opened in turn and the frame captured with it.
    for (const auto& [graph, name] : {std::pair{dorvo::reports::YGraph::Indicators, "12指標"},
                                      std::pair{dorvo::reports::YGraph::Groups, "4要素"},
                                      std::pair{dorvo::reports::YGraph::Contributions, "12指標-寄与度"}}) {
        reports.ShowGraph(graph);
        if (!save(&harness.Frame(), QStringLiteral("グラフ-") + QString::fromUtf8(name)))
            return 1;
    }
    reports.CloseWindows();
    // The capital-investment and review navigations of the simulation shown, as they open.
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonNABI_1)->trigger();
    if (!harness.Controller().Capital().Window() || !save(&harness.Frame(), QStringLiteral("設備投資ナビ")))
        return 1;
    // A closed navigation goes at once, and with it the rule that keeps the other commands shut.
    const auto gone = [] {
        // sendPostedEvents with DeferredDelete runs the pending deleteLater deletions at once
        // instead of at a later pass of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    harness.Controller().Capital().Close();
    gone();
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonNABI_2)->trigger();
    if (!harness.Controller().ReviewNavigation().Window() || !save(&harness.Frame(), QStringLiteral("経審ナビ")))
        return 1;
    harness.Controller().ReviewNavigation().Close();
    gone();
    // The journal pictures are taken only after both navigations have gone.
    if (!JournalPictures(harness, save))
        return 1;
    // The CSV import's file dialog as it opens in the user-data folder, and the proposal page with
    // its workbook button.
    QFileDialog importDialog(&harness.Frame(), QStringLiteral("CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ[完工高]"),
                             QString::fromStdString(harness.Desktop().Services().userDb.string()),
                             QStringLiteral("CSV (*.csv)"));
    // DontUseNativeDialog keeps the file dialog a Qt widget, so grab() can paint it.
    importDialog.setOption(QFileDialog::DontUseNativeDialog);
    importDialog.show();
    if (!save(&importDialog, QStringLiteral("CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ")))
        return 1;
    importDialog.close();
    harness.Controller().ShowTab(W::Review);
    // The button found by object name leads to its page. If the page's parent is a QStackedWidget,
    // that page is made current. Otherwise the review tab is captured as it stands.
    if (auto* proposal = harness.Sheets()->ReviewPage()->findChild<QAbstractButton*>(QStringLiteral("ComDExls"))) {
        if (auto* page = proposal->parentWidget(); page && page->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                stack->setCurrentWidget(page);
        }
    }
    if (!save(&harness.Frame(), QStringLiteral("経審のご提案")))
        return 1;
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::FileNew)->trigger();
    if (!save(&harness.Frame(), QStringLiteral("新規作成")))
        return 1;
    // Every notice the prompter collected during the run is listed on stderr to be looked at
    // afterwards.
    for (const auto& notice : harness.prompter.shown)
        std::fprintf(stderr, "message: %s\n", notice.text.c_str());
    harness.Frame().hide();
    // The joint-venture pictures on a second program started afresh on its own home.
    dorvo::test::DesktopHarness jointVenture;
    if (!jointVenture.Start() || !JointVenturePictures(jointVenture, save))
        return 1;
    // The comparison of 48期's datasets, opened on its real data, and the overview of the home.
    jointVenture.DoubleClick(jointVenture.Node(QStringLiteral("48期 実データ")));
    // The comparison opens as the active subwindow, which is maximized before the picture.
    jointVenture.Frame().Menus()->Action(dorvo::app::FrameItem::SimulationComparison)->trigger();
    if (auto* sub = jointVenture.Frame().Documents()->activeSubWindow())
        sub->showMaximized();
    if (!jointVenture.Desktop().Comparison().Window() ||
        !save(&jointVenture.Frame(), QStringLiteral("シミュレーション比較")))
        return 1;
    jointVenture.Desktop().Comparison().Close();
    jointVenture.Frame().Menus()->Action(dorvo::app::FrameItem::Overview)->trigger();
    // The spy waits up to 60,000 ms for the batch run's Finished signal. Without the signal the
    // run ends with 1.
    QSignalSpy finished(jointVenture.Desktop().Overview().Run(), &dorvo::app::ReviewBatchRun::Finished);
    if (!finished.wait(60000))
        return 1;
    if (auto* sub = jointVenture.Frame().Documents()->activeSubWindow())
        sub->showMaximized();
    if (!save(&jointVenture.Frame(), QStringLiteral("全社一覧")))
        return 1;
    // Every picture was written.
    return 0;
}
