/*
 * Tests four dialog-level pieces built straight on in-memory data rather than through the main
 * frame: the simulation title dialog, the conversion of a notice to HTML, the Japanese text of
 * standard message boxes, and the roster and qualification windows. Each slot fills its own
 * CataloguePeriod, Notice or StaffRoster, builds the widget on it, and checks both what the widget
 * shows and what it writes back into that data. A FakePrompter records each message instead of
 * showing a box, so a test can assert on the text.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/frame/MessageBoxPrompter.h"
#include "app/roster/QualificationWindow.h"
#include "app/roster/RosterWindow.h"
#include "app/commands/SimulationTitleDialog.h"
#include "app/frame/Translations.h"
#include "support/FakePrompter.h"

using namespace dorvo;

// QTEST_MAIN below creates the application and runs these private slots in the order they are
// declared.
class OperationDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void simulationTitleIsCheckedBeforeTheDialogCloses() {
        CataloguePeriod period;
        // The second simulation's title is the one typed again below to trip the duplicate-title
        // check.
        period.simulations = {{1, "借入金圧縮案", 0, false, {}}, {2, "増資案", 1, false, {}}};
        test::FakePrompter prompter;
        app::SimulationTitleDialog dialog(period, 2, prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ｼﾐｭﾚｰｼｮﾝﾃﾞｰﾀのﾀｲﾄﾙ設定"));
        QCOMPARE(dialog.Sources()->count(), 3);
        // Source() follows the selected row of Sources(): 2 here, and 0 after setCurrentRow(0)
        // below.
        QCOMPARE(dialog.Source(), 2);  // preselected on the clicked simulation

        dialog.TitleBox()->setText(QStringLiteral("増資案"));
        // A duplicate title keeps the dialog open: the result stays Rejected and one message is
        // recorded.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prompter.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].text),
                 QStringLiteral("入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。"));

        // The surrounding spaces are trimmed before the title is checked and stored, so " 新案 " is
        // kept as "新案".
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
        // The expected HTML escapes < and > as entities, turns the newline into <br> and the tab
        // into four &nbsp;, and wraps each emphasised text in a red span, including the literal
        // word "red".
        QCOMPARE(app::NoticeHtml(n),
                 QStringLiteral("注意 &lt;1&gt;<br><span style=\"color:red\">1.</span>&nbsp;&nbsp;&nbsp;&nbsp;"
                                "<span style=\"color:red\">会社名</span>を入力 <span style=\"color:red\">red</span>"));
    }

    // The toolkit's standard buttons and dialogs speak Japanese whatever the system's locale.
    void theStandardDialogsSpeakJapanese() {
        QMessageBox english(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The English caption is checked first, so the Japanese one below shows what the
        // translations change.
        QCOMPARE(english.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
        // The translations are installed on the application instance, so they stay in effect for
        // the slots that run after this one.
        QVERIFY(app::InstallJapaneseTranslations(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }

    void rosterShowsCodesFiveToARowAndTicksChangeTheList() {
        StaffRoster roster;
        StaffMember m;
        m.社員コード = "0001";
        m.氏名 = "山田太郎";
        m.生年月日 = "昭和/45/3/9";
        roster.members.push_back(m);
        // Seven codes for one member: at five to a row they take two grid rows, and the seventh
        // code, 127, lands at column 4 of the second row.
        for (const char* code : {"111", "212", "113", "214", "215", "001", "127"}) {
            roster.qualifications.push_back({m.key, m.氏名, m.社員コード, code, "0", "0"});
        }
        roster.classes.push_back(
            {1, "111", "", "", "一級建設機械施工技士", 0, std::vector<std::int32_t>(31)});
        roster.classes.push_back({2, "999", "", "", "その他", 0, std::vector<std::int32_t>(31)});
        app::RosterWindow window(roster, QStringLiteral("平成18年9月30日"));
        QCOMPARE(window.windowTitle(), QStringLiteral("技術職員名簿"));
        QCOMPARE(window.Grid()->rowCount(), 2);
        // The stored era/year/month/day text is shown as a date in that era.
        QCOMPARE(window.Grid()->item(0, 2)->text(), QStringLiteral("昭和45年3月9日"));
        QCOMPARE(window.Grid()->item(1, 4)->text(), QStringLiteral("127"));
        QVERIFY(window.MemberAt(1) != nullptr);  // the second row belongs to the same member

        // The qualification window of 山田: his fields, his seven codes, his classes ticked.
        roster.classes.push_back({3, "001", "", "", "指定学科卒業＋実務経験", 0, std::vector<std::int32_t>(31)});
        StaffMember other;
        other.社員コード = "0002";
        other.氏名 = "鈴木花子";
        roster.members.push_back(other);
        roster.workTypes = {{"01", "土木一式工事"}, {"05", "とび・土工・コンクリート工事"}, {"08", "電気工事"}};
        std::vector<std::string> offered;
        // The callback records every work-type code it is offered and answers with "05", "08",
        // "01" in that order.
        app::QualificationWindow q(roster, &roster.members[0], [&](const std::vector<WorkTypeCode>& types) {
            for (const auto& t : types) offered.push_back(t.コード);
            return std::vector<std::string>{"05", "08", "01"};
        });
        QCOMPARE(q.windowTitle(), QStringLiteral("技術者資格一覧"));
        QCOMPARE(q.Era()->currentText(), QStringLiteral("昭和"));
        QCOMPARE(q.Names()->currentText(), QStringLiteral("山田太郎"));
        QCOMPARE(q.MemberCodes()->rowCount(), 7);
        // A class row is ticked when the member holds its code: 111 and 001 are among the seven
        // codes, 999 is not.
        QCOMPARE(q.Classes()->item(0, 0)->checkState(), Qt::Checked);    // 111
        QCOMPARE(q.Classes()->item(1, 0)->checkState(), Qt::Unchecked);  // 999
        QCOMPARE(q.Classes()->item(2, 0)->checkState(), Qt::Checked);    // 001

        // Ticking appends a qualification to the roster (seven to eight) and a row at index 7 of
        // the member's codes, without calling the work-type callback.
        q.Classes()->item(1, 0)->setCheckState(Qt::Checked);
        QCOMPARE(roster.qualifications.size(), size_t(8));
        QVERIFY(offered.empty());  // only the practical-experience codes ask for work types
        QCOMPARE(q.MemberCodes()->item(7, 0)->text(), QStringLiteral("999"));
        // Unticking removes the qualification again, so both the roster and the member's list go
        // back to seven.
        q.Classes()->item(0, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(roster.qualifications.size(), size_t(7));
        QCOMPARE(q.MemberCodes()->rowCount(), 7);

        // 鈴木 has none; ticking 001 for her takes the first two work types chosen.
        q.Names()->activated(1);
        QCOMPARE(q.StaffCodes()->currentText(), QStringLiteral("0002"));
        QCOMPARE(q.MemberCodes()->rowCount(), 0);
        QCOMPARE(q.Classes()->item(2, 0)->checkState(), Qt::Unchecked);
        q.Classes()->item(2, 0)->setCheckState(Qt::Checked);
        // The callback is offered every work type, in the roster's order rather than the order it
        // returns.
        QCOMPARE(offered, (std::vector<std::string>{"01", "05", "08"}));
        const StaffQualification& added = roster.qualifications.back();
        QCOMPARE(added.社員コード, std::string("0002"));
        QCOMPARE(added.資格コード, std::string("001"));
        QCOMPARE(added.工種コード1, std::string("05"));
        QCOMPARE(added.工種コード2, std::string("08"));
        // Column 2 of the new member's only code row shows the second stored work type.
        QCOMPARE(q.MemberCodes()->item(0, 2)->text(), QStringLiteral("08"));
    }
};

// Generates main(), which creates the application object that the translations test installs into.
QTEST_MAIN(OperationDialogsTest)
#include "OperationDialogsTest.moc"
