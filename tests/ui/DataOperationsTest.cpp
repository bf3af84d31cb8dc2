// The data-file, simulation and period commands of the main frame, driven as the user drives them
// on a home holding the sample company.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>

#include "DesktopHarness.h"
#include "accounts/SheetLines.h"
#include "app/commands/DataOperations.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/roster/RosterWindow.h"
#include "app/commands/SimulationTitleDialog.h"
#include "dataset/Home.h"
#include "dataset/NewFileSave.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"
#include "ui/sheets/BalanceDifferenceDialog.h"
#include "ui/sheets/BalanceSheetPage.h"
#include "ui/sheets/CompanyInfoPage.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/grid/StatementGrid.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
namespace fs = std::filesystem;

namespace {

// The frame's title while the 48期 real data is shown, with its leading space and the two spaces
// before the dataset kind exactly as the frame writes them; tests compare against it after an open
// or after a delete that falls back to the real data.
QString Sample48() {
    return QStringLiteral(" 山河建設 [第48期]  実データ");
}

// Makes an explorer node the one the data operations act on, as the user does: while the sheets
// show a dataset the operations follow the dataset shown, so the node is opened; without sheets a
// click chooses it.
void Choose(DesktopHarness& h, const QString& text) {
    // Node finds the explorer item by its text; a null item fails here with the text as the
    // message, so a missing node is named in the log.
    QTreeWidgetItem* item = h.Node(text);
    QVERIFY2(item, qPrintable(text));
    // With a new file open the node is only clicked: a double-click would try to open the node's
    // dataset, and that first asks whether to save the new file, as the test of a dropped new file
    // shows.
    if (h.Sheets() && !h.Desktop().Session().IsNewFile()) {
        h.DoubleClick(item);
        return;
    }
    QTreeWidget* tree = h.Frame().Explorer()->Tree();
    // The item is scrolled into view first so that its visual rectangle lies inside the viewport
    // and the simulated click lands on the item rather than on empty space.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// Because QVERIFY and QCOMPARE only return from this helper, a failure here is recorded against
// the test but the calling test goes on with its next line.
void Open48(DesktopHarness& h) {
    QTreeWidgetItem* period = h.Node(QStringLiteral("48期 実データ"));
    QVERIFY(period);
    h.DoubleClick(period);
    QCOMPARE(h.Frame().windowTitle(), Sample48());
}

// Searches every notice the prompter has shown, not just the last one, because a single command
// such as a delete shows several notices in turn; the match is on the whole text.
bool Shown(const DesktopHarness& h, const std::string& text) {
    return std::any_of(h.prompter.shown.begin(), h.prompter.shown.end(),
                       [&](const dorvo::Notice& n) { return n.text == text; });
}

// Types into a line edit of the company tab and leaves it (the test keyboard knows no kana, so
// the text arrives as an input method would hand it over).
void TypeAndLeave(QLineEdit* box, const QString& text) {
    // setText does not emit textEdited, so both signals are emitted by hand, in the order a user's
    // typing and leaving the box would give them, so that handlers bound to editing and to leaving
    // both run.
    box->setFocus();
    box->setText(text);
    emit box->textEdited(text);
    emit box->editingFinished();
}

// シミュレーションの追加 on the node `from`, the dialog answered with `title`.
void AddSimulation(DesktopHarness& h, const QString& from, const QString& title) {
    Choose(h, from);
    // The timer is queued before the command is triggered because the command blocks in the
    // dialog's modal loop; that loop runs the timer, which fills the title and accepts. A QVERIFY
    // inside the lambda only returns from the lambda.
    QTimer::singleShot(0, [title] {
        auto* dialog = qobject_cast<dorvo::app::SimulationTitleDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->TitleBox()->setText(title);
        dialog->accept();
    });
    h.Trigger(FrameItem::SimulationAdd);
}

// Looks the box up by its object name on the company page; the result is null when no box of that
// name exists, and callers use it directly.
QLineEdit* CompanyBox(DesktopHarness& h, const char* name) {
    return h.Sheets()->CompanyPage()->findChild<QLineEdit*>(QString::fromLatin1(name));
}

}  // namespace

class DataOperationsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test slot, so each test starts from a freshly started harness on the
    // sample home; cleanup destroys it after each slot.
    void init() {
        harness_ = std::make_unique<DesktopHarness>();
        QVERIFY(harness_->Start());
    }
    void cleanup() { harness_.reset(); }

