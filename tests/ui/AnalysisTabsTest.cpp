// The 分析決算書 and キャッシュ・フロー tabs and the break-even window on the sample company's 48期
// (previous period 47期).
//
// Cash flow of 48期, worked from the sample's statements: operating 30,739 + 9,500 + 41 − 2,080 −
// 8,320 − 260 + 8,580 + 468 − 2,000 = 36,668; investing −9,500; financing −3,000 (the
// simulation 借入金圧縮案 also repays 50,000 of short-term loans: −53,000); closing 216,802 +
// 24,168 = 240,970 against cash of 220,318 (simulation 190,970 against 170,318): a difference of
// 20,652 in both.
//
// Break-even of 48期: sales 1,016,000; 経費 131,060 (140,560 less depreciation 9,500). Fixed costs
// 80,320 + 131,060 × 0.8 + 83,960 + 9,500 + 2,400 + 7,800 = 288,828; variable costs 220,880 +
// 40,160 + 381,520 + 131,060 × 0.2 + 8,400 = 677,172; marginal profit 338,828 (33.35 %); DOL
// 338,828 ÷ 57,800 = 5.86.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/commands/BreakEvenCommand.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/StatusPanels.h"
#include "ui/sheets/AnalyticPage.h"
#include "ui/sheets/BalanceSheetPage.h"
#include "ui/windows/BreakEvenChart.h"
#include "ui/windows/BreakEvenWindow.h"
#include "ui/sheets/CashFlowPage.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/PreviewWindow.h"
#include "ui/grid/SubWindow.h"
#include "app/commands/ReportCommands.h"
#include "app/frame/FrameController.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

using dorvo::CostList;
using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::AnalyticPage;
using dorvo::ui::BreakEvenWindow;
using dorvo::ui::CashFlowPage;
using dorvo::ui::SheetModel;
using W = dorvo::ui::DataEntryWindow;

namespace {

constexpr const char* kReal = "48期 実データ";
constexpr const char* kSimulation = "借入金圧縮案";

// Enters a tab as the user does; the result tabs compute on entering.
void Enter(DesktopHarness& h, int tab) {
    h.Frame().Menus()->Action(dorvo::app::WindowTabItem(tab))->trigger();
    QApplication::processEvents();
}

// Enters an amount on the 貸借対照表 tab: `assets` or liabilities grid, line row, period slot.
void EnterBalance(DesktopHarness& h, bool assets, int row, int slot, double add) {
    Enter(h, W::Balance);
    dorvo::ui::BalanceSheetPage* page = h.Sheets()->BalancePage();
    SheetModel* m = (assets ? page->AssetsView() : page->LiabilitiesView())->Sheet();
    const int column = 3 - slot;  // two periods, the base period last
    QVERIFY(m->setData(m->index(row, column), m->Number(row, column) + add, Qt::EditRole));
}

QString StatusOf(DesktopHarness& h) {
    return h.Frame().Status()->Text(1);
}

// The break-even window opened from the Tools menu.
BreakEvenWindow* OpenBreakEven(DesktopHarness& h) {
    h.Frame().Menus()->Action(FrameItem::BreakEven)->trigger();
    QApplication::processEvents();
    return h.Desktop().BreakEven().Window();
}

void SetCell(SheetModel* m, int row, int column, const QVariant& value) {
    QVERIFY2(m->setData(m->index(row, column), value, Qt::EditRole), qPrintable(value.toString()));
}

}  // namespace

