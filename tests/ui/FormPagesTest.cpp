// The form tabs (企業情報, 社会性) and their numeric boxes, over a record row.
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "support/TempFolder.h"
#include "ui/sheets/CompanyInfoPage.h"
#include "ui/grid/NumericBox.h"
#include "ui/sheets/SocialPage.h"

using namespace dorvo;
using namespace dorvo::ui;

namespace {

// Finds a descendant widget by object name and type; qFatal ends the whole run instead of
// returning null, so callers dereference the result directly.
template <class T>
T* Child(QWidget& page, const char* name) {
    T* w = page.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// The sample row covers fiscal year 48 and a period from year 17 month 10 to year 18 month 9, day
// 30, that is 12 months, with a name and a corporate kind; tests change copies of it.
CompanyInfoRow Company() {
    CompanyInfoRow r;
    r.key.事業年度 = 48;
    r.期初年 = 17;
    r.期初月 = 10;
    r.更新月 = 1;
    r.期末年 = 18;
    r.期末月 = 9;
    r.更新日 = 30;
    r.決算月数 = 12;
    r.会社名 = "株式会社 山河建設";
    r.法人または個人の区分 = "法人";
    return r;
}

// Leaves a box the way the user does: the focus moves on.
void Leave(QWidget* box, QWidget& elsewhere) {
    // Focusing the box first makes the next focus change a real focus-out from it, which is when
    // the box checks its text; processEvents delivers the focus events before the caller compares.
    box->setFocus();
    elsewhere.setFocus();
    QApplication::processEvents();
}

}  // namespace

class FormPagesTest : public QObject {
    Q_OBJECT
  private slots:
    // Typed keys pass a filter, but setText skips it, so the check on leaving is what clears
    // "12a", reformats 1234 as "1,234" and refuses 30001 over the year limit.
    void aNumericBoxTakesOnlyNumberKeysAndChecksItsTextOnLeaving() {
        QWidget window;
        auto* box = new NumericBox(NumericBox::kYearLimit, &window);
        auto* other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12a"));
        QCOMPARE(box->text(), QStringLiteral("12"));  // the key filter
        // The spy is created after the typing, so its single count comes from the first leave,
        // which cleared the pasted text.
        QSignalSpy edited(box, &NumericBox::NumberEdited);
        box->setText(QStringLiteral("12a"));  // pasted
        Leave(box, *other);
        QCOMPARE(box->text(), QString());
        QCOMPARE(edited.count(), 1);
        box->setText(QStringLiteral("1234"));
        Leave(box, *other);
        QCOMPARE(box->text(), QStringLiteral("1,234"));
        box->setText(QStringLiteral("30001"));  // above the year limit: refused, the value before kept
        Leave(box, *other);
        QCOMPARE(box->text(), QStringLiteral("1,234"));
        // Enter does nothing in the box.
        box->setFocus();
        // "7" replaces "1,234" instead of extending it, and Return neither reformats it nor moves
        // focus.
        QTest::keyClicks(box, QStringLiteral("7"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("7"));
    }

    void aClickIntoABoxSelectsItsTextSoThatTypingReplacesIt() {
        QWidget window;
        auto* box = new NumericBox(NumericBox::kYearLimit, &window);
        auto* other = new QLineEdit(&window);
        // Moved so the other edit does not overlap the box and the click lands on the box.
        other->move(0, 40);
        box->SetNumber(0);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        // Clicked at the left of the right-aligned "0", then typed at once.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        QTest::keyClicks(box, QStringLiteral("18"));
        QCOMPARE(box->text(), QStringLiteral("18"));
    }

    // Show ties the page to this very row object: accepted values are written into it, which is
    // why `row` itself is checked after the loop.
    void aValueBeyondABoxsLimitsIsRefusedAndTheValueBeforeKept() {
        const auto authorities = LoadAuthorities(test::BuiltReferenceDb());
        CompanyInfoPage page(authorities);
        CompanyInfoRow row = Company();
        // Starting values that refused entries must leave on screen: "30" and "5,000".
        row.営業年度 = 30;
        row.基準決算の自己資本額 = 5000;
        page.Show(row);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto* elsewhere = Child<QLineEdit>(page, "companyName");
        const struct {
            const char* box;
            const char* typed;
            const char* reason;  // nullptr: taken
            const char* kept;
        } cases[] = {
            {"yearsInBusiness", "-3", "0 以上の値を入力して下さい。", "30"},
            {"technicalStaff", "-1", "0 以上の値を入力して下さい。", "0"},
            {"equityBase", "123456789012", "999,999,999 以下の値を入力して下さい。", "5,000"},
            {"yearsInBusiness", "30001", "30,000 以下の値を入力して下さい。", "30"},
            {"equityBase", "-1200", nullptr, "-1,200"},  // equity may be negative
        };
        for (const auto& c : cases) {
            auto* box = Child<NumericBox>(page, c.box);
            // The spy is made anew for each case, so the counts are per entry and earlier refusals
            // do not add up.
            QSignalSpy refused(box, &NumericBox::EntryRefused);
            box->setFocus();
            // Selecting first makes the typed keys replace the old text; the focus move to the
            // name box then triggers the check.
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(c.typed));
            elsewhere->setFocus();
            QApplication::processEvents();
            QCOMPARE(refused.count(), c.reason ? 1 : 0);
            if (c.reason)
                QCOMPARE(refused[0][0].toString(), QString::fromUtf8(c.reason));
            QCOMPARE(box->text(), QString::fromUtf8(c.kept));
        }
        // QCOMPARE needs both sides of one type, so the literals match the field types.
        QCOMPARE(row.営業年度, std::int16_t{30});
        QCOMPARE(row.技術職員数, std::int32_t{0});
        QCOMPARE(row.基準決算の自己資本額, std::int32_t{-1200});
    }

