#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/MessageBoxPrompter.h"
#include "app/RosterWindow.h"
#include "app/SimulationTitleDialog.h"
#include "support/FakePrompter.h"

using namespace dorvo;

class OperationDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void simulationTitleIsCheckedBeforeTheDialogCloses() {
        CataloguePeriod period;
        period.simulations = {{1, "借入金圧縮案", 0, false, {}}, {2, "増資案", 1, false, {}}};
        test::FakePrompter prompter;
        app::SimulationTitleDialog dialog(period, 2, prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ｼﾐｭﾚｰｼｮﾝﾃﾞｰﾀのﾀｲﾄﾙ設定"));
        QCOMPARE(dialog.Sources()->count(), 3);
        QCOMPARE(dialog.Source(), 2);  // preselected on the clicked simulation

        dialog.TitleBox()->setText(QStringLiteral("増資案"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].text),
                 QStringLiteral("入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。"));

        dialog.TitleBox()->setText(QStringLiteral(" 新案 "));
        dialog.Sources()->setCurrentRow(0);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Title(), QStringLiteral("新案"));
        QCOMPARE(dialog.Source(), 0);
    }

    void aNoticeShowsItsEmphasisedPartsInRedAndKeepsItsLines() {
        Notice n{"注意 <1>\n1.\t会社名を入力 red", "t"};
        n.emphasised = {"1.", "会社名", "red"};
        QCOMPARE(app::NoticeHtml(n),
                 QStringLiteral("注意 &lt;1&gt;<br><span style=\"color:red\">1.</span>&nbsp;&nbsp;&nbsp;&nbsp;"
                                "<span style=\"color:red\">会社名</span>を入力 <span style=\"color:red\">red</span>"));
    }

    void rosterShowsCodesFiveToARowAndTicksChangeTheList() {
        StaffRoster roster;
        StaffMember m;
        m.社員コード = "0001";
        m.氏名 = "山田太郎";
        m.生年月日 = "昭和/45/3/9";
        roster.members.push_back(m);
        for (const char* code : {"111", "212", "113", "214", "215", "001", "127"}) {
            roster.qualifications.push_back({m.key, m.氏名, m.社員コード, code, "0", "0"});
        }
        roster.classes.push_back(
            {1, "111", "", "", "一級建設機械施工技士", 0, std::vector<std::int32_t>(31)});
        roster.classes.push_back({2, "999", "", "", "その他", 0, std::vector<std::int32_t>(31)});
        app::RosterWindow window(roster, QStringLiteral("平成18年9月30日"));
        QCOMPARE(window.windowTitle(), QStringLiteral("技術職員名簿"));
        QCOMPARE(window.Grid()->rowCount(), 2);
        QCOMPARE(window.Grid()->item(0, 2)->text(), QStringLiteral("昭和45年3月9日"));
        QCOMPARE(window.Grid()->item(1, 4)->text(), QStringLiteral("127"));
        QVERIFY(window.MemberAt(1) != nullptr);  // the second row belongs to the same member

        StaffRoster& live = roster;
        app::QualificationWindow q(live, m);
        QCOMPARE(q.Classes()->item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(q.Classes()->item(1, 0)->checkState(), Qt::Unchecked);
        q.Classes()->item(1, 0)->setCheckState(Qt::Checked);
        QCOMPARE(live.qualifications.size(), size_t(8));
        q.Classes()->item(0, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(live.qualifications.size(), size_t(7));
    }
};

QTEST_MAIN(OperationDialogsTest)
#include "OperationDialogsTest.moc"
