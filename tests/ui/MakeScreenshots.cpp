// Writes a picture of the main frame (1280×800) with each tab of the data-entry window, for a
// look at the program as the user sees it: make screenshots.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <cstdio>

#include "DesktopHarness.h"
#include "app/BreakEvenCommand.h"
#include "app/DataOperations.h"
#include "app/FrameMenus.h"
#include "app/OptionsCommand.h"
#include "app/ReportCommands.h"
#include "app/RosterWindow.h"
#include "app/SimulationTitleDialog.h"
#include "app/TaxNavigationCommand.h"
#include "reports/ReportCatalogue.h"
#include "ui/BalanceDifferenceDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/DataEntryWindow.h"
#include "ui/TaxNavigationWindow.h"
#include "ui/PageCanvas.h"
#include "ui/PreviewWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 10));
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
    // The tax sheet of the real data, and the tax navigation opened on it.
    harness.Controller().ShowTab(W::Tax);
    if (!save(&harness.Frame(), QStringLiteral("税額表-48期-実データ")))
        return 1;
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
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonPPROP)->trigger();
    dorvo::ui::OptionsDialog* options = harness.Desktop().Options().Dialog();
    for (int page = 0; page < options->Pages()->count(); ++page) {
        options->Pages()->setCurrentIndex(page);
        if (!save(options, QStringLiteral("パラメータの設定-") + options->Pages()->tabText(page)))
            return 1;
    }
    options->reject();
    harness.DoubleClick(harness.Node(QStringLiteral("借入金圧縮案")));
    // The dialogs of the data operations, and the roster of the open period.
    dorvo::app::SimulationTitleDialog title(harness.Desktop().Session().Catalogue().files[0].periods[3], 1,
                                            harness.prompter);
    title.show();
    dorvo::BalanceSheetRow unbalanced = harness.Desktop().Session().Current().record.balance[0];
    unbalanced.資産合計 += 3;
    dorvo::ui::BalanceDifferenceDialog difference(unbalanced, dorvo::BalancePeriod::Base);
    difference.show();
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::ButtonADDS)->trigger();
    auto* roster = qobject_cast<dorvo::app::RosterWindow*>(
        harness.Controller().Operations().RosterSubWindow()->widget());
    if (!save(&title, QStringLiteral("シミュレーション追加")) ||
        !save(&difference, QStringLiteral("端数の調整")) ||
        !save(&harness.Frame(), QStringLiteral("技術職員名簿")))
        return 1;
    // The Window menu lists the roster while it is open.
    QMenu* windows = harness.Frame().Menus()->Menu(dorvo::app::FrameItem::WindowMenu);
    windows->popup(harness.Frame().mapToGlobal(QPoint(300, 20)));
    if (!save(windows, QStringLiteral("ウインドウメニュー")))
        return 1;
    windows->hide();
    emit roster->Grid()->cellDoubleClicked(0, 3);
    if (!roster->Qualifications() || !save(roster->Qualifications(), QStringLiteral("技術者資格一覧")))
        return 1;
    roster->Qualifications()->close();
    // The preview of the notice and of the mitigation list (the page at 100 % and the frame at
    // 50 %), and the three charts of the graph window.
    dorvo::app::ReportCommands& reports = harness.Controller().Reports();
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::PreviewReview)->trigger();
    dorvo::ui::PreviewWindow* preview = reports.PreviewShown();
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
    for (const auto& [graph, name] : {std::pair{dorvo::reports::YGraph::Indicators, "12指標"},
                                      std::pair{dorvo::reports::YGraph::Groups, "4要素"},
                                      std::pair{dorvo::reports::YGraph::Contributions, "12指標-寄与度"}}) {
        reports.ShowGraph(graph);
        if (!save(&harness.Frame(), QStringLiteral("グラフ-") + QString::fromUtf8(name)))
            return 1;
    }
    reports.CloseWindows();
    harness.Frame().Menus()->Action(dorvo::app::FrameItem::FileNew)->trigger();
    if (!save(&harness.Frame(), QStringLiteral("新規作成")))
        return 1;
    for (const auto& notice : harness.prompter.shown)
        std::fprintf(stderr, "message: %s\n", notice.text.c_str());
    return 0;
}