    // A default row leaves the four year boxes empty, not "0"; showing the sample row afterwards
    // fills endYear with 18, so the empty boxes did not stick.
    void aNewFilesDatesStartEmpty() {
        const auto authorities = LoadAuthorities(test::BuiltReferenceDb());
        CompanyInfoPage page(authorities);
        CompanyInfoRow fresh;
        page.Show(fresh);
        for (const char* year : {"startYear", "endYear", "applicationYear", "reviewYear"})
            QCOMPARE(Child<NumericBox>(page, year)->text(), QString());
        CompanyInfoRow row = Company();
        page.Show(row);
        QCOMPARE(Child<NumericBox>(page, "endYear")->text(), QStringLiteral("18"));
    }

    // Two steps up give 2; three steps down from 2 stop at 0 instead of reaching -1, and the last
    // NumberEdited carries 0.
    void aCountBoxStepsByOneAndNeverBelowZero() {
        CountBox box;
        QSignalSpy edited(&box, &CountBox::NumberEdited);
        box.Step(1);
        box.Step(1);
        QCOMPARE(box.Box()->text(), QStringLiteral("2"));
        box.Step(-1);
        box.Step(-1);
        box.Step(-1);
        QCOMPARE(box.Box()->text(), QStringLiteral("0"));
        QCOMPARE(edited.last()[0].toDouble(), 0.0);
    }

    void theCompanyTabWritesTheRowAndFollowsTheDatesWithTheMonths() {
        const auto authorities = LoadAuthorities(test::BuiltReferenceDb());
        CompanyInfoPage page(authorities);
        CompanyInfoRow row = Company();
        page.Show(row);
        QSignalSpy edited(&page, &CompanyInfoPage::Edited);
        QCOMPARE(Child<QLineEdit>(page, "fiscalYear")->text(), QStringLiteral("48"));
        QCOMPARE(edited.count(), 0);  // showing a row announces nothing
        // The fiscal year is the period's key: typing it is reported, never written into the row.
        QSignalSpy yearTyped(&page, &CompanyInfoPage::FiscalYearEdited);
        auto* year = Child<QLineEdit>(page, "fiscalYear");
        year->setText(QStringLiteral("49"));
        emit year->editingFinished();
        QCOMPARE(yearTyped.count(), 1);
        QCOMPARE(yearTyped.at(0).at(0).toInt(), 49);
        QCOMPARE(row.key.事業年度, std::int16_t{48});
        page.ShowFiscalYear(48);
        emit year->editingFinished();
        QCOMPARE(yearTyped.count(), 1);  // leaving the stored year as it is reports nothing

        // The period is cut short at its start: the months follow either end.
        auto* startMonth = Child<QComboBox>(page, "startMonth");
        // Month items are padded with leading spaces to match these search strings. activated is
        // emitted by hand because setCurrentIndex emits only currentIndexChanged, and the page
        // writes the row on activated.
        startMonth->setCurrentIndex(startMonth->findText(QStringLiteral("  4")));
        emit startMonth->activated(startMonth->currentIndex());
        QCOMPARE(row.期初月, std::int16_t{4});
        QCOMPARE(row.決算月数, std::int16_t{0});  // 平成17年4月1日 to 平成18年9月30日 is more than a year
        auto* endYear = Child<NumericBox>(page, "endYear");
        // 18 is already the row's end year, so no leave is needed before the end month and day are
        // chosen.
        endYear->setText(QStringLiteral("18"));
        auto* endMonth = Child<QComboBox>(page, "endMonth");
        endMonth->setCurrentIndex(endMonth->findText(QStringLiteral("  3")));
        emit endMonth->activated(endMonth->currentIndex());
        auto* endDay = Child<QComboBox>(page, "endDay");
        endDay->setCurrentIndex(endDay->findText(QStringLiteral(" 31")));
        emit endDay->activated(endDay->currentIndex());
        // From 17/4/1 to 18/3/31 is exactly 12 months, so 12 goes into both the row and the
        // fiscalMonths box.
        QCOMPARE(row.決算月数, std::int16_t{12});
        QCOMPARE(Child<QLineEdit>(page, "fiscalMonths")->text(), QStringLiteral("12"));
        // The three combo activations give at least three Edited signals; the bound leaves room
        // for more.
        QVERIFY(edited.count() >= 3);

        auto* name = Child<QLineEdit>(page, "companyName");
        name->setText(QString());
        // setText does not emit textEdited, so it is emitted by hand to run the page's handler.
        emit name->textEdited(QString());
        QCOMPARE(row.会社名, std::string());
        QCOMPARE(row.フリガナ, std::string());  // clearing the name clears its reading
    }

