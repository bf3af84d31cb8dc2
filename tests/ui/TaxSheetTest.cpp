// The 税額表 tab and the 税務ナビ window on the sample company's 48期: pre-tax profit 52,100,
// 資本金 50,000, 交際費 2,400, twelve months. Without entries: entertainment limit 3,000 (資本金 up
// to 50,000, the older rule), so 2,400 × 0.2 = 480 is not deductible and the taxable income is
// 52,580; corporation tax 8,000 × 0.22 + 44,580 × 0.3 = 15,134; enterprise tax (4,000 × 0.05 +
// 4,000 × 0.073 + 44,580 × 0.096) × 1.05 = 5,010.264 → 5,010; inhabitant tax 15,134 × 0.207 =
// 3,132.738 → 3,132; in total 23,276.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/OptionsCommand.h"
#include "app/commands/TaxNavigationCommand.h"
#include "base/AppSettings.h"
#include "base/OptionRules.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/OptionsDialog.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/windows/TaxNavigationWindow.h"
#include "ui/sheets/TaxSheetPage.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::SheetModel;
using dorvo::ui::TaxNavigationWindow;
using P = dorvo::ui::TaxSheetPage;
using W = dorvo::ui::DataEntryWindow;

namespace {

void SetLinkage(DesktopHarness& h, int linked, int type) {
    dorvo::TaxLinkage l = dorvo::ReadTaxLinkage(h.Desktop().Settings());
    l.simulationLinked = linked;
    l.postingType = static_cast<std::int16_t>(type);
    dorvo::WriteTaxLinkage(h.Desktop().Settings(), l);
}

// Enters the tax tab afresh (it is prepared on entering).
P* EnterTaxTab(DesktopHarness& h) {
    h.Controller().ShowTab(W::Company);
    h.Controller().ShowTab(W::Tax);
    QApplication::processEvents();
    return h.Sheets()->TaxPage();
}

void Type(dorvo::ui::SheetView* view, int row, int column, const QString& text) {
    QVERIFY(dorvo::test::TypeIntoGrid(view, row, column, text));
}

// The tax tab of 借入金圧縮案 with the tax link off (連動OFF/手動: entries and checklist taken).
P* UnlinkedSimulationTab(DesktopHarness& h) {
    SetLinkage(h, 0, 0);
    h.Open("借入金圧縮案");
    return EnterTaxTab(h);
}

QStringList Finals(const P* page, P::Column column) {
    QStringList out;
    for (int line = 0; line < P::FinalLineCount; ++line)
        out << page->FinalText(static_cast<P::FinalLine>(line), column);
    return out;
}

}  // namespace

