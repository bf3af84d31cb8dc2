// The capital-investment navigation on the sample company's simulation 借入金圧縮案 of 48期
// (capital 50,000: class 2; cash 170,318; 有形固定資産 185,000; depreciation 9,500; one approved
// slip), with the tax link on and the manual column (連動ON/手動), whose worksheet credits count.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/commands/CapitalNavigationCommand.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JournalCommand.h"
#include "ui/windows/CapitalNavigationWindow.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/journal/JournalWindow.h"
#include "ui/windows/NaviDialogs.h"
#include "ui/grid/NumericBox.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SubWindow.h"
#include "ui/sheets/TaxSheetPage.h"

using dorvo::Financing;
using dorvo::Measure;
using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::CapitalNavigationWindow;
using W = dorvo::ui::DataEntryWindow;
using P = dorvo::ui::TaxSheetPage;

namespace {

// Records every notice the capital command raises through its ask and shortage hooks, so tests can
// check them without real dialogs. Each ask returns answer, and a test changes it between clicks
// to steer the preview's question.
struct Dialogs {
    std::vector<dorvo::Notice> asked, shortages;
    int answer = 1;  // Dialog2: 1 OK, 2 Cancel
};

// Sets simulationLinked and postingType to 1 and writes them before the simulation 借入金圧縮案 is
// opened from the expanded 48期 node. It then replaces the command's ask and shortage hooks with
// recorders and triggers the given frame action. The hooks capture d by reference, so d must
// outlive every later click on the window. The returned pointer is whatever window the command
// holds after the trigger, and the callers check it for null.
CapitalNavigationWindow* OpenNavigation(DesktopHarness& h, Dialogs& d,
                                        FrameItem item = FrameItem::ButtonNABI_1) {
    dorvo::TaxLinkage l = dorvo::ReadTaxLinkage(h.Desktop().Settings());
    l.simulationLinked = 1;
    l.postingType = 1;
    dorvo::WriteTaxLinkage(h.Desktop().Settings(), l);
    h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
    h.DoubleClick(h.Node(QStringLiteral("借入金圧縮案")));
    auto& command = h.Controller().Capital();
    // The bool argument is ignored, and the button number comes straight from d.answer, so 1 goes
    // on and 2 cancels.
    command.ask = [&d](const dorvo::Notice& n, bool) {
        d.asked.push_back(n);
        return d.answer;
    };
    command.shortage = [&d](const dorvo::Notice& n, const std::vector<dorvo::PreviewRow>&) {
        d.shortages.push_back(n);
    };
    h.Frame().Menus()->Action(item)->trigger();
    return command.Window();
}

// Sets the value and then emits NumberEdited by hand, the signal the window reacts to for a typed
// number. Each call therefore acts like a user's edit, whether or not SetNumber signals by itself.
void Type(dorvo::ui::NumericBox* box, double value) {
    box->SetNumber(value);
    emit box->NumberEdited(value);
}

// An empty cell has no item, so this returns an empty string instead of dereferencing null. A
// missing cell then fails the comparison rather than crashing.
QString Cell(const QTableWidget* grid, int row, int column) {
    return grid->item(row, column) ? grid->item(row, column)->text() : QString();
}

// Closes every modal dialog that comes up (the of-which question of a checked line) as Cancel.
struct ModalCloser {
    // Polling is needed because a modal dialog runs its own event loop and blocks the click that
    // opened it. The timer still fires inside that loop, so the dialog closes and the click
    // returns. The timer is a member, so polling stops when the closer is destroyed.
    ModalCloser() {
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        timer.start();
    }
    QTimer timer;
};

}  // namespace