    // The authority code decides the flags: 00 sets the minister flag and clears the governor
    // flag, which is set beforehand so that the clearing can be seen; an office code reverses
    // them. After a choice the edit text is shortened, as the two expected strings show.
    void choosingAnAuthorityKeepsItsCodeAndTicksMinisterOrGovernor() {
        const auto authorities = LoadAuthorities(test::BuiltReferenceDb());
        CompanyInfoPage page(authorities);
        CompanyInfoRow row = Company();
        row.知事区分A = 1;
        page.Show(row);
        auto* code = Child<QComboBox>(page, "permitAAuthority");
        QCOMPARE(code->itemText(1), QStringLiteral("00  国土交通大臣"));
        code->setCurrentIndex(1);
        emit code->activated(1);
        QCOMPARE(code->currentText(), QStringLiteral("00  "));
        QCOMPARE(row.大臣知事コードA, std::string("00"));
        QCOMPARE(row.大臣区分A, std::int16_t{1});
        QCOMPARE(row.知事区分A, std::int16_t{0});
        QVERIFY(Child<QCheckBox>(page, "permitAMinister")->isChecked());
        const int office = code->findText(QStringLiteral("01  石狩支庁"));
        code->setCurrentIndex(office);
        emit code->activated(office);
        QCOMPARE(code->currentText(), QStringLiteral("01  石"));
        QCOMPARE(row.知事区分A, std::int16_t{1});
        QCOMPARE(row.大臣区分A, std::int16_t{0});
    }

    void theReadingOfTheNameComesFromTheInputMethod() {
        // An empty authority list is enough here, so no reference database is loaded.
        CompanyInfoPage page({});
        CompanyInfoRow row = Company();
        row.会社名.clear();
        page.Show(row);
        auto* name = Child<QLineEdit>(page, "companyName");
        // 山河 typed as やまかわ and converted; then 建設 committed as けんせつ without converting.
        QInputMethodEvent typing(QStringLiteral("やまかわ"), {});
        QApplication::sendEvent(name, &typing);
        QInputMethodEvent converting(QStringLiteral("山河"), {});
        QApplication::sendEvent(name, &converting);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("山河"));
        QApplication::sendEvent(name, &committed);
        QInputMethodEvent plain;
        plain.setCommitString(QStringLiteral("けんせつ"));
        QApplication::sendEvent(name, &plain);
        QCOMPARE(Child<QLineEdit>(page, "companyReading")->text(), QStringLiteral("ヤマカワケンセツ"));
        QCOMPARE(row.フリガナ, std::string("ヤマカワケンセツ"));
    }

    // address3 is blank in the sample row, so it carries the "empty" property and the name does
    // not. MarkEmpty is called after setText to recompute the marks, and KindMissing is false
    // because the sample sets 法人.
    void emptyFieldsAreMarkedUntilFilled() {
        CompanyInfoPage page({});
        CompanyInfoRow row = Company();
        page.Show(row);
        auto* address = Child<QLineEdit>(page, "address3");
        QVERIFY(address->property("empty").toBool());
        QVERIFY(!Child<QLineEdit>(page, "companyName")->property("empty").toBool());
        address->setText(QStringLiteral("3階"));
        page.MarkEmpty();
        QVERIFY(!address->property("empty").toBool());
        QVERIFY(!page.KindMissing());
    }

    // The answer combo is compared after trimming, because its items may be padded. A stored
    // answer outside the list is shown as it is. CountBox steps write back into the row: text "1"
    // becomes "2", and the numeric clerks field goes from 0 to 1.0.
    void theSocialTabKeepsTheAnswersAndCounts() {
        SocialPage page;
        SocialRow row;
        row.雇用保険加入の有無 = "有";
        row.企業年金制度導入の有無 = "不明";  // not one of the answers: kept, not lost
        row.前年業務災害による負傷者の数 = "1";
        page.Show(row);
        auto* employment = Child<QComboBox>(page, "employmentInsurance");
        QCOMPARE(employment->currentText().trimmed(), QStringLiteral("有"));
        QCOMPARE(Child<QComboBox>(page, "corporatePension")->currentText(), QStringLiteral("不明"));
        employment->setCurrentIndex(employment->findText(QStringLiteral("適用除外")));
        emit employment->activated(employment->currentIndex());
        QCOMPARE(row.雇用保険加入の有無, std::string("適用除外"));
        Child<CountBox>(page, "injuriesLastYear")->Step(1);
        QCOMPARE(row.前年業務災害による負傷者の数, std::string("2"));
        Child<CountBox>(page, "clerks1")->Step(1);
        QCOMPARE(row.建設業経理事務士1級, 1.0);
    }
};

// These tests build widgets, so the main needs a full QApplication, unlike the GUI-less main of
// the rules test.
QTEST_MAIN(FormPagesTest)
#include "FormPagesTest.moc"
