// The current review scheme on the desktop, driven as the user drives it on the sample company:
// its inputs typed on the 現行基準 tab, its result on the 経審結果 tab's 現行基準 page with the
// options of the tab, and the inputs kept through a save.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "DesktopHarness.h"
#include "ui/grid/SheetModel.h"
#include "ui/sheets/CurrentSchemePage.h"
#include "ui/sheets/CurrentWorksSheet.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/sheets/ReviewResultPage.h"

using dorvo::test::DesktopHarness;
using dorvo::ui::CurrentWorksSheet;
using dorvo::ui::DataEntryWindow;

namespace {

constexpr int k土木一式 = 0;
constexpr int k大工 = 3;

double Number(QString text) {
    return text.remove(QLatin1Char(',')).trimmed().toDouble();
}

// The row of `label` in a two-or-more column result grid; -1 when it is not there.
int RowOf(const dorvo::ui::SheetModel* grid, const QString& label) {
    for (int r = 1; r < grid->rowCount(); ++r) {
        if (grid->index(r, 0).data().toString().trimmed() == label)
            return r;
    }
    return -1;
}

double CurrentFigure(DesktopHarness&, const dorvo::ui::SheetModel* grid, const QString& label, int column) {
    const int r = RowOf(grid, label);
    if (r < 0)
        qWarning() << "no row" << label;
    return r < 0 ? -1 : Number(grid->index(r, column).data().toString());
}

void TypePrime(DesktopHarness& h, int workType, int yearColumn, const QString& text) {
    dorvo::ui::CurrentSchemePage* page = h.Sheets()->CurrentSchemeTab();
    QVERIFY(dorvo::test::TypeIntoGrid(page->WorksView(), CurrentWorksSheet::RowOf(workType),
                                      CurrentWorksSheet::kFirstPrimeColumn + yearColumn, text));
}

}  // namespace

class CurrentSchemeTabTest : public QObject {
    Q_OBJECT

  private slots:
    // Prime-contract works typed for 土木一式 move its Z2 as its bracket gives it by hand (an
    // average of 60,000 under the two-year option: 36 × 60,000 / 20,000 + 659 = 767; 40,000 under
    // three years: 27 × 40,000 / 10,000 + 610 = 718), ISO 9001 gives W8 its 5 points, the older scheme's P stands beside, and the
    // work types not applied for take nothing.
    void typedInputsMoveTheCurrentResultUnderTheTabsOptions() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        h.Sheets()->SelectTab(DataEntryWindow::CurrentScheme);
        const dorvo::ui::SheetModel* works = h.Sheets()->CurrentSchemeTab()->Works()->Model();
        QVERIFY(works->IsLocked(CurrentWorksSheet::RowOf(k大工), CurrentWorksSheet::kFirstPrimeColumn));
        QVERIFY(!works->IsLocked(CurrentWorksSheet::RowOf(k土木一式), CurrentWorksSheet::kFirstPrimeColumn));
        TypePrime(h, k土木一式, 0, QStringLiteral("120000"));
        auto* iso = h.Sheets()->CurrentSchemeTab()->findChild<QCheckBox*>(QStringLiteral("iso9001"));
        QVERIFY(iso);
        iso->click();
        QVERIFY(h.Sheets()->HasChanges());

        h.Sheets()->SelectTab(DataEntryWindow::Review);
        dorvo::ui::ReviewResultPage* page = h.Sheets()->ReviewPage();
        page->findChild<QPushButton*>(QStringLiteral("currentPage"))->click();
        QCOMPARE(page->PageShown(), 2);
        const dorvo::ui::SheetModel* grid = page->CurrentWorkTypeGrid();
        QCOMPARE(CurrentFigure(h, grid, QStringLiteral("土木一式"), 5), 767.0);
        QCOMPARE(CurrentFigure(h, page->CurrentWGrid(), QStringLiteral("W8"), 1), 5.0);
        QCOMPARE(CurrentFigure(h, page->CurrentWGrid(), QStringLiteral("ISO9001"), 1), 5.0);
        // The older scheme's P of every work type is the one its own grid shows.
        const dorvo::ui::SheetModel* old = page->WorkTypeGrid();
        for (int r = 1; r < old->rowCount() && !old->index(r, 0).data().toString().isEmpty(); ++r) {
            const QString name = old->index(r, 0).data().toString();
            QCOMPARE(CurrentFigure(h, grid, name, 2), Number(old->index(r, 1).data().toString()));
        }
        QVERIFY(h.Sheets()->CurrentResult().has_value());

        // The tab's options apply: three years make the average 40,000.
        page->findChild<QRadioButton*>(QStringLiteral("worksAverage1"))->click();
        QCOMPARE(CurrentFigure(h, grid, QStringLiteral("土木一式"), 5), 718.0);
    }

    // What was typed is saved with the dataset and shown again when the dataset is opened anew.
    void inputsSurviveSaveAndReopen() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        h.Sheets()->SelectTab(DataEntryWindow::CurrentScheme);
        TypePrime(h, k土木一式, 1, QStringLiteral("75000"));
        h.Sheets()->CurrentSchemeTab()->findChild<QCheckBox*>(QStringLiteral("ecoAction21"))->click();
        QVERIFY(h.Sheets()->Save());
        QVERIFY(h.Restart());
        h.Open("48期 実データ");
        const auto* works = h.Sheets()->CurrentSchemeTab()->Works()->Model();
        QCOMPARE(works->Number(CurrentWorksSheet::RowOf(k土木一式), CurrentWorksSheet::kFirstPrimeColumn + 1), 75000.0);
        QVERIFY(h.Sheets()->CurrentSchemeTab()->findChild<QCheckBox*>(QStringLiteral("ecoAction21"))->isChecked());
        QVERIFY(!h.Sheets()->HasChanges());
    }
};

QTEST_MAIN(CurrentSchemeTabTest)
#include "CurrentSchemeTabTest.moc"