// Each slot builds its own DesktopHarness and starts it, so every test begins from the freshly
// loaded sample rather than from what an earlier slot issued or approved.
class CapitalNavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void aPurchaseIssuedAndApprovedPutsTheCreditIntoTheWorksheetOnce() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Dialogs d;
        CapitalNavigationWindow* w = OpenNavigation(h, d);
        QVERIFY(w);
        // While the navigation is open, the explorer tree is disabled, the window menu shows its
        // capital entry, and the SIWAKE button is disabled.
        QVERIFY(!h.Frame().Explorer()->Tree()->isEnabled());
        QVERIFY(h.Frame().Menus()->Action(FrameItem::WindowCapital)->isVisible());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::ButtonSIWAKE)->isEnabled());
        QVERIFY(w->FinancingOption(Financing::OwnFunds)->isChecked());
        QCOMPARE(w->CapitalClass(), 2);

        // 1,800 qualifies for the special depreciation only, 2,000 for both.
        Type(w->PriceBox(), 1800);
        QVERIFY(w->MeasureOption(Measure::SpecialDepreciation)->isEnabled());
        QVERIFY(!w->MeasureOption(Measure::TaxCredit)->isEnabled());
        Type(w->PriceBox(), 2000);
        QVERIFY(w->MeasureOption(Measure::TaxCredit)->isEnabled());
        // With own funds chosen by default, the first raised box carries the whole price of 2,000.
        QCOMPARE(w->RaisedBox(0)->text(), QStringLiteral("2,000"));
        // 2,000 × 0.369 = 738; next year 465.678 → 466.
        QCOMPARE(w->ShownText(CapitalNavigationWindow::OrdinaryThisYear), QStringLiteral("738"));
        QCOMPARE(w->ShownText(CapitalNavigationWindow::OrdinaryNextYear), QStringLiteral("466"));
        // Choosing the tax credit shows its frame, and its figures below are what later land in
        // the worksheet's manual column.
        w->MeasureOption(Measure::TaxCredit)->click();
        QVERIFY(w->FrameShown(Measure::TaxCredit));
        // 7 % of 2,000 = 140, far below a fifth of the corporation tax on about 51,000 of income;
        // the local-tax credit 140 × 0.173 = 24.22 → 24; nothing is left for next year.
        QCOMPARE(w->ShownText(CapitalNavigationWindow::CorporationThisYear), QStringLiteral("140"));
        QCOMPARE(w->ShownText(CapitalNavigationWindow::LocalThisYear), QStringLiteral("24"));
        QCOMPARE(w->ShownText(CapitalNavigationWindow::CorporationNextYear), QStringLiteral("0"));

        // No question is asked here because the only source is own funds at 100 %, with nothing
        // borrowed.
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QVERIFY(d.asked.empty());
        const QTableWidget* grid = w->PreviewGrid();
        QCOMPARE(grid->rowCount(), 3);
        // Traced: the asset rises by the price less this year's depreciation, 2,000 − 738 = 1,262,
        // giving 185,000 + 1,262 = 186,262. Cash falls by the price, 170,318 − 2,000 = 168,318.
        // Depreciation rises by 738, 9,500 + 738 = 10,238.
        const QStringList expected[] = {{"有形固定資産", "185,000", "1,262", "186,262"},
                                        {"現金預金", "170,318", "-2,000", "168,318"},
                                        {"当期減価償却実施額", "9,500", "738", "10,238"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(Cell(grid, r, c), expected[r][c]);
        QVERIFY(w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        // Taken before the slip is issued, so the later comparison shows the approved slip added
        // no tax line to the link figure.
        const double journalTax = h.Desktop().Session().Current().record.link.journalTax;

        // Created before Issue, because checking the issued lines can raise the modal of-which
        // question, and that would otherwise block the click.
        ModalCloser closer;
        w->Button(CapitalNavigationWindow::Issue)->click();
        dorvo::ui::JournalWindow* journal = h.Controller().Journal().Window();
        QVERIFY(journal);
        QVERIFY(journal->InNavigation());
        // 2 / 2 means the issued slip follows the one approved slip already in the period.
        QCOMPARE(journal->CounterText(), QStringLiteral("2 / 2"));
        QCOMPARE(journal->TitleBox()->text(), QStringLiteral("設備投資ｼﾐｭﾚｰｼｮﾝ。(自己資本による購入)"));
        QVERIFY(!w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        QTest::qWait(1200);  // the lines are checked as if typed
        journal->ApproveShown();
        QVERIFY(journal->Shown().approved);
        // Closing the journal window after approval also ends the navigation. QTRY_VERIFY polls
        // because that closing completes through the event loop.
        dorvo::ui::CloseWindowOf(journal);
        QTRY_VERIFY(!h.Controller().Capital().IsOpen());

        const dorvo::PeriodRecord& record = h.Desktop().Session().Current().record;
        QCOMPARE(record.journal.size(), std::size_t(2));
        QCOMPARE(record.link.journalTax, journalTax);  // no tax line on the slip
        // The tax page is reached through a tab change before its worksheet is read.
        h.Controller().ShowTab(W::Company);
        h.Controller().ShowTab(W::Tax);
        const dorvo::ui::SheetModel* sheet = h.Sheets()->TaxPage()->Computation();
        // The credits sit in consecutive credit rows of the manual column: corporation 140, local
        // 24, and a total of 140 + 24 = 164.
        QCOMPARE(sheet->Number(P::FirstCreditRow, P::ManualColumn), 140.0);
        QCOMPARE(sheet->Number(P::FirstCreditRow + 1, P::ManualColumn), 24.0);
        QCOMPARE(sheet->Number(P::CreditTotalRow, P::ManualColumn), 164.0);
    }

    // The balance check runs before the window opens: an unbalanced previous period is reported
    // (information only) and the window opens all the same.
    void anUnbalancedPreviousPeriodIsReportedAndTheWindowStillOpens() {
        // Opens the simulation without OpenNavigation, so no hooks are replaced and the message is
        // caught by the harness prompter.
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        h.DoubleClick(h.Node(QStringLiteral("借入金圧縮案")));
        auto& balance = h.Desktop().Session().Current().record.balance;
        QVERIFY(balance.size() >= 2);
        // balance[1] is the previous period. Making assets one more than liabilities plus capital
        // unbalances it.
        balance[1].資産合計 = balance[1].負債資本合計 + 1;
        // Cleared so that only notices raised by the trigger below are counted.
        h.prompter.shown.clear();
        h.Frame().Menus()->Action(FrameItem::ButtonNABI_1)->trigger();
        QVERIFY(h.Controller().Capital().Window());
        QCOMPARE(h.prompter.shown.size(), std::size_t(1));
        QCOMPARE(h.prompter.shown[0].text, std::string("前期の貸借が一致していません、無視します。"));
        QCOMPARE(h.prompter.shown[0].title, std::string("Dorvo貸借対照表"));
    }

    // Covers three ways an unapproved slip is removed: closing the journal window, clicking 閉じる,
    // and closing the sub-window's close box. In every case the period's journal returns to its
    // single sample slip.
    void aDiscardedSlipGoesAndTheInputsStartAgain() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Dialogs d;
        CapitalNavigationWindow* w = OpenNavigation(h, d, FrameItem::CapitalNavigation);
        QVERIFY(w);
        // Rental disables the tax-credit option, and its preview's first row is the expense
        // account 経費.
        w->FinancingOption(Financing::Rental)->click();
        QVERIFY(!w->MeasureOption(Measure::TaxCredit)->isEnabled());
        Type(w->RentalBox(), 1200);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QCOMPARE(Cell(w->PreviewGrid(), 0, 0), QStringLiteral("経費"));
        w->Button(CapitalNavigationWindow::Issue)->click();
        dorvo::ui::JournalWindow* journal = h.Controller().Journal().Window();
        QVERIFY(journal);
        // Issuing adds the slip to the record at once, so the journal grows from 1 to 2 before any
        // approval.
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t(2));
        dorvo::ui::CloseWindowOf(journal);
        // Closing the journal window unapproved removes the slip, and the navigation stays open
        // with its inputs reset: rental 0, an empty preview and Issue disabled.
        QTRY_COMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t(1));
        QVERIFY(h.Controller().Capital().IsOpen());
        QCOMPARE(w->RentalBox()->Number(), 0.0);
        QCOMPARE(w->PreviewGrid()->rowCount(), 0);
        QVERIFY(!w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        // 閉じる while the journal window holds an issued slip: the slip goes with the navigation.
        Type(w->RentalBox(), 1200);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        w->Button(CapitalNavigationWindow::Issue)->click();
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t(2));
        w->Button(CapitalNavigationWindow::Close)->click();
        QTRY_VERIFY(!h.Controller().Capital().IsOpen());
        QVERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t(1));
        // The close box does what 閉じる does.
        w = OpenNavigation(h, d, FrameItem::CapitalNavigation);
        QVERIFY(w);
        w->FinancingOption(Financing::Rental)->click();
        Type(w->RentalBox(), 1200);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        w->Button(CapitalNavigationWindow::Issue)->click();
        QVERIFY(h.Controller().Journal().IsOpen());
        // The parent is the MDI sub-window, and close() returning true means the close was
        // accepted, not vetoed by the navigation.
        QVERIFY(qobject_cast<QMdiSubWindow*>(w->parentWidget())->close());
        QTRY_VERIFY(!h.Controller().Capital().IsOpen());
        QTRY_VERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t(1));
    }

    // キャンセル after the slip was approved in the journal window: the approved slip is part of
    // the dataset, and so are the statements it was posted into; the navigation just closes.
    void cancelAfterAnApprovalKeepsTheApprovedSlipsFigures() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Dialogs d;
        CapitalNavigationWindow* w = OpenNavigation(h, d);
        QVERIFY(w);
        // Read before the purchase, so the long-term borrowing can be checked as exactly 10,000
        // higher after approval.
        const double borrowedBefore = h.Desktop().Session().Current().record.balance[0].長期借入金;
        // 20,000 bought: half from cash, half borrowed long-term at 3 % (interest 300).
        Type(w->PriceBox(), 20000);
        // Share spin 0 is cash, and spin 2 is long-term borrowing. Rate box 1 belongs to spin 2,
        // as rate box 0 belongs to spin 1 in the next test.
        w->ShareSpin(0)->setValue(50);
        w->ShareSpin(2)->setValue(50);
        w->RateBox(1)->setText(QStringLiteral("3"));
        // QLineEdit emits textEdited only for user edits, not for setText, so the signal is sent
        // by hand.
        emit w->RateBox(1)->textEdited(w->RateBox(1)->text());
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QVERIFY(w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        ModalCloser closer;
        w->Button(CapitalNavigationWindow::Issue)->click();
        dorvo::ui::JournalWindow* journal = h.Controller().Journal().Window();
        QVERIFY(journal);
        QTest::qWait(1200);
        journal->ApproveShown();
        QVERIFY(journal->Shown().approved);
        // Cash 170,318 − 20,000 + 10,000 − 300 = 160,018; long-term borrowing up by 10,000.
        const dorvo::LoadedDataset& current = h.Desktop().Session().Current();
        QCOMPARE(current.record.balance[0].現貯金, 160018.0);
        const double borrowed = current.record.balance[0].長期借入金;
        QCOMPARE(borrowed, borrowedBefore + 10000);
        // Cancel after approval closes both windows and leaves the approved second slip and its
        // posted balances in place.
        w->Button(CapitalNavigationWindow::Cancel)->click();
        QTRY_VERIFY(!h.Controller().Capital().IsOpen());
        QTRY_VERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(current.record.journal.size(), std::size_t(2));
        QVERIFY(dorvo::SlipOf(current.record.journal[1]).approved);
        QCOMPARE(current.record.balance[0].現貯金, 160018.0);
        QCOMPARE(current.record.balance[0].長期借入金, borrowed);
        // 上書保存 writes the same figures as the approval did.
        QVERIFY(h.Sheets()->Save());
        const dorvo::LoadedDataset stored = dorvo::LoadDataset(current.selection, dorvo::LoadCause::Other);
        QCOMPARE(stored.record.balance[0].現貯金, 160018.0);
        QCOMPARE(stored.record.balance[0].長期借入金, borrowed);
    }

    void refusalsAndQuestionsOfThePreview() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Dialogs d;
        CapitalNavigationWindow* w = OpenNavigation(h, d);
        QVERIFY(w);
        // A step of the arrows beyond 100 in all is refused; a typed share is kept as typed, and
        // the preview says the rule.
        w->ShareSpin(1)->stepBy(1);
        QCOMPARE(w->ShareSpin(1)->value(), 0);
        // setValue is kept as typed, so the shares total 50 + 60 = 110 and the preview stops at
        // its first question.
        w->ShareSpin(0)->setValue(50);
        w->ShareSpin(1)->setValue(60);
        QCOMPARE(w->ShareSpin(1)->value(), 60);
        Type(w->PriceBox(), 1000);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QCOMPARE(d.asked.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(d.asked[0].text), QStringLiteral("比率の合計を100%にして下さい。"));
        // Shares back to 50 + 50 = 100 before the rate check.
        w->ShareSpin(1)->setValue(50);
        // The rate is a percentage a year: 300 is refused, nothing is previewed.
        w->RateBox(0)->setText(QStringLiteral("300"));
        emit w->RateBox(0)->textEdited(w->RateBox(0)->text());
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QCOMPARE(d.asked.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(d.asked[1].text),
                 QStringLiteral("借入利息は0～100(%)で入力して下さい。"));
        QCOMPARE(w->PreviewGrid()->rowCount(), 0);
        // Cleared and signalled, so the short-term rate is empty again, and later previews ask
        // about a zero rate.
        w->RateBox(0)->clear();
        emit w->RateBox(0)->textEdited(QString());
        // Worked: 1,001 split 50/50 gives 500.5 for each share. Shown as 501 twice, the parts sum
        // to 1,002, not 1,001, and the preview refuses with its third notice.
        Type(w->PriceBox(), 1001);  // 500.5 shown as 501 twice
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QCOMPARE(d.asked.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(d.asked[2].text),
                 QStringLiteral("資金調達方法の設定に誤りがあります。"));
        // 200,000: half from cash, half borrowed at 0 %. Cancel ends the preview.
        Type(w->PriceBox(), 200000);
        // 2 is Cancel, so the zero-rate question ends the preview, and the grid stays empty.
        d.answer = 2;
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QCOMPARE(QString::fromStdString(d.asked.back().text),
                 QStringLiteral("短期借入金の借入利率は、ゼロでよろしいですか？"));
        QCOMPARE(w->PreviewGrid()->rowCount(), 0);
        // OK: cash 170,318 − 200,000 = −29,682 on the way, + 100,000 = 70,318 at the end.
        d.answer = 1;
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        // Column 3 of row 1 is cash after the purchase. The negative figure is painted red, yet no
        // shortage is reported because cash ends positive in row 2.
        QCOMPARE(Cell(w->PreviewGrid(), 1, 3), QStringLiteral("-29,682"));
        QCOMPARE(w->PreviewGrid()->item(1, 3)->foreground().color(), QColor(Qt::red));
        QCOMPARE(Cell(w->PreviewGrid(), 2, 3), QStringLiteral("70,318"));
        QVERIFY(d.shortages.empty());
        QVERIFY(w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        // All from cash: cash ends at −29,682, the slip cannot be issued.
        w->ShareSpin(1)->setValue(0);
        w->ShareSpin(0)->setValue(100);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QCOMPARE(d.shortages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(d.shortages[0].text), QStringLiteral("現金預金の残高が不足です。"));
        QCOMPARE(QString::fromStdString(d.shortages[0].title),
                 QStringLiteral("警告　仕訳伝票の起票の際に、残高不足が発生しました。"));
        QVERIFY(!w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        // Half borrowed again, issued, its lines checked as typed and approved: cash counts by its
        // final balance there too, so the 200,000 line on cash keeps its amount.
        w->ShareSpin(0)->setValue(50);
        w->ShareSpin(1)->setValue(50);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        QVERIFY(w->Button(CapitalNavigationWindow::Issue)->isEnabled());
        {
            ModalCloser closer;
            w->Button(CapitalNavigationWindow::Issue)->click();
            dorvo::ui::JournalWindow* journal = h.Controller().Journal().Window();
            QVERIFY(journal);
            QTest::qWait(1200);
            // A difference of 0 means the issued slip's debits and credits balance.
            QCOMPARE(dorvo::TotalsOf(journal->Shown()).Difference(), 0.0);
            journal->ApproveShown();
            QVERIFY(journal->Shown().approved);
            dorvo::ui::CloseWindowOf(journal);
            QTRY_VERIFY(!h.Controller().Capital().IsOpen());
            // After approval, cash equals the preview's final figure of 70,318, not the
            // intermediate −29,682.
            QCOMPARE(h.Desktop().Session().Current().record.balance[0].現貯金, 70318.0);
        }
    }

    // Saves a PNG of each financing method's window state and of the two dialogs into /tmp/shots.
    // The dialogs are built directly rather than raised by the command.
    void screenshots() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Dialogs d;
        CapitalNavigationWindow* w = OpenNavigation(h, d);
        QVERIFY(w);
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        // Events are processed first so pending layout and painting reach the grab. QVERIFY
        // returns from the lambda, so a failed save marks the test failed and the later shots
        // still run.
        const auto shoot = [&](QWidget* widget, const char* name) {
            QApplication::processEvents();
            QVERIFY(widget->grab().save(QStringLiteral("/tmp/shots/") + QString::fromUtf8(name) + ".png"));
        };
        Type(w->PriceBox(), 2000);
        w->ShareSpin(0)->setValue(50);
        w->ShareSpin(1)->setValue(50);
        w->RateBox(0)->setText(QStringLiteral("2.5"));
        emit w->RateBox(0)->textEdited(w->RateBox(0)->text());
        w->MeasureOption(Measure::SpecialDepreciation)->click();
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        shoot(w, "capital_own_funds");
        w->FinancingOption(Financing::Instalment)->click();
        // Instalment inputs: a price of 2,400 paid in 24 instalments, 6 months of use this year
        // and a fee of 120.
        Type(w->InstalmentPriceBox(), 2400);
        w->InstalmentsSpin()->setValue(24);
        w->MonthsOfUseSpin()->setValue(6);
        Type(w->InstalmentFeeBox(), 120);
        w->MeasureOption(Measure::TaxCredit)->click();
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        shoot(w, "capital_instalment");
        w->FinancingOption(Financing::FinanceLease)->click();
        Type(w->MonthlyLeaseBox(), 40);
        w->MeasureOption(Measure::TaxCredit)->click();
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        shoot(w, "capital_lease");
        w->FinancingOption(Financing::Rental)->click();
        Type(w->RentalBox(), 1200);
        w->Button(CapitalNavigationWindow::ShowBalances)->click();
        shoot(w, "capital_rental");
        dorvo::ui::Dialog2 ask(QStringLiteral("Dorvo 設備ナビ資金調達"),
                               QStringLiteral("短期借入金の借入利率は、ゼロでよろしいですか？"), true);
        ask.show();
        shoot(&ask, "capital_dialog2");
        // Worked rows: 185,000 + 198,738 = 383,738 for the asset, and 170,318 − 200,000 = −29,682
        // for cash.
        const std::vector<dorvo::PreviewRow> rows = {{"有形固定資産", 185000, 198738, 383738},
                                                     {"現金預金", 170318, -200000, -29682}};
        dorvo::ui::NaviDialog shortage(QStringLiteral("警告　仕訳伝票の起票の際に、残高不足が発生しました。"),
                                       QStringLiteral("現金預金の残高が不足です。"), rows);
        shortage.show();
        // Of the two rows passed in, the dialog's table holds one.
        QCOMPARE(shortage.Rows()->rowCount(), 1);
        shoot(&shortage, "capital_navidialog");
    }
};

// QTEST_MAIN creates a QApplication because the slots build widgets. The moc include compiles the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(CapitalNavigationTest)
#include "CapitalNavigationTest.moc"