    void aNewFileIsNamedByItsFirstSaveAndOpensFromTheFile() {
        auto& h = *harness_;
        const fs::path userDb = dorvo::UserDbFolder(h.Home());
        // Creating a new file confirms with OK and Cancel, writes the no-name file into the user
        // folder at once, titles the frame 新規作成 and disables a second FileNew and the roster
        // button until the new file is settled.
        h.Trigger(FrameItem::FileNew);
        QCOMPARE(h.prompter.shown.back().title, std::string("新しいﾃﾞｰﾀﾌｧｲﾙの作成の確認"));
        QVERIFY(h.prompter.shown.back().buttons == dorvo::NoticeButtons::OkCancel);
        QVERIFY(fs::exists(userDb / dorvo::kNoNameFile));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral("新規作成"));
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::FileNew)->isEnabled());
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::ButtonADDS)->isEnabled());
        QVERIFY(h.Node(QStringLiteral("新規作成")));

        // A new file has no file of its own to back up before its first save.
        h.Trigger(FrameItem::FileBackup);
        QCOMPARE(h.prompter.shown.back().text, std::string("待避するデータファイルが開かれていません。"));
        // The company name becomes the file's name on the first save, and the no-name file is
        // removed by that same save.
        TypeAndLeave(CompanyBox(h, "companyName"), QStringLiteral("新星工業"));
        TypeAndLeave(CompanyBox(h, "fiscalYear"), QStringLiteral("12"));
        h.Trigger(FrameItem::FileSave);
        QVERIFY(fs::exists(userDb / "新星工業.qzd"));
        QVERIFY(!fs::exists(userDb / dorvo::kNoNameFile));
        // At once, before the frame has taken the saved file in: a copy of that name from another
        // folder would replace the open file, and is refused for that.
        dorvo::test::TempFolder outside;
        // The load is triggered right after the save, before any QTRY lets the event loop run; the
        // refusal proves that the clash with the saved file's name is caught even before the frame
        // has taken the file in.
        fs::copy_file(userDb / "新星工業.qzd", outside.Path() / fs::path("新星工業.qzd"));
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion&) {
            return outside.Path() / fs::path("新星工業.qzd");
        };
        h.Trigger(FrameItem::FileLoad);
        QCOMPARE(h.prompter.shown.back().text,
                 std::string("同じ名前のデータファイル「新星工業」を開いています。閉じてから読み込んで下さい。"));
        // The saved file joins the explorer and is read back as its real data.
        QTRY_COMPARE(h.Frame().windowTitle(), QStringLiteral(" 新星工業 [第12期]  実データ"));
        QVERIFY(h.Node(QStringLiteral("新星工業")));
        QVERIFY(h.Node(QStringLiteral("12期 実データ")));
        QVERIFY(!h.Node(QStringLiteral("新規作成")));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::FileNew)->isEnabled());
        QVERIFY(!h.Sheets()->HasChanges());
        // The company name read back from the saved file is the one typed before the save.
        QCOMPARE(CompanyBox(h, "companyName")->text(), QStringLiteral("新星工業"));
    }

    void theFirstFileOfAnEmptyHomeIsMadeWithNew() {
        // This harness, built with false, starts with no sheets at all; FileNew is then the only
        // way to get sheets, and after one save the catalogue holds exactly one file.
        DesktopHarness h(false);
        QVERIFY(h.Start());
        QVERIFY(!h.Sheets());
        h.Trigger(FrameItem::FileNew);
        QVERIFY(h.Sheets());
        TypeAndLeave(CompanyBox(h, "companyName"), QStringLiteral("初めての会社"));
        TypeAndLeave(CompanyBox(h, "fiscalYear"), QStringLiteral("1"));
        h.Trigger(FrameItem::FileSave);
        QTRY_COMPARE(h.Frame().windowTitle(), QStringLiteral(" 初めての会社 [第1期]  実データ"));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::DataMenu)->isEnabled());
        QCOMPARE(h.Desktop().Session().Catalogue().files.size(), std::size_t{1});
    }

    void aNewFileTheUserDoesNotKeepIsRemovedWithTheSheets() {
        auto& h = *harness_;
        const fs::path userDb = dorvo::UserDbFolder(h.Home());
        h.Trigger(FrameItem::FileNew);
        TypeAndLeave(CompanyBox(h, "companyName"), QStringLiteral("捨てる会社"));
        // Answers are queued before the command that asks: Cancel keeps the new file and its
        // sheets, and the No queued next drops the file and closes the sheets.
        h.answers.push_back(QMessageBox::Cancel);
        h.Trigger(FrameItem::FileClose);
        QVERIFY(h.Sheets());  // cancelled: the new file stays
        QCOMPARE(h.questions.back().text,
                 std::string("新規データベースの作成中です、データを保存しますか？"));
        h.answers.push_back(QMessageBox::No);
        h.Trigger(FrameItem::FileClose);
        QVERIFY(!h.Sheets());
        QVERIFY(!fs::exists(userDb / dorvo::kNoNameFile));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::FileNew)->isEnabled());
        // Nothing was asked about the edits of the dropped file, and the sample opens as before.
        QCOMPARE(h.questions.size(), std::size_t{2});
        Open48(h);

        // Opening another dataset while a new file is open asks the same question first.
        h.Trigger(FrameItem::FileNew);
        // The No is queued before the double-click so that the question asked on leaving the new
        // file drops it, and the 47期 dataset then opens.
        h.answers.push_back(QMessageBox::No);
        h.DoubleClick(h.Node(QStringLiteral("47期 実データ")));
        QCOMPARE(h.questions.size(), std::size_t{3});
        QCOMPARE(h.questions.back().text,
                 std::string("新規データベースの作成中です、データを保存しますか？"));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第47期]  実データ"));
        QVERIFY(!fs::exists(userDb / dorvo::kNoNameFile));
        QVERIFY(!h.Node(QStringLiteral("新規作成")));
    }

    void aNewFileIsSettledBeforeACarryForwardAndStaysClosedWhenSavedOnClosing() {
        auto& h = *harness_;
        const fs::path userDb = dorvo::UserDbFolder(h.Home());
        Choose(h, QStringLiteral("48期 実データ"));
        h.Trigger(FrameItem::FileNew);
        // The node chosen before belonged to the replaced dataset: choosing it again is needed.
        QVERIFY(!h.Frame().Menus()->Action(FrameItem::CarryFromReal)->isEnabled());
        Choose(h, QStringLiteral("48期 実データ"));
        // Cancel at the new-file question stops the carry-forward entirely, so no 49期 exists and
        // the new file stays; with No the file is dropped and the carry-forward runs and opens
        // 49期.
        h.answers.push_back(QMessageBox::Cancel);
        h.Trigger(FrameItem::CarryFromReal);
        QVERIFY(!h.Node(QStringLiteral("49期 実データ")));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral("新規作成"));
        h.answers.push_back(QMessageBox::No);
        h.Trigger(FrameItem::CarryFromReal);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第49期]  実データ"));
        QVERIFY(!fs::exists(userDb / dorvo::kNoNameFile));
        QVERIFY(h.Frame().Menus()->Action(FrameItem::FileNew)->isEnabled());

        // Closing a new file with Yes saves it and the sheets stay closed.
        h.Trigger(FrameItem::FileNew);
        TypeAndLeave(CompanyBox(h, "companyName"), QStringLiteral("閉じる会社"));
        TypeAndLeave(CompanyBox(h, "fiscalYear"), QStringLiteral("3"));
        // Yes saves the new file under its company name; QTRY waits for its node, and the sheets
        // are not reopened on the saved file.
        h.answers.push_back(QMessageBox::Yes);
        h.Trigger(FrameItem::FileClose);
        QTRY_VERIFY(h.Node(QStringLiteral("閉じる会社")));
        QVERIFY(!h.Sheets());
        QVERIFY(fs::exists(userDb / fs::path("閉じる会社.qzd")));
    }

    void aSimulationIsAddedAndDeletedFromTheExplorerMenu() {
        auto& h = *harness_;
        Open48(h);
        Choose(h, QStringLiteral("48期 実データ"));
        QTreeWidget* tree = h.Frame().Explorer()->Tree();
        // Emitting the tree's context-menu signal at the node's centre pops up the frame's data
        // menu, as a right-click would.
        emit tree->customContextMenuRequested(
            tree->visualItemRect(h.Node(QStringLiteral("48期 実データ"))).center());
        QMenu* menu = h.Frame().Menus()->Menu(FrameItem::DataMenu);
        QTRY_VERIFY(menu->isVisible());
        bool filled = false;
        // Queued before the menu is closed and the command triggered, so it runs inside the
        // dialog's modal loop; filled proves that the dialog really opened and was answered, and
        // it checks that 実データ is preselected as the source.
        QTimer::singleShot(0, [&] {
            auto* dialog =
                qobject_cast<dorvo::app::SimulationTitleDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->Sources()->currentItem()->text(), QStringLiteral("実データ"));
            dialog->TitleBox()->setText(QStringLiteral("設備投資案"));
            dialog->accept();
            filled = true;
        });
        menu->close();
        h.Trigger(FrameItem::SimulationAdd);
        QVERIFY(filled);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(設備投資案)"));
        // periods[3] of the first file is the period that holds 48期's simulations; the new
        // simulation takes number 3 after the sample's two, and parent 0 matches the real data
        // chosen as the source.
        const auto& period = h.Desktop().Session().Catalogue().files[0].periods[3];
        QCOMPARE(period.simulations.size(), std::size_t{3});
        QCOMPARE(period.simulations.back().number, 3);
        QCOMPARE(period.simulations.back().parent, 0);
        QVERIFY(h.Node(QStringLiteral("設備投資案")));

        // Deleted while its balance sheet is shown: leaving that tab reads the dataset, which
        // must still be there when it happens.
        h.Controller().ShowTab(dorvo::ui::DataEntryWindow::Balance);
        Choose(h, QStringLiteral("設備投資案"));
        h.Trigger(FrameItem::SimulationDelete);
        // All three notices of the delete are looked for anywhere in the shown history, since each
        // one is followed by the next.
        QVERIFY(Shown(h, "設備投資案を削除しますか？"));
        QVERIFY(Shown(h, "設備投資案のﾃﾞｰﾀは全て削除されます。"));
        QVERIFY(Shown(h, "設備投資案を削除しました。"));
        // The simulation that was shown is gone: its period's real data is shown instead.
        QCOMPARE(h.Frame().windowTitle(), Sample48());
        QVERIFY(!h.Node(QStringLiteral("設備投資案")));
        QCOMPARE(h.Desktop().Session().Catalogue().files[0].periods[3].simulations.size(), std::size_t{2});
    }

    void whenThePeriodCannotBeReadAfterADeleteTheSheetsCloseAndSaySo() {
        auto& h = *harness_;
        // Expanded so that the simulations under 48期 have nodes that can be double-clicked.
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        QTreeWidgetItem* child = h.Node(QStringLiteral("増資案"));
        QVERIFY(child);
        h.DoubleClick(child);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(増資案)"));
        // 48期 loses the rows it cannot be read without.
        dorvo::test::Execute(dorvo::UserDbFolder(h.Home()) / fs::path("山河建設.qzd"),
                             "DELETE FROM \"社会性等\" WHERE \"SeqNo\" = 3");
        Choose(h, QStringLiteral("増資案"));
        h.Trigger(FrameItem::SimulationDelete);
        QVERIFY(Shown(h, "増資案を削除しました。"));
        // The delete itself succeeds, but the reread afterwards fails, so the sheets close, no
        // dataset stays held, and the last notice names the table that could not be read.
        QVERIFY(!h.Sheets());
        QVERIFY(!h.Desktop().Session().HasDataset());
        QVERIFY(h.prompter.shown.back().text.find("社会性等") != std::string::npos);
        QVERIFY(!h.Node(QStringLiteral("増資案")));
    }

    void aSimulationHeldWithoutSheetsIsLetGoWhenItsPeriodIsRenumbered() {
        auto& h = *harness_;
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        // Added one after the other from the real data; each AddSimulation leaves the frame
        // showing the simulation just added.
        AddSimulation(h, QStringLiteral("48期 実データ"), QStringLiteral("C案"));  // number 3
        AddSimulation(h, QStringLiteral("48期 実データ"), QStringLiteral("D案"));  // number 4
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        h.DoubleClick(h.Node(QStringLiteral("C案")));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(C案)"));
        // Closing the sheets leaves the session holding C案 by its number 3, though no sheets show
        // it.
        h.Trigger(FrameItem::FileClose);
        QVERIFY(!h.Sheets());
        // 増資案 (number 2) goes: C案 becomes 2 and D案 3, the number C案 was held under.
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        h.Node(QStringLiteral("借入金圧縮案"))->setExpanded(true);
        // Deleting 増資案 renumbers the simulations that follow it, so the number 3 the session held
        // now belongs to D案; the session must let go of its stale hold rather than reopen
        // anything.
        Choose(h, QStringLiteral("増資案"));
        h.Trigger(FrameItem::SimulationDelete);
        QVERIFY(!h.Sheets());  // closed sheets are not reopened
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        // D案 opened afterwards is shown with its own title, both in the frame and in the
        // selection's display title.
        h.DoubleClick(h.Node(QStringLiteral("D案")));
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(D案)"));
        QCOMPARE(QString::fromStdString(h.Desktop().Session().Current().selection.displayTitle),
                 QStringLiteral("D案"));
    }

    void aSimulationIsRenamedInTheExplorerAndADuplicateIsRefused() {
        auto& h = *harness_;
        QTreeWidgetItem* period = h.Node(QStringLiteral("48期 実データ"));
        period->setExpanded(true);
        // The rename command opens the tree's inline editor, which is found as a line edit under
        // the viewport; it must start with the old label, and Return commits the new text.
        const auto rename = [&](const QString& from, const QString& to) {
            Choose(h, from);
            h.Trigger(FrameItem::SimulationRename);
            auto* editor = h.Frame().Explorer()->Tree()->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            QCOMPARE(editor->text(), from);
            editor->setText(to);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        // The labels of the period's first two simulations are read from the catalogue so that
        // renaming the first to the second gives a duplicate.
        const std::string first = h.Desktop().Session().Catalogue().files[0].periods[3].simulations[0].label;
        const QString second = QString::fromStdString(
            h.Desktop().Session().Catalogue().files[0].periods[3].simulations[1].label);
        rename(QString::fromStdString(first), second);
        // The commit is handled after the key press, so the notice is awaited; a refused rename
        // leaves the first label as it was.
        QTRY_VERIFY(Shown(h, "入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。"));
        QCOMPARE(h.Desktop().Session().Catalogue().files[0].periods[3].simulations[0].label, first);
        rename(QString::fromStdString(first), QStringLiteral("圧縮案改"));
        QTRY_COMPARE(h.Desktop().Session().Catalogue().files[0].periods[3].simulations[0].label,
                     std::string("圧縮案改"));
        QVERIFY(h.Node(QStringLiteral("圧縮案改")));
        // The simulation shown (the one the operations act on) is shown under its new title.
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第48期]  シミュレーション(圧縮案改)"));
    }

    void theCarryForwardOpensTheNewPeriodAndDeletingItGoesBackToTheLastOne() {
        auto& h = *harness_;
        Choose(h, QStringLiteral("48期 実データ"));
        // The carry-forward from 48期's real data creates 49期 and opens it straight away.
        h.Trigger(FrameItem::CarryFromReal);
        QCOMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第49期]  実データ"));
        QVERIFY(h.Node(QStringLiteral("49期 実データ")));

        Choose(h, QStringLiteral("49期 実データ"));
        h.Trigger(FrameItem::PeriodDelete);
        // Deleting the period asks twice, and afterwards the frame falls back to 48期's real data,
        // the last period left.
        QVERIFY(Shown(h, "山河建設第49期 を削除しますか？"));
        QVERIFY(Shown(h, "山河建設第49期 のﾃﾞｰﾀは全て削除されます。"));
        QCOMPARE(h.Frame().windowTitle(), Sample48());
        QVERIFY(!h.Node(QStringLiteral("49期 実データ")));
    }

    void typingAnotherFiscalYearRenumbersThePeriodUnlessTheYearIsTaken() {
        auto& h = *harness_;
        Open48(h);
        // The reading is changed first so that the dataset already holds unsaved edits when the
        // year is typed.
        TypeAndLeave(CompanyBox(h, "companyReading"), QStringLiteral("ﾔﾏｶﾜ"));
        QLineEdit* year = CompanyBox(h, "fiscalYear");
        TypeAndLeave(year, QStringLiteral("47"));
        // 47 is a period that already exists: the refusal puts 48 back into the box and saves
        // nothing, so the earlier edit is still pending.
        QTRY_VERIFY(Shown(h, "第47期は既に存在します。別の事業年度を入力して下さい。"));
        QCOMPARE(year->text(), QStringLiteral("48"));
        QVERIFY(h.Sheets()->HasChanges());  // a refused year saves nothing
        // A free year renumbers the period in place, so the 50期 node replaces the 48期 node rather
        // than being added beside it.
        TypeAndLeave(year, QStringLiteral("50"));
        QTRY_COMPARE(h.Frame().windowTitle(), QStringLiteral(" 山河建設 [第50期]  実データ"));
        QVERIFY(h.Node(QStringLiteral("50期 実データ")));
        QVERIFY(!h.Node(QStringLiteral("48期 実データ")));
    }

    void aBackupIsImportedAndDeletedWhileTheOpenDatasetKeepsItsEdits() {
        auto& h = *harness_;
        dorvo::test::TempFolder outside;
        const fs::path copy = outside.Path() / "控え";  // the dialog's name without the extension
        // The three file questions are answered in order: the backup's target as the dialog gives
        // it without its extension, the backed-up file to load, and the loaded copy in the user
        // folder to delete.
        std::vector<fs::path> answers{copy, outside.Path() / fs::path("控え.qzd"),
                                      dorvo::UserDbFolder(h.Home()) / fs::path("控え.qzd")};
        std::vector<QString> asked;
        // Each answer is taken from the front of the list, and each question's title is recorded
        // so that the order and the count of questions can be checked at the end.
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion& q) {
            asked.push_back(q.title);
            const fs::path next = answers.front();
            answers.erase(answers.begin());
            return next;
        };
        h.Trigger(FrameItem::FileBackup);
        QVERIFY(fs::exists(outside.Path() / fs::path("控え.qzd")));
        h.Trigger(FrameItem::FileLoad);
        QVERIFY(Shown(h, "控えをDorvoデータベースに追加しました。"));
        QVERIFY(h.Node(QStringLiteral("控え")));

        // An edit of the open sample made before the delete; deleting another file must neither
        // save nor drop it.
        TypeAndLeave(CompanyBox(h, "companyReading"), QStringLiteral("ﾔﾏｶﾜ"));
        QVERIFY(h.Sheets()->HasChanges());
        h.Trigger(FrameItem::FileDelete);
        QVERIFY(Shown(h, "データファイル控えを削除しました。"));
        QVERIFY(!h.Node(QStringLiteral("控え")));
        QVERIFY(!fs::exists(dorvo::UserDbFolder(h.Home()) / fs::path("控え.qzd")));
        QVERIFY(h.Sheets()->HasChanges());
        QCOMPARE(CompanyBox(h, "companyReading")->text(), QStringLiteral("ﾔﾏｶﾜ"));
        // Exactly three file questions were asked, each titled for its command, in the order
        // backup, load, delete.
        QCOMPARE(asked, (std::vector<QString>{QStringLiteral("データファイルの待避"),
                                              QStringLiteral("データファイルの読込"),
                                              QStringLiteral("データファイルの削除")}));
    }

    void theRosterWindowListsTheStaffOfTheOpenPeriod() {
        auto& h = *harness_;
        Open48(h);
        h.Trigger(FrameItem::ButtonADDS);
        // The roster opens in an MDI subwindow that the operations keep track of; its widget is
        // the roster window.
        QMdiSubWindow* sub = h.Controller().Operations().RosterSubWindow();
        QVERIFY(sub);
        auto* roster = qobject_cast<dorvo::app::RosterWindow*>(sub->widget());
        QVERIFY(roster);
        QTableWidget* grid = roster->Grid();
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("T001"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("昭和45年3月9日"));
        // Seven qualifications: five on the member's first row, two on the next.
        QCOMPARE(grid->item(0, 7)->text(), QStringLiteral("214"));
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("099"));
        QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("216"));
        // Double-clicking a qualification cell opens the qualification window, whose class list
        // has one ticked row for each of the member's seven qualifications.
        emit grid->cellDoubleClicked(1, 3);
        QVERIFY(roster->Qualifications());
        int ticked = 0;
        QTableWidget* classes = roster->Qualifications()->Classes();
        for (int r = 0; r < classes->rowCount(); ++r)
            ticked += classes->item(r, 0)->checkState() == Qt::Checked;
        QCOMPARE(ticked, 7);
        // Another period's staff is not this roster's: switching closes it.
        h.DoubleClick(h.Node(QStringLiteral("47期 実データ")));
        QTRY_VERIFY(!h.Controller().Operations().RosterSubWindow());
    }

    void theRosterIsListedInTheWindowMenuAndClosesByButtonOrEscape() {
        auto& h = *harness_;
        Open48(h);
        QAction* listed = h.Frame().Menus()->Action(FrameItem::WindowRoster);
        // The Window menu's roster item is hidden while no roster is open, and is shown only while
        // one is.
        QVERIFY(!listed->isVisible());
        QMdiArea* documents = h.Frame().Documents();
        // The same open and close cycle runs twice, closing once with the button and once with
        // Escape, and each time the menu item must be hidden again.
        for (bool byEscape : {false, true}) {
            h.Trigger(FrameItem::ButtonADDS);
            QMdiSubWindow* sub = h.Controller().Operations().RosterSubWindow();
            QVERIFY(sub);
            QVERIFY(listed->isVisible());
            // A tab of the Window menu brings the sheets back over the roster, and the roster's
            // item brings the roster back.
            h.Trigger(dorvo::app::WindowTabItem(1));
            QVERIFY(documents->activeSubWindow() != sub);
            QCOMPARE(h.Sheets()->CurrentTab(), 1);
            h.Trigger(FrameItem::WindowRoster);
            QCOMPARE(documents->activeSubWindow(), sub);
            auto* roster = qobject_cast<dorvo::app::RosterWindow*>(sub->widget());
            if (byEscape) {
                QTest::keyClick(roster->Grid(), Qt::Key_Escape);
            } else {
                auto* close = roster->findChild<QPushButton*>(QStringLiteral("close"));
                QVERIFY(close);
                close->click();
            }
            QTRY_VERIFY(!h.Controller().Operations().RosterSubWindow());
            QVERIFY(!listed->isVisible());
        }
    }

    void theQualificationWindowOpensOverTheRosterAndClosesOnEscape() {
        auto& h = *harness_;
        Open48(h);
        h.Trigger(FrameItem::ButtonADDS);
        auto* roster =
            qobject_cast<dorvo::app::RosterWindow*>(h.Controller().Operations().RosterSubWindow()->widget());
        emit roster->Grid()->cellDoubleClicked(0, 3);
        // A QPointer turns null if the window is deleted, so the final check holds whether Escape
        // deletes the window or only hides it.
        QPointer<QWidget> qualifications = roster->Qualifications();
        QVERIFY(qualifications);
        QVERIFY(QTest::qWaitForWindowExposed(qualifications));
        const QPoint middle = roster->mapToGlobal(roster->rect().center());
        // The qualification window is centred over the roster, allowing 30 pixels of Manhattan
        // distance for the window frame.
        QVERIFY((qualifications->frameGeometry().center() - middle).manhattanLength() <= 30);
        qualifications->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(qualifications));
        // Escape goes to whichever widget has focus, or to the window itself when none has, so the
        // key reaches the window's own handling.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : qualifications.data(),
                        Qt::Key_Escape);
        QTRY_VERIFY(!qualifications || !qualifications->isVisible());
    }

    void aRoundingDifferenceIsBookedFromItsIndicatorAndSurvivesASave() {
        auto& h = *harness_;
        QTreeWidgetItem* period = h.Node(QStringLiteral("48期 実データ"));
        period->setExpanded(true);
        h.DoubleClick(h.Node(QStringLiteral("借入金圧縮案")));
        auto* sheets = h.Sheets();
        h.Controller().ShowTab(dorvo::ui::DataEntryWindow::Balance);
        auto* page = sheets->BalancePage();
        const int base = dorvo::ui::ColumnOfSlot(2, 1);
        // Scans the liability lines for その他流動負債; the sheet row is one past the line's index.
        int otherLine = 0;
        while (dorvo::kLiabilityLines[static_cast<std::size_t>(otherLine)].label !=
               std::string("その他流動負債"))
            ++otherLine;
        const int otherRow = otherLine + 1;
        dorvo::ui::SheetModel* assets = page->AssetsView()->Sheet();
        dorvo::ui::SheetModel* liabilities = page->LiabilitiesView()->Sheet();
        const double other = liabilities->Number(otherRow, base);
        // Three thousand yen more cash than the other side holds.
        assets->setData(assets->index(1, base), assets->Number(1, base) + 3, Qt::EditRole);

        QString question;
        // Queues the click on the named button of the next balance-difference dialog and keeps the
        // question it asked; it must be called before the indicator is clicked, because the dialog
        // is modal.
        const auto answer = [&](const char* button) {
            QTimer::singleShot(0, [&, button] {
                auto* dialog =
                    qobject_cast<dorvo::ui::BalanceDifferenceDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                question = dialog->findChild<QLabel*>(QStringLiteral("question"))->text();
                QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)),
                                  Qt::LeftButton);
            });
        };
        answer("no");
        page->Indicator(1)->click();
        QVERIFY(
            question.endsWith(QStringLiteral("差額 3 千円を科目｢その他流動負債｣に加算しますがいいですか？")));
        // After いいえ the liability amount is unchanged; after はい the difference of 3 is booked to
        // その他流動負債, and the first balance record balances.
        QCOMPARE(liabilities->Number(otherRow, base), other);  // いいえ changes nothing
        answer("yes");
        page->Indicator(1)->click();
        QCOMPARE(liabilities->Number(otherRow, base), other + 3);
        QVERIFY(dorvo::IsBalanced(h.Desktop().Session().Current().record.balance[0]));

        // Saved and read again, the simulation shows the adjusted amount and balances.
        h.Trigger(FrameItem::FileSave);
        QVERIFY(h.Restart());
        h.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
        h.DoubleClick(h.Node(QStringLiteral("借入金圧縮案")));
        h.Controller().ShowTab(dorvo::ui::DataEntryWindow::Balance);
        QCOMPARE(h.Sheets()->BalancePage()->LiabilitiesView()->Sheet()->Number(otherRow, base), other + 3);
        QVERIFY(dorvo::IsBalanced(h.Desktop().Session().Current().record.balance[0]));
    }

  private:
    // Owned by the fixture: built by init before each test and destroyed by cleanup after it.
    std::unique_ptr<DesktopHarness> harness_;
};

QTEST_MAIN(DataOperationsTest)
#include "DataOperationsTest.moc"
