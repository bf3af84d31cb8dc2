// The joint-venture window on the sample company: hand entry (the cycling marks, the totals row,
// the clamped Y, saving and deleting with their messages), registration of datasets from the
// explorer, and the calculation of the checked members into the joint-venture notice.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <deque>

#include "DesktopHarness.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JointVentureCommand.h"
#include "app/commands/ReportCommands.h"
#include "app/frame/StatusPanels.h"
#include "support/TempFolder.h"
#include "ui/windows/JointVentureWindow.h"
#include "ui/windows/PreviewWindow.h"
#include "ui/grid/SubWindow.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::JointVentureWindow;

namespace {

JointVentureWindow* OpenWindow(DesktopHarness& h) {
    h.Frame().Menus()->Action(FrameItem::ButtonJV1)->trigger();
    return h.Controller().JointVenture().Window();
}

void Enter(JointVentureWindow* w, JointVentureWindow::Field f, const QString& text) {
    w->FieldBox(f)->setText(text);
    emit w->FieldBox(f)->editingFinished();
}

void ClickCell(QTableWidget* table, int row, int column) {
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

std::string TextAt(const dorvo::reports::Page& page, double x, double y) {
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<dorvo::reports::TextItem>(&item);
            t && std::abs(t->x - x) < 1e-9 && std::abs(t->y - y) < 1e-9)
            return t->text;
    }
    return "";
}

// A member entered by hand: 土木一式 applied with an average of `average`, its Y, equity and W.
void EnterMember(JointVentureWindow* w, const QString& name, const QString& average, const QString& y,
                 const QString& equity, const QString& W) {
    w->ClearEntry();
    ClickCell(w->Blocks(), 0, JointVentureWindow::Applied);
    w->Blocks()->item(0, JointVentureWindow::Average)->setText(average);
    Enter(w, JointVentureWindow::Name, name);
    Enter(w, JointVentureWindow::Y, y);
    Enter(w, JointVentureWindow::Equity, equity);
    Enter(w, JointVentureWindow::W, W);
    QVERIFY(w->SaveEntry());
}

// Answers the questions from a list, in order.
class AnsweringPrompter : public dorvo::Prompter {
  public:
    void Show(const dorvo::Notice& notice) override { shown.push_back(notice); }
    bool Confirm(const dorvo::Notice& notice) override {
        shown.push_back(notice);
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;
    std::vector<dorvo::Notice> shown;
};

}  // namespace

class JointVentureWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void HandEntryRules() {
        DesktopHarness h;
        QVERIFY(h.Start());
        JointVentureWindow* w = OpenWindow(h);
        QVERIFY(w);
        QVERIFY(!h.Frame().ExplorerShown());
        QVERIFY(!h.Sheets());
        QTableWidget* blocks = w->Blocks();
        QCOMPARE(blocks->rowCount(), 33);
        QCOMPARE(blocks->verticalHeaderItem(32)->text(), QStringLiteral("合計"));
        // 申請 cycles through "*" and empty, 許可 through 特, 般 and empty.
        const struct {
            int column;
            QStringList texts;
        } cycles[] = {{JointVentureWindow::Applied, {"*", ""}},
                      {JointVentureWindow::Permit, {"特", "般", ""}}};
        for (const auto& c : cycles) {
            for (const QString& expected : c.texts) {
                ClickCell(blocks, 2, c.column);
                QCOMPARE(blocks->item(2, c.column)->text(), expected);
            }
        }
        // The totals leave out the sub-types: 土木一式 1,000 + 建築一式 2,500 (not ＰＣ's 400).
        blocks->item(0, JointVentureWindow::Base)->setText("1000");
        blocks->item(1, JointVentureWindow::Base)->setText("400");
        blocks->item(2, JointVentureWindow::Base)->setText("2500");
        QCOMPARE(blocks->item(2, JointVentureWindow::Base)->text(), QStringLiteral("2,500"));
        QCOMPARE(blocks->item(32, JointVentureWindow::Base)->text(), QStringLiteral("3,500"));
        // Y is held to 0 … 1430, equity and staff to at least 0.
        const struct {
            JointVentureWindow::Field field;
            const char* typed;
            const char* shown;
        } clamps[] = {{JointVentureWindow::Y, "1500", "1430"},
                      {JointVentureWindow::Y, "-5", "0"},
                      {JointVentureWindow::Y, "800", "800"},
                      {JointVentureWindow::Equity, "-100", "0"},
                      {JointVentureWindow::Staff, "12345", "12,345"}};
        for (const auto& c : clamps) {
            Enter(w, c.field, QString::fromUtf8(c.typed));
            QCOMPARE(w->FieldBox(c.field)->text(), QString::fromUtf8(c.shown));
        }
        // Without a name nothing is saved.
        QVERIFY(!w->SaveEntry());
        QCOMPARE(h.prompter.shown.back().text, std::string("企業名を入力して下さい。"));
        QCOMPARE(h.prompter.shown.back().title, std::string("Dorvo JVデータ 保存"));
        QCOMPARE(w->List()->rowCount(), 0);
        // Saved: ＰＣ takes 土木一式's marks, 完工高 is the totals row's average.
        ClickCell(blocks, 0, JointVentureWindow::Applied);
        ClickCell(blocks, 0, JointVentureWindow::Permit);
        blocks->item(0, JointVentureWindow::Average)->setText("1200");
        blocks->item(5, JointVentureWindow::Average)->setText("300");
        Enter(w, JointVentureWindow::Name, QStringLiteral("甲建設"));
        QVERIFY(w->SaveEntry());
        const auto& members = h.Controller().JointVenture().List().Members();
        QCOMPARE(members.size(), std::size_t{1});
        const dorvo::JvMemberRecord& m = members[0];
        QCOMPARE(m.blocks[1].申請区分, std::string("*"));
        QCOMPARE(m.blocks[1].許可区分, std::string("特"));
        QCOMPARE(m.blocks[0].基準決算, 1000.0);
        QCOMPARE(m.完工高, 1500.0);
        QCOMPARE(m.評点Y, std::int16_t{800});
        QCOMPARE(m.DataSource, std::int16_t{1});
        QCOMPARE(w->List()->item(0, JointVentureWindow::ListName)->text(), QStringLiteral("甲建設"));
        QCOMPARE(w->List()->item(0, JointVentureWindow::ListEquity)->text(), QStringLiteral("0"));
        // Deleting asks twice.
        w->List()->setCurrentCell(0, JointVentureWindow::ListName);
        const std::size_t before = h.prompter.shown.size();
        QVERIFY(w->DeleteCurrent());
        QCOMPARE(h.prompter.shown.size(), before + 2);
        QCOMPARE(h.prompter.shown[before].text, std::string("甲建設を削除しますか？"));
        QCOMPARE(h.prompter.shown[before].title, std::string("Dorvo JVデータ 削除の確認"));
        QCOMPARE(h.prompter.shown[before + 1].text, std::string("甲建設のﾃﾞｰﾀは全て削除されます。"));
        QCOMPARE(h.prompter.shown[before + 1].title, std::string("Dorvo JVデータ 削除の再確認"));
        QCOMPARE(w->List()->rowCount(), 0);
        QVERIFY(h.Controller().JointVenture().List().Members().empty());
    }

    // Either question answered No keeps the member; the second one is asked only after a Yes.
    void DeletingAsksTwiceAndEitherNoKeepsTheMember() {
        const struct {
            std::deque<bool> answers;
            std::size_t questions;
            bool deleted;
        } cases[] = {{{false}, 1, false}, {{true, false}, 2, false}, {{true, true}, 2, true}};
        for (const auto& c : cases) {
            dorvo::test::TempFolder home;
            dorvo::ClassJV経審 list(dorvo::JvListFilePath(home.Path()));
            list.Current().企業名 = "丙建設";
            list.PutHandClose();
            AnsweringPrompter prompter;
            prompter.answers = c.answers;
            JointVentureWindow w(list, prompter, [] { return std::int16_t{17}; });
            w.List()->setCurrentCell(0, JointVentureWindow::ListName);
            QCOMPARE(w.DeleteCurrent(), c.deleted);
            QCOMPARE(prompter.shown.size(), c.questions);
            QCOMPARE(list.Members().empty(), c.deleted);
            QCOMPARE(w.List()->rowCount(), c.deleted ? 0 : 1);
        }
    }

    void CalculationOfTheCheckedMembers() {
        DesktopHarness h;
        QVERIFY(h.Start());
        JointVentureWindow* w = OpenWindow(h);
        QVERIFY(w);
        // Nothing checked: the message and no notice.
        w->ComputeButton()->click();
        QCOMPARE(h.prompter.shown.back().text, std::string("データが選択されていません。"));
        QCOMPARE(h.prompter.shown.back().title, std::string("JVの計算"));
        QVERIFY(!h.Controller().Reports().PreviewShown());
        EnterMember(w, QStringLiteral("甲建設"), "300000", "700", "100000", "1000");
        EnterMember(w, QStringLiteral("乙工業"), "300000", "705", "250000", "1001");
        QCOMPARE(w->List()->rowCount(), 2);
        ClickCell(w->List(), 0, JointVentureWindow::ListSelected);
        ClickCell(w->List(), 1, JointVentureWindow::ListSelected);
        QVERIFY(w->Entries()[0].selected && w->Entries()[1].selected);
        w->ComputeButton()->click();
        dorvo::ui::PreviewWindow* preview = h.Controller().Reports().PreviewShown();
        QVERIFY(preview);
        QCOMPARE(preview->Code(), 21);
        const dorvo::reports::Page& page = preview->Shown().pages.at(0);
        // The name lines, Y = (700 + 705) / 2 = 702.5 → 703, equity 100,000 + 250,000, and
        // 土木一式's averages added: 600,000.
        const struct {
            double x, y;
            const char* text;
        } cases[] = {{43.0, 231.0, "経常ＪＶ"}, {43.0, 226.0, "甲建設"},
                     {43.0, 221.0, "乙工業"},   {327.0, 210.0, "703"},
                     {324.0, 152.0, "350,000"}, {104.0, 194.0, "P = ( 0.35X1+0.1X2+0.2Y+0.2Z+0.15W ) X 1.1"},
                     {151.0, 170.0, "600,000"}};
        for (const auto& c : cases)
            QCOMPARE(TextAt(page, c.x, c.y), std::string(c.text));
        // With the sheets closed the toolbar's reports have no dataset to show: none is offered;
        // the notice itself prints.
        for (const char* key : {"KESIN", "GEKI", "BSPL", "CFLOW", "ZEIMU", "SIWAKE"})
            QVERIFY2(!preview->Action(QString::fromLatin1(key))->isEnabled(), key);
        QVERIFY(preview->Action(QStringLiteral("PRN"))->isEnabled());
        // The check boxes start cleared whenever the list is shown again.
        w->Rebuild();
        QVERIFY(!w->Entries()[0].selected);
    }

    void RegistrationFromTheExplorer() {
        DesktopHarness h;
        QVERIFY(h.Start());
        QAction* registerItem = h.Frame().Menus()->Action(FrameItem::JvRegister);
        // The item registers the dataset shown.
        for (const char* node : {"48期 実データ", "47期 実データ"}) {
            h.DoubleClick(h.Node(QString::fromUtf8(node)));
            QVERIFY(!registerItem->isChecked());
            h.Trigger(FrameItem::JvRegister);
            QVERIFY(registerItem->isChecked());
        }
        const auto& members = h.Controller().JointVenture().List().Members();
        QCOMPARE(members.size(), std::size_t{2});
        QCOMPARE(members[0].企業名, std::string("山河建設第48期(実データ)"));
        QCOMPARE(members[1].企業名, std::string("山河建設第47期(実データ)"));
        QCOMPARE(members[0].DataSource, std::int16_t{0});
        // The item again on a registered dataset takes it out of the list, once more puts it back.
        h.Trigger(FrameItem::JvRegister);
        QVERIFY(!registerItem->isChecked());
        QCOMPARE(members.size(), std::size_t{1});
        h.Trigger(FrameItem::JvRegister);
        QVERIFY(registerItem->isChecked());
        QCOMPARE(members.size(), std::size_t{2});
        JointVentureWindow* w = OpenWindow(h);
        QVERIFY(w);
        QCOMPARE(w->List()->rowCount(), 2);
        for (int row : {0, 1})
            w->SetSelected(row, true);
        w->ComputeButton()->click();
        dorvo::ui::PreviewWindow* preview = h.Controller().Reports().PreviewShown();
        QVERIFY(preview);
        const dorvo::reports::Page& page = preview->Shown().pages.at(0);
        QCOMPARE(TextAt(page, 43.0, 231.0), std::string("経常ＪＶ"));
        QCOMPARE(TextAt(page, 43.0, 226.0), std::string("山河建設第48期(実データ)"));
        QCOMPARE(TextAt(page, 43.0, 221.0), std::string("山河建設第47期(実データ)"));
    }

    // The list keeps the figures of a member whose period is gone (here a 40期 the file no longer
    // has), and marks it; a member entered by hand has no dataset to miss.
    void AMemberWhoseDatasetIsGoneIsMarked() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.DoubleClick(h.Node(QStringLiteral("48期 実データ")));
        h.Trigger(FrameItem::JvRegister);
        dorvo::ClassJV経審& list = h.Controller().JointVenture().List();
        list.Current() = list.Members().at(0);
        list.Current().企業名 = "山河建設第40期(実データ)";
        list.PutHandClose();
        list.Current() = {};
        list.Current().企業名 = "手入力建設";
        list.Current().DataSource = dorvo::kJvEnteredByHand;
        list.PutHandClose();
        JointVentureWindow* w = OpenWindow(h);
        QVERIFY(w);
        QCOMPARE(w->List()->rowCount(), 3);
        const auto name = [&](int row) { return w->List()->item(row, JointVentureWindow::ListName); };
        QCOMPARE(name(0)->text(), QStringLiteral("山河建設第48期(実データ)"));
        QCOMPARE(name(1)->text(), QStringLiteral("山河建設第40期(実データ)（元データなし）"));
        QCOMPARE(name(2)->text(), QStringLiteral("手入力建設"));
        const QColor grey = w->palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY(grey != w->palette().color(QPalette::Active, QPalette::Text));
        for (int c = 0; c < JointVentureWindow::ListColumns; ++c) {
            QCOMPARE(w->List()->item(1, c)->foreground().color(), grey);
            QVERIFY(w->List()->item(0, c)->foreground().color() != grey);
            QVERIFY(w->List()->item(2, c)->foreground().color() != grey);
        }
        // Its stored figures are still the member's.
        QCOMPARE(w->Entries()[1].member.評点Y, w->Entries()[0].member.評点Y);
    }

    // The list needs the sheets closed and the explorer hidden; closing it brings both back on the
    // dataset that was shown, with the caption and the status bar naming it.
    void ClosingTheListBringsTheSheetsBack() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("借入金圧縮案");
        const QString caption = h.Frame().windowTitle();
        JointVentureWindow* w = OpenWindow(h);
        QVERIFY(w);
        QVERIFY(!h.Sheets());
        QVERIFY(!h.Frame().Explorer()->isVisible());
        dorvo::ui::CloseWindowOf(w);
        QTRY_VERIFY(h.Sheets());
        QVERIFY(h.Frame().Explorer()->isVisible());
        QCOMPARE(h.Frame().windowTitle(), caption);
        QCOMPARE(h.Frame().Status()->Text(4), QStringLiteral("シミュレーション(借入金圧縮案)"));
        QCOMPARE(h.Desktop().Session().Current().selection.SymNo, std::int16_t(1));
    }
};

QTEST_MAIN(JointVentureWindowTest)
#include "JointVentureWindowTest.moc"