class TaxSheetTest : public QObject {
    Q_OBJECT
  private slots:
    // The 480 of 48期 (2,400 × 0.2) is the part of 交際費 that is not deductible: the tab names it
    // so, in the words of the printed tax table.
    void theEntertainmentLineIsItsNonDeductiblePart() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        SheetModel* m = EnterTaxTab(h)->Computation();
        QCOMPARE(m->Value(P::EntertainmentRow, P::LabelColumn).toString(), QStringLiteral("交際費の不算入額"));
        QCOMPARE(m->Number(P::EntertainmentRow, P::AutomaticColumn), 480.0);
    }

    // A deduction of 10,000 under a label of the user's own on a simulation with the tax link
    // off: taxable 42,580; corporation tax 1,760 + 34,580 × 0.3 = 12,134; enterprise tax (492 +
    // 34,580 × 0.096) × 1.05 = 4,002.264 → 4,002; inhabitant tax 12,134 × 0.207 = 2,511.738 →
    // 2,511; total 18,647, 35.79 % of 52,100.
    void aDeductionTypedOnASimulationLowersTheTaxesAndIsThereAfterARestart() {
        DesktopHarness h;
        QVERIFY(h.Start());
        P* page = UnlinkedSimulationTab(h);
        const QStringList before = {"15,134", "5,010", "3,132", "23,276", "44.68 %"};
        QCOMPARE(Finals(page, P::ManualColumn), before);
        QVERIFY(!h.Sheets()->HasChanges());
        const QString label = QStringLiteral("自社の減算項目");
        Type(page->ComputationView(), P::FirstDeductionRow, P::LabelColumn, label);
        Type(page->ComputationView(), P::FirstDeductionRow, P::ManualColumn, QStringLiteral("10000"));
        QCOMPARE(page->Computation()->Number(P::TaxableRow, P::ManualColumn), 42580.0);
        QCOMPARE(Finals(page, P::ManualColumn),
                 QStringList({"12,134", "4,002", "2,511", "18,647", "35.79 %"}));
        QCOMPARE(Finals(page, P::AutomaticColumn), before);
        QVERIFY(h.Sheets()->HasChanges());
        QVERIFY(h.Sheets()->Save());

        QVERIFY(h.Restart());
        h.Open("借入金圧縮案");
        page = EnterTaxTab(h);
        QCOMPARE(page->Computation()->Value(P::FirstDeductionRow, P::LabelColumn).toString(), label);
        QCOMPARE(page->Computation()->Number(P::FirstDeductionRow, P::ManualColumn), 10000.0);
        QCOMPARE(page->FinalText(P::FinalTotal, P::ManualColumn), QStringLiteral("18,647"));
    }

    // What each variant takes: the checklist only with the link off, the credits not with the
    // link on, no entries at all under 連動ON/自動; the automatic column never.
    void eachVariantLocksWhatItDoesNotTake() {
        DesktopHarness h;
        QVERIFY(h.Start());
        const struct {
            const char* node;
            int linked, type;
            bool checklist, credits, items;
        } cases[] = {
            {"48期 実データ", 1, 0, false, true, true},   // real data
            {"借入金圧縮案", 1, 0, false, false, false},  // 連動ON/自動
            {"借入金圧縮案", 1, 1, false, false, true},   // 連動ON/手動
            {"借入金圧縮案", 0, 0, true, true, true},     // 連動OFF/手動
        };
        // The line above the grid says why nothing can be typed exactly when no item can be.
        for (const auto& c : cases) {
            SetLinkage(h, c.linked, c.type);
            h.Open(c.node);
            const P* page = EnterTaxTab(h);
            const SheetModel* m = page->Computation();
            const QString name =
                QString::fromUtf8(c.node) + QString::number(c.linked) + QString::number(c.type);
            QVERIFY2(page->Checklist()->IsLocked(0, 1) != c.checklist, qPrintable(name));
            QVERIFY2(m->IsLocked(P::FirstCreditRow + 1, P::ManualColumn) != c.credits, qPrintable(name));
            QVERIFY2(m->IsLocked(P::FirstDeductionRow, P::ManualColumn) != c.items, qPrintable(name));
            QVERIFY2(m->IsLocked(P::FirstAdditionRow, P::LabelColumn) != c.items, qPrintable(name));
            QVERIFY2(page->AutomaticPlanNote()->isVisible() != c.items, qPrintable(name));
            for (int row = 0; row < P::RowCount; ++row)
                QVERIFY2(m->IsLocked(row, P::AutomaticColumn), qPrintable(name));
        }
        // On real data the checklist takes nothing and the profit is the statement's.
        h.Open("48期 実データ");
        SetLinkage(h, 1, 0);
        P* page = EnterTaxTab(h);
        QVERIFY(!page->Checklist()->setData(page->Checklist()->index(0, 1), QStringLiteral("1000"),
                                            Qt::EditRole));
        QCOMPARE(page->Checklist()->Number(0, 1), 0.0);
        QCOMPARE(page->AdjustedProfitText(), QStringLiteral("52,100"));
    }

    // Under 連動ON/自動 typing is refused, and the line above the grid names where entries are
    // turned on, in the words of the menu and of the options dialog; choosing 手入力 there hides
    // the line and the sheet takes a deduction.
    void theComputedPlanSaysWhereEntriesAreTurnedOn() {
        DesktopHarness h;
        QVERIFY(h.Start());
        SetLinkage(h, 1, 0);
        h.Open("借入金圧縮案");
        P* page = EnterTaxTab(h);
        const QLabel* note = page->AutomaticPlanNote();
        QVERIFY(note->isVisible());
        SheetModel* m = page->Computation();
        QVERIFY(!m->setData(m->index(P::FirstDeductionRow, P::ManualColumn), QStringLiteral("10000"),
                            Qt::EditRole));
        QString menu = h.Frame().Menus()->Action(FrameItem::Options)->text();
        menu.truncate(menu.indexOf(QLatin1Char('(')));
        h.Frame().Menus()->Action(FrameItem::ButtonPPROP)->trigger();
        QApplication::processEvents();
        dorvo::ui::OptionsDialog* d = h.Desktop().Options().Dialog();
        QVERIFY(d);
        const QRadioButton* manual = d->TaxColumn(dorvo::kManualTaxColumn);
        const QString tab = d->Pages()->tabText(d->Pages()->indexOf(d->TaxColumnFrame()->parentWidget()));
        for (const QString& words : {menu, tab, d->TaxColumnFrame()->title(), manual->text()})
            QVERIFY2(note->text().contains(words), qPrintable(words));
        d->TaxColumn(dorvo::kManualTaxColumn)->click();
        d->reject();
        QApplication::processEvents();
        QVERIFY(!note->isVisible());
        h.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.Frame()));
        Type(page->ComputationView(), P::FirstDeductionRow, P::ManualColumn, QStringLiteral("10000"));
        QCOMPARE(m->Number(P::FirstDeductionRow, P::ManualColumn), 10000.0);
    }

    // With the link off, 1,000 on the checklist lowers the profit the simulation's tax starts from.
    void theChecklistLowersTheProfitOfASimulationWithTheLinkOff() {
        DesktopHarness h;
        QVERIFY(h.Start());
        P* page = UnlinkedSimulationTab(h);
        Type(page->ChecklistView(), 2, 1, QStringLiteral("1000"));
        QCOMPARE(page->Checklist()->Number(P::kChecklistTotalRow, 1), 1000.0);
        QCOMPARE(page->BaseProfitText(), QStringLiteral("52,100"));
        QCOMPARE(page->AdjustedProfitText(), QStringLiteral("51,100"));
        QCOMPARE(page->Computation()->Number(P::ProfitRow, P::ManualColumn), 51100.0);
        QVERIFY(h.Sheets()->HasChanges());
    }

    // A loss carried forward of 20,000 on 48期: taxable 32,580; corporation tax 1,760 + 24,580 ×
    // 0.3 = 9,134; inhabitant tax 9,134 × 0.173 = 1,580.182 → 1,580 (at most 10,000); enterprise
    // tax (492 + 24,580 × 0.096) × 1.05 = 2,994.264 → 2,994; total 13,708, 9,568 below 23,276.
    void theNavigationComparesATriedLossCarriedForwardWithTheCurrentTax() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        QAction* window = h.Frame().Menus()->Action(FrameItem::WindowTaxNavigation);
        QVERIFY(window->isEnabled() && window->isVisible());
        h.Frame().Menus()->Action(FrameItem::ButtonADD2)->trigger();
        TaxNavigationWindow* nav = h.Controller().TaxNavigation().Window();
        QVERIFY(nav);
        SheetModel* cmp = nav->Comparison();
        constexpr int kTaxable = 1, kCorporation = 3, kTotal = 12;
        QCOMPARE(cmp->Value(kTotal, 0).toString(), QStringLiteral("最終合計税額"));
        QCOMPARE(cmp->Number(kTotal, 1), 23276.0);
        QCOMPARE(cmp->Number(kTotal, 3), 0.0);
        QVERIFY(nav->Sheet(TaxNavigationWindow::LossesCarried)
                    ->setData(nav->Sheet(TaxNavigationWindow::LossesCarried)->index(1, 2),
                              QStringLiteral("20000"), Qt::EditRole));
        QCOMPARE(nav->Sheet(TaxNavigationWindow::LossesCarried)->Number(TaxNavigationWindow::kTotalRow, 2),
                 20000.0);
        const struct {
            int row;
            double current, navigated, difference;
        } expected[] = {{kTaxable, 52580, 32580, -20000},
                        {kCorporation, 15134, 9134, -6000},
                        {kTotal, 23276, 13708, -9568}};
        for (const auto& e : expected) {
            QCOMPARE(cmp->Number(e.row, 1), e.current);
            QCOMPARE(cmp->Number(e.row, 2), e.navigated);
            QCOMPARE(cmp->Number(e.row, 3), e.difference);
        }
        QCOMPARE(nav->Hints()->Value(TaxNavigationWindow::kTotalRow, 0).toString(),
                 QStringLiteral("  合  計"));
        // The navigation is a trial: the dataset is not changed.
        QVERIFY(!h.Sheets()->HasChanges());
    }

    // 60,000 of losses against 48期's income of 52,580: 52,580 is deducted and 7,420 carried into
    // the next period, under both tables of losses; taxable income and every tax 0 (23,276 less).
    void lossesAboveTheIncomeAreCarriedForwardNotTaxedBelowZero() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        h.Frame().Menus()->Action(FrameItem::ButtonADD2)->trigger();
        TaxNavigationWindow* nav = h.Controller().TaxNavigation().Window();
        QVERIFY(nav);
        SheetModel* losses = nav->Sheet(TaxNavigationWindow::LossesCarried);
        QVERIFY(losses->setData(losses->index(1, 2), QStringLiteral("60000"), Qt::EditRole));
        QCOMPARE(losses->Number(TaxNavigationWindow::kTotalRow, 2), 60000.0);
        const SheetModel* cmp = nav->Comparison();
        constexpr int kTaxable = 1, kDeducted = 2, kTotal = 12;
        const struct {
            int row;
            double current, navigated, difference;
        } expected[] = {
            {kTaxable, 52580, 0, -52580}, {kDeducted, 0, 52580, 52580}, {kTotal, 23276, 0, -23276}};
        for (const auto& e : expected) {
            QCOMPARE(cmp->Number(e.row, 1), e.current);
            QCOMPARE(cmp->Number(e.row, 2), e.navigated);
            QCOMPARE(cmp->Number(e.row, 3), e.difference);
        }
        QCOMPARE(nav->Sheet(TaxNavigationWindow::Corporation)->Number(TaxNavigationWindow::Taxable, 1), 0.0);
        for (auto page : {TaxNavigationWindow::LossesCarried, TaxNavigationWindow::DisasterLosses}) {
            QCOMPARE(nav->LossText(page, TaxNavigationWindow::LossesUsed), QStringLiteral("52,580"));
            QCOMPARE(nav->LossText(page, TaxNavigationWindow::LossesCarriedOver), QStringLiteral("7,420"));
        }
    }
};

QTEST_MAIN(TaxSheetTest)
#include "TaxSheetTest.moc"