class AnalysisTabsTest : public QObject {
    Q_OBJECT
  private slots:
    // Both periods' amounts and shares; a larger cash balance raises the share of current assets:
    // (480,015 + 100,000) ÷ (698,915 + 100,000) = 72.6 %.
    void theAnalyticTabShowsBothPeriodsAndFollowsTheBalanceSheet() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open(kReal);
        Enter(h, W::Analytic);
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Analytic));
        const AnalyticPage* page = h.Sheets()->AnalyticTab();
        const SheetModel* pl = page->IncomeGrid();
        const SheetModel* bs = page->BalanceGrid();
        constexpr int first = AnalyticPage::kHeadRows;
        const struct {
            const SheetModel* grid;
            int line;
            const char* caption;
            const char* previous;
            const char* previousShare;
            const char* base;
            const char* baseShare;
        } rows[] = {
            {pl, 0, "売上高", "964,000", "99.7 %", "1,016,000", "99.7 %"},
            {pl, 7, "営業利益", "54,940", "5.7 %", "57,800", "5.7 %"},
            {bs, 0, "流動資産", "463,540", "67.9 %", "480,015", "68.7 %"},
            {bs, 6, "負債合計", "505,188", "74.0 %", "516,576", "73.9 %"},
            {bs, 7, "有利子負債", "274,000", "", "274,000", ""},
            {bs, 8, "資本金", "50,000", "7.3 %", "50,000", "7.2 %"},
        };
        for (const auto& r : rows) {
            const int row = first + r.line;
            QCOMPARE(r.grid->DisplayText(row, AnalyticPage::CaptionColumn), QString::fromUtf8(r.caption));
            QCOMPARE(r.grid->DisplayText(row, AnalyticPage::PreviousAmount), QString::fromUtf8(r.previous));
            QCOMPARE(r.grid->DisplayText(row, AnalyticPage::PreviousPercent),
                     QString::fromUtf8(r.previousShare));
            QCOMPARE(r.grid->DisplayText(row, AnalyticPage::BaseAmount), QString::fromUtf8(r.base));
            QCOMPARE(r.grid->DisplayText(row, AnalyticPage::BasePercent), QString::fromUtf8(r.baseShare));
        }
        EnterBalance(h, true, 1, 1, 100000);
        Enter(h, W::Analytic);
        QCOMPARE(bs->DisplayText(first, AnalyticPage::BaseAmount), QStringLiteral("580,015"));
        QCOMPARE(bs->DisplayText(first, AnalyticPage::BasePercent), QStringLiteral("72.6 %"));
        QCOMPARE(bs->DisplayText(first, AnalyticPage::PreviousPercent), QStringLiteral("67.9 %"));
    }

    // The dataset's own column, and a balance-sheet entry moving the difference by what the lines
    // make of it: more cash this year is only checked against (−100); more notes payable are
    // cash kept (+100 through 5.支払債務); more cash a year before opens higher (+100); land inside
    // the tangible assets moves nothing (+100 on 1.減価償却資産, −100 on 2.土地); a long-term loan
    // brings cash in (+100).
    void theCashFlowDifferenceFollowsABalanceSheetEntry() {
        DesktopHarness h;
        QVERIFY(h.Start());
        const struct {
            const char* name;
            bool assets;
            int row, slot;
            double change;
        } entries[] = {
            {"base cash", true, 1, 1, -100},
            {"base notes payable", false, 1, 1, 100},
            {"previous cash", true, 1, 2, 100},
            {"base land", true, 13, 1, 0},
            {"base long-term loans", false, 12, 1, 100},
        };
        for (const char* node : {kReal, kSimulation}) {
            h.Open(node);
            Enter(h, W::CashFlow);
            CashFlowPage* page = h.Sheets()->CashFlowTab();
            const bool simulation = QByteArray(node) == kSimulation;
            QCOMPARE(page->Grid()->DisplayText(0, CashFlowPage::AmountColumn),
                     simulation ? QStringLiteral("ｼﾐｭﾚｰｼｮﾝ結果") : QStringLiteral("基準決算"));
            QCOMPARE(page->Statement().financing, simulation ? -53000.0 : -3000.0);
            double expected = 20652;
            QCOMPARE(page->Statement().Difference(), expected);
            QCOMPARE(page->NextStatus(), QStringLiteral("C/F 差異　= 20,652"));
            for (const auto& e : entries) {
                EnterBalance(h, e.assets, e.row, e.slot, 100);
                Enter(h, W::CashFlow);
                expected += e.change;
                QVERIFY2(page->Statement().Difference() == expected, e.name);
            }
            QCOMPARE(page->NextStatus(), QStringLiteral("C/F 差異　= 20,852"));
        }
    }

    // The balance watch writes the difference into the status line; a click on a line shows its
    // definition for ten ticks instead. The diagnosis stands beside the grid.
    void theStatusLineShowsTheDifferenceOrTheDefinitionOfTheLineClicked() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open(kReal);
        Enter(h, W::CashFlow);
        QVERIFY(QTest::qWaitFor([&] { return StatusOf(h) == QStringLiteral("C/F 差異　= 20,652"); }, 3000));
        CashFlowPage* page = h.Sheets()->CashFlowTab();
        // Operating ≥ 0, investing < 0, free ≥ 0, financing < 0.
        const QString diagnosis = page->Comment()->toPlainText();
        QVERIFY(
            diagnosis.startsWith(QStringLiteral("営業活動によるキャッシュ・フロー\n"
                                                "　営業キャッシュ・フローは多ければ多いほど良好です。\n")));
        QVERIFY(diagnosis.contains(QStringLiteral("　どのような固定資産を購入してマイナス（△）")));
        QVERIFY(
            diagnosis.contains(QStringLiteral("  営業キャッシュ・フローの範囲内の投資ですから良好です。")));
        QVERIFY(diagnosis.contains(QStringLiteral("  財務キャッシュ・フローのマイナス（△）が数期も続いて")));

        const int row = CashFlowPage::RowOfLine(23);  // 1.短期借入金の増加(+)･減少(-)
        QCOMPARE(page->Grid()->DisplayText(row, 0), QStringLiteral("1.短期借入金の増加(+)･減少(-)"));
        QTest::mouseClick(page->View()->viewport(), Qt::LeftButton, {},
                          page->View()->visualRect(page->Grid()->index(row, 1)).center());
        const QString definition = QStringLiteral("‐(前期〔短期借入金〕-当期〔短期借入金〕)");
        QVERIFY(QTest::qWaitFor([&] { return StatusOf(h) == definition; }, 3000));
        int ticks = 1;
        while (page->NextStatus() == definition)
            ++ticks;
        QVERIFY2(ticks <= CashFlowPage::kDefinitionTicks, qPrintable(QString::number(ticks)));
        QCOMPARE(page->NextStatus(), QStringLiteral("C/F 差異　= 20,652"));
        // Another window in front (the break-even analysis) has the status line: the difference
        // of the sheets behind it is no longer repeated there.
        QVERIFY(OpenBreakEven(h));
        const QString cashFlow = QStringLiteral("C/F 差異　= 20,652");
        QVERIFY(QTest::qWaitFor([&] { return StatusOf(h) != cashFlow && StatusOf(h) != definition; }, 5000));
        QTest::qWait(1200);
        QVERIFY(StatusOf(h) != cashFlow);
    }

    // Opening hides the explorer; 経費 set to 70 in the fixed list takes 30 in the variable list
    // and recomputes at once: 131,060 × 0.1 = 13,106 moves from fixed to variable costs (272,722
    // and 690,278, marginal profit 325,722). The financing cost among the fixed costs is 6,200 +
    // 900 − 1,500 less the interest received: other non-operating income lowers it. 外注費 chosen twice in one list is refused. Closing
    // brings the explorer back.
    void theBreakEvenWindowRecomputesWhenAMultiplierChanges() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open(kReal);
        QVERIFY(h.Frame().ExplorerShown());
        BreakEvenWindow* w = OpenBreakEven(h);
        QVERIFY(w);
        QVERIFY(!h.Frame().ExplorerShown());
        QCOMPARE(w->windowTitle(), QStringLiteral("損益分岐点分析"));
        const struct {
            int figure;
            const char* text;
        } before[] = {{0, "1,016,000"}, {7, "285,828"},  {9, "677,172"},
                      {11, "338,828"},  {12, "33.35 %"}, {16, "5.9"}};
        for (const auto& f : before)
            QCOMPARE(w->ResultText(f.figure), QString::fromUtf8(f.text));
        QCOMPARE(w->Chart()->Plot().scale->step, 2.0);
        QCOMPARE(w->Chart()->Plot().scale->axisMax, 16.0);
        // プレビュー puts the analysis as it stands on the break-even page: the figures beside the
        // chart, caption at 269 mm and value at 336 mm, the first row's middle at 228 mm.
        w->CommandButton(BreakEvenWindow::Preview)->click();
        dorvo::ui::PreviewWindow* preview = h.Controller().Reports().PreviewShown();
        QVERIFY(preview);
        QCOMPARE(preview->Code(), 19);
        QCOMPARE(preview->Shown().pages.size(), std::size_t(1));
        const auto textAt = [&](double x, double y) {
            for (const auto& item : preview->Shown().pages[0].items) {
                const auto* t = std::get_if<dorvo::reports::TextItem>(&item);
                if (t && std::abs(t->x - x) < 1e-9 && std::abs(t->y - y) < 1e-9)
                    return QString::fromStdString(t->text);
            }
            return QString();
        };
        QCOMPARE(textAt(336, 228), QStringLiteral("1,016,000"));
        QCOMPARE(textAt(269, 228), w->ResultCaption(0));
        QCOMPARE(textAt(128.5, 247), QStringLiteral("損益分岐点分析"));
        dorvo::ui::CloseWindowOf(preview);

        SheetModel* fixed = w->CostGrid(CostList::Fixed);
        SheetModel* variable = w->CostGrid(CostList::Variable);
        QCOMPARE(fixed->DisplayText(2, BreakEvenWindow::LabelColumn), QStringLiteral("経費"));
        QCOMPARE(fixed->DisplayText(2, BreakEvenWindow::ValueColumn), QStringLiteral("104,848"));
        SetCell(fixed, 2, BreakEvenWindow::MultiplierColumn, 70);
        QCOMPARE(variable->DisplayText(4, BreakEvenWindow::LabelColumn), QStringLiteral("経費"));
        QCOMPARE(variable->Number(4, BreakEvenWindow::MultiplierColumn), 30.0);
        QCOMPARE(variable->DisplayText(4, BreakEvenWindow::ValueColumn), QStringLiteral("39,318"));
        const struct {
            int figure;
            const char* text;
        } after[] = {{7, "272,722"}, {9, "690,278"}, {11, "325,722"}};
        for (const auto& f : after)
            QCOMPARE(w->ResultText(f.figure), QString::fromUtf8(f.text));

        SetCell(variable, 6, BreakEvenWindow::LabelColumn, QStringLiteral("外注費"));
        QCOMPARE(variable->DisplayText(6, BreakEvenWindow::LabelColumn), QString());
        QCOMPARE(variable->DisplayText(3, BreakEvenWindow::LabelColumn), QStringLiteral("外注費"));

        w->CommandButton(BreakEvenWindow::Close)->click();
        QVERIFY(QTest::qWaitFor([&] { return !h.Desktop().BreakEven().Window(); }, 3000));
        QVERIFY(h.Frame().ExplorerShown());
    }

    // Without sales the analysis does not open: 完成工事高 and 兼業売上高 typed as 0.
    void aPeriodWithoutSalesIsRefused() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open(kReal);
        Enter(h, W::Income);
        SheetModel* upper = h.Sheets()->IncomeUpperView()->Sheet();
        for (int row : {1, 2})
            SetCell(upper, row, 2, 0);
        QVERIFY(!OpenBreakEven(h));
        QVERIFY(!h.prompter.shown.empty());
        QCOMPARE(h.prompter.shown.back().text, std::string("売上高がありません。"));
        QCOMPARE(h.prompter.shown.back().title, std::string("データの解析"));
        QVERIFY(h.Frame().ExplorerShown());
    }
};

QTEST_MAIN(AnalysisTabsTest)
#include "AnalysisTabsTest.moc"
