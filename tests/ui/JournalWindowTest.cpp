// The journal window on the sample company's simulation 借入金圧縮案 of 48期, which holds one
// approved slip (短期借入金 50,000 repaid from 現金預金): cash 170,318, short-term borrowings 70,000,
// current assets 430,015, total assets 648,915, current liabilities 301,676, liabilities 466,576.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JournalCommand.h"
#include "app/frame/StatusPanels.h"
#include "ui/sheets/BalanceSheetPage.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/journal/JournalWindow.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/journal/SlipGrid.h"
#include "ui/grid/StatementGrid.h"
#include "ui/sheets/TaxSheetPage.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::JournalWindow;
using dorvo::ui::SlipGrid;
using W = dorvo::ui::DataEntryWindow;

namespace {

void Open(DesktopHarness& h, const char* node) {
    h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
    h.DoubleClick(h.Node(QString::fromUtf8(node)));
}

JournalWindow* OpenJournal(DesktopHarness& h) {
    h.Frame().Menus()->Action(FrameItem::ButtonSIWAKE)->trigger();
    return h.Controller().Journal().Window();
}

// Types into a cell of the slip grid as the user does; the checks of the line run afterwards.
void Type(JournalWindow* w, int line, int column, const QString& text) {
    QVERIFY(dorvo::test::TypeIntoGrid(w->Grid()->View(), SlipGrid::RowOf(line), column, text));
    QApplication::processEvents();
}

void TypeLine(JournalWindow* w, int line, const char* debit, const char* credit, const QString& amount) {
    Type(w, line, SlipGrid::DebitAccount, QString::fromUtf8(debit));
    Type(w, line, SlipGrid::DebitAmount, amount);
    Type(w, line, SlipGrid::CreditAccount, QString::fromUtf8(credit));
    Type(w, line, SlipGrid::CreditAmount, amount);
}

// The base period's amount of a line of a balance-sheet grid, found by its caption.
double BaseAmount(dorvo::ui::SheetView* view, const char* caption) {
    const dorvo::ui::SheetModel* m = view->Sheet();
    for (int row = 0; row < m->rowCount(); ++row) {
        if (m->Value(row, 0).toString() == QString::fromUtf8(caption))
            return m->Number(row, dorvo::ui::ColumnOfSlot(2, 1));
    }
    return -1;
}

void SetLinkage(DesktopHarness& h, int linked) {
    dorvo::TaxLinkage l = dorvo::ReadTaxLinkage(h.Desktop().Settings());
    l.simulationLinked = linked;
    l.postingType = 0;
    dorvo::WriteTaxLinkage(h.Desktop().Settings(), l);
}

QString FinalTotal(DesktopHarness& h) {
    h.Controller().ShowTab(W::Company);
    h.Controller().ShowTab(W::Tax);
    QApplication::processEvents();
    using P = dorvo::ui::TaxSheetPage;
    return h.Sheets()->TaxPage()->FinalText(P::FinalTotal, P::ManualColumn);
}

QStringList Texts(const dorvo::ui::SheetModel* m) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            out << m->DisplayText(r, c);
    return out;
}

}  // namespace

class JournalWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aSlipTypedAndApprovedReachesTheSheetsTheResultAndTheFile() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "借入金圧縮案");
        h.Controller().ShowTab(W::Review);
        const QStringList yBefore = Texts(h.Sheets()->ReviewPage()->YGrid());
        JournalWindow* w = OpenJournal(h);
        QVERIFY(w);
        // The window works on the simulation shown: no other dataset is chosen meanwhile.
        QVERIFY(!h.Frame().Explorer()->Tree()->isEnabled());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::DataMenu)->isEnabled());
        QVERIFY(h.Frame().Menus()->Action(FrameItem::WindowJournal)->isVisible());
        QCOMPARE(w->CounterText(), QStringLiteral("新規 / 1"));
        // The prompt is a placeholder, never text of the title.
        QCOMPARE(w->TitleBox()->text(), QString());
        QCOMPARE(w->TitleBox()->placeholderText(), QStringLiteral("タイトルを入力して下さい。"));

        Type(w, 0, SlipGrid::DebitAccount, QStringLiteral("現金預金"));
        QCOMPARE(h.Frame().Status()->Text(1), QStringLiteral("現金預金　加算　残高 170,318"));
        Type(w, 0, SlipGrid::DebitAmount, QStringLiteral("100"));
        Type(w, 0, SlipGrid::CreditAccount, QStringLiteral("短期借入金"));
        QCOMPARE(h.Frame().Status()->Text(1), QStringLiteral("短期借入金　加算　残高 70,000"));
        QCOMPARE(w->Grid()->TotalText(SlipGrid::Difference), QStringLiteral("100"));
        Type(w, 0, SlipGrid::CreditAmount, QStringLiteral("100"));
        QCOMPARE(w->Grid()->TotalText(SlipGrid::DebitTotal), QStringLiteral("100"));
        QCOMPARE(w->Grid()->TotalText(SlipGrid::Difference), QStringLiteral("0"));
        w->TitleBox()->setText(QStringLiteral("短期借入"));
        emit w->TitleBox()->textEdited(w->TitleBox()->text());
        w->Button(JournalWindow::Approve)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{0});

        // Slip 2, approved, locked and shaded.
        QCOMPARE(w->CounterText(), QStringLiteral("2 / 2"));
        QVERIFY(w->Shown().approved);
        QVERIFY(w->Grid()->Model()->IsLocked(SlipGrid::RowOf(0), SlipGrid::DebitAmount));
        QVERIFY(!w->Button(JournalWindow::Approve)->isEnabled());
        QVERIFY(w->Button(JournalWindow::Reverse)->isEnabled());
        QVERIFY(!h.Sheets()->HasChanges());

        h.Controller().ShowTab(W::Balance);
        dorvo::ui::BalanceSheetPage* bs = h.Sheets()->BalancePage();
        QCOMPARE(BaseAmount(bs->AssetsView(), "現金預金"), 170418.0);
        QCOMPARE(BaseAmount(bs->AssetsView(), "流動資産合計"), 430115.0);
        QCOMPARE(BaseAmount(bs->AssetsView(), "資産合計"), 649015.0);
        QCOMPARE(BaseAmount(bs->LiabilitiesView(), "短期借入金"), 70100.0);
        QCOMPARE(BaseAmount(bs->LiabilitiesView(), "流動負債合計"), 301776.0);
        h.Controller().ShowTab(W::Review);
        QVERIFY(Texts(h.Sheets()->ReviewPage()->YGrid()) != yBefore);

        w->Button(JournalWindow::Close)->click();
        QTRY_VERIFY(h.Frame().Explorer()->Tree()->isEnabled());
        QVERIFY(h.Frame().Menus()->Action(FrameItem::DataMenu)->isEnabled());

        QVERIFY(h.Restart());
        Open(h, "借入金圧縮案");
        w = OpenJournal(h);
        QCOMPARE(w->CounterText(), QStringLiteral("新規 / 2"));
        w->ShowPage(1);
        QCOMPARE(w->TitleBox()->text(), QStringLiteral("短期借入"));
        QVERIFY(w->Shown().approved);
        h.Controller().ShowTab(W::Balance);
        QCOMPARE(BaseAmount(h.Sheets()->BalancePage()->AssetsView(), "現金預金"), 170418.0);
        QCOMPARE(BaseAmount(h.Sheets()->BalancePage()->LiabilitiesView(), "短期借入金"), 70100.0);
    }

    // With the tax link off, 1,000 of other non-operating income raises the pre-tax profit from
    // 52,100 to 53,100 and the taxable income to 53,580: corporation tax 1,760 + 45,580 × 0.3 =
    // 15,434; enterprise tax (492 + 45,580 × 0.096) × 1.05 = 5,111.064 → 5,111; inhabitant tax
    // 15,434 × 0.207 = 3,194.838 → 3,194; in total 23,739 instead of 23,276. The reverse entry
    // brings it back.
    void aProfitSlipRaisesTheTaxAndItsReverseEntryUndoesIt() {
        DesktopHarness h;
        QVERIFY(h.Start());
        SetLinkage(h, 0);
        Open(h, "借入金圧縮案");
        QCOMPARE(FinalTotal(h), QStringLiteral("23,276"));
        JournalWindow* w = OpenJournal(h);
        TypeLine(w, 0, "現金預金", "その他営業外収益", QStringLiteral("1000"));
        w->Button(JournalWindow::Approve)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{0});
        QCOMPARE(h.Sheets()->CurrentTab(), int(W::Tax));
        QCOMPARE(h.Sheets()->TaxPage()->FinalText(dorvo::ui::TaxSheetPage::FinalTotal,
                                                  dorvo::ui::TaxSheetPage::ManualColumn),
                 QStringLiteral("23,739"));
        const dorvo::IncomeStatementRow& income = h.Desktop().Session().Current().record.income[0];
        QCOMPARE(income.その他の営業外収益, 2500.0);  // 1,500 before
        QCOMPARE(income.税引前当期利益, 53100.0);
        w->Button(JournalWindow::Reverse)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{0});
        QCOMPARE(w->CounterText(), QStringLiteral("3 / 3"));
        QCOMPARE(w->Grid()->Model()->Value(SlipGrid::RowOf(0), SlipGrid::DebitAccount).toString(),
                 QStringLiteral("その他営業外収益"));
        QVERIFY(w->Shown().approved);
        QVERIFY(w->TitleBox()->text().contains(QStringLiteral("逆仕訳：伝票番号 2")));
        QCOMPARE(FinalTotal(h), QStringLiteral("23,276"));
        // A slip is reversed once: 逆仕訳 is off on it, and refused if called.
        w->ShowPage(1);
        QVERIFY(w->Shown().approved);
        QVERIFY(!w->Button(JournalWindow::Reverse)->isEnabled());
        w->ReverseShown();
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(h.prompter.shown[0].text, std::string("この伝票は逆仕訳済みです。"));
        QCOMPARE(w->SlipCount(), 3);
        QCOMPARE(FinalTotal(h), QStringLiteral("23,276"));
    }

    // Slips are for simulations: on real data the command is off, and refused if called.
    void realDataHasNoJournal() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "48期 実データ");
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::ButtonSIWAKE)->isEnabled());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::Journal)->isEnabled());
        h.Controller().Journal().Show();
        QVERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(h.prompter.shown[0].text, std::string("仕訳伝票はシミュレーションでのみ入力できます。"));
    }

    // 起票 stores the typed slip as the next draft and clears the grid; an empty grid is refused.
    void issuingStoresADraftAndClearsTheGrid() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "借入金圧縮案");
        JournalWindow* w = OpenJournal(h);
        w->Button(JournalWindow::Issue)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(h.prompter.shown[0].text, std::string("データがありません。"));
        TypeLine(w, 0, "現金預金", "短期借入金", QStringLiteral("300"));
        TypeLine(w, 1, "現金預金", "未払金", QStringLiteral("200"));
        w->Button(JournalWindow::Issue)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(w->CounterText(), QStringLiteral("新規 / 2"));
        QCOMPARE(w->TitleBox()->text(), QString());
        QCOMPARE(w->Grid()->Lines().size(), std::size_t{0});
        QCOMPARE(w->Grid()->TotalText(SlipGrid::DebitTotal), QStringLiteral("0"));
        // The draft is stored, unposted: the statements are as they were.
        const auto& journal = h.Desktop().Session().Current().record.journal;
        QCOMPARE(journal.size(), std::size_t{2});
        QCOMPARE(journal[1].lines.size(), std::size_t{2});
        QCOMPARE(journal[1].lines[1].貸方科目, std::string("未払金"));
        QCOMPARE(journal[1].lines[1].借処理フラグ, std::string());
        QCOMPARE(h.Desktop().Session().Current().record.balance[0].短期借入金, 70000.0);
        w->ShowPage(1);
        QCOMPARE(w->CounterText(), QStringLiteral("2 / 2"));
        QVERIFY(!w->Shown().approved);
        QVERIFY(!w->Button(JournalWindow::Reverse)->isEnabled());
        QCOMPARE(w->Grid()->TotalText(SlipGrid::CreditTotal), QStringLiteral("500"));
        // A slip issued without a title is stored under the dataset's label.
        QCOMPARE(journal[1].lines[0].データラベル, std::string("借入金圧縮案"));
        // What is typed into a draft is stored when the window closes, once the user says 起票.
        Type(w, 0, SlipGrid::Memo, QStringLiteral("返済"));
        h.answers = {QMessageBox::Yes};
        w->Button(JournalWindow::Close)->click();
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.questions[0].text, std::string("伝票を起票しますか？"));
        QCOMPARE(h.questions[0].captions, (std::vector<std::string>{"起票", "破棄", "キャンセル"}));
        QTRY_VERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(journal[1].lines[0].摘要, std::string("返済"));
        QVERIFY(!h.Sheets()->HasChanges());
    }

    // A new slip typed and not issued is never dropped without a word: 閉じる, the close box and the
    // program's end ask; キャンセル keeps the window with the lines as typed,
    // 破棄 drops them, 起票 stores them as a draft.
    void leavingWithAnUnsentSlipAsks() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "借入金圧縮案");
        JournalWindow* w = OpenJournal(h);
        TypeLine(w, 0, "現金預金", "短期借入金", QStringLiteral("300"));

        h.answers = {QMessageBox::Cancel};
        w->Button(JournalWindow::Close)->click();
        QApplication::processEvents();
        QVERIFY(h.Controller().Journal().IsOpen());
        QCOMPARE(w->Shown().lines[0].debitAmount, 300.0);
        QCOMPARE(w->Grid()->TotalText(SlipGrid::DebitTotal), QStringLiteral("300"));

        h.answers = {QMessageBox::Cancel};
        QVERIFY(!qobject_cast<QMdiSubWindow*>(w->parentWidget())->close());
        QVERIFY(h.Controller().Journal().IsOpen());

        // 起票 at the program's end stores the slip as a draft in the file.
        h.answers = {QMessageBox::Yes};
        QVERIFY(h.Restart());
        QCOMPARE(h.questions.size(), std::size_t{3});
        Open(h, "借入金圧縮案");
        const auto& stored = h.Desktop().Session().Current().record.journal;
        QCOMPARE(stored.size(), std::size_t{2});
        QCOMPARE(stored[1].lines[0].借方金額, std::string("300"));
        QCOMPARE(stored[1].lines[0].借処理フラグ, std::string());

        // 破棄 drops a new slip.
        w = OpenJournal(h);
        TypeLine(w, 0, "現金預金", "短期借入金", QStringLiteral("100"));
        h.answers = {QMessageBox::No};
        w->Button(JournalWindow::Close)->click();
        QTRY_VERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(h.questions.size(), std::size_t{4});
        QVERIFY(h.Restart());
        Open(h, "借入金圧縮案");
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t{2});
    }

    // Tab past the last cell and Enter below line 20 stay on line 20 and say so; line 1 keeps what
    // it holds.
    void theGridStopsAtItsLastLine() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "借入金圧縮案");
        JournalWindow* w = OpenJournal(h);
        TypeLine(w, 0, "現金預金", "短期借入金", QStringLiteral("300"));
        dorvo::ui::SheetView* view = w->Grid()->View();
        const int last = SlipGrid::RowOf(19);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(last, SlipGrid::Memo));
        QTest::keyClick(view, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), last);
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(h.prompter.shown[0].text, std::string("行が不足しています。\n科目の設定は20行です。"));
        view->setCurrentIndex(view->model()->index(last, SlipGrid::DebitAccount));
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), last);
        QCOMPARE(view->currentIndex().column(), int(SlipGrid::DebitAccount));
        QCOMPARE(h.prompter.shown.size(), std::size_t{2});
        // Typed into line 20 and entered with Enter: the cell stays, line 1 is as it was.
        QVERIFY(dorvo::test::TypeIntoGrid(view, last, SlipGrid::Memo, QStringLiteral("最終行")));
        QApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), last);
        QCOMPARE(w->Shown().lines[19].memo, std::string("最終行"));
        QCOMPARE(w->Shown().lines[0].debitAccount, std::string("現金預金"));
        QCOMPARE(w->Shown().lines[0].debitAmount, 300.0);
        QCOMPARE(w->Shown().lines[0].memo, std::string());
        // Shift+Tab before the first cell does not wrap to line 20 either.
        view->setCurrentIndex(view->model()->index(SlipGrid::RowOf(0), SlipGrid::DebitAccount));
        QTest::keyClick(view, Qt::Key_Backtab);
        QApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), SlipGrid::RowOf(0));
    }

    // The data file keeps only lines that name an account: a slip with a line of a description alone
    // is not issued (nor kept by 起票 on the way out), the line is named and the window stays.
    void aLineWithoutAnAccountIsNotIssued() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "借入金圧縮案");
        JournalWindow* w = OpenJournal(h);
        TypeLine(w, 0, "現金預金", "短期借入金", QStringLiteral("300"));
        Type(w, 2, SlipGrid::Memo, QStringLiteral("返済予定"));
        w->Button(JournalWindow::Issue)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(h.prompter.shown[0].text, std::string("3行目 科目が設定されていません。"));
        QCOMPARE(w->CounterText(), QStringLiteral("新規 / 1"));
        h.answers = {QMessageBox::Yes};
        w->Button(JournalWindow::Close)->click();
        QApplication::processEvents();
        QCOMPARE(h.prompter.shown.size(), std::size_t{2});
        QVERIFY(h.Controller().Journal().IsOpen());
        QCOMPARE(w->Shown().lines[2].memo, std::string("返済予定"));
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t{1});
    }

    // A refused approval of a new slip keeps it unsent, as typed; nothing is stored.
    void aRefusedApprovalKeepsTheNewSlipUnsent() {
        DesktopHarness h;
        QVERIFY(h.Start());
        Open(h, "借入金圧縮案");
        JournalWindow* w = OpenJournal(h);
        Type(w, 0, SlipGrid::DebitAccount, QStringLiteral("現金預金"));
        Type(w, 0, SlipGrid::DebitAmount, QStringLiteral("100"));
        Type(w, 0, SlipGrid::CreditAccount, QStringLiteral("短期借入金"));
        Type(w, 0, SlipGrid::CreditAmount, QStringLiteral("50"));
        w->Button(JournalWindow::Approve)->click();
        QCOMPARE(h.prompter.shown.size(), std::size_t{1});
        QCOMPARE(h.prompter.shown[0].text, std::string("貸借が一致していません。"));
        QCOMPARE(w->CounterText(), QStringLiteral("新規 / 1"));
        QCOMPARE(w->Shown().lines[0].creditAmount, 50.0);
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), std::size_t{1});
        const dorvo::LoadedDataset stored =
            dorvo::LoadDataset(h.Desktop().Session().Current().selection, dorvo::LoadCause::Other);
        QCOMPARE(stored.record.journal.size(), std::size_t{1});
    }
};

QTEST_MAIN(JournalWindowTest)
#include "JournalWindowTest.moc"
