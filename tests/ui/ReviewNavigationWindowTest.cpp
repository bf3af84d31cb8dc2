// The review navigation window on the sample company's simulation 借入金圧縮案 of 48期. The scores
// expected are those of the already-tested navigation session, opened on the same record and
// stepped the same way.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "DesktopHarness.h"
#include "base/LenientNumber.h"
#include "accounts/TaxSheet.h"
#include "app/frame/ExplorerPane.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JournalCommand.h"
#include "app/commands/ReviewNavigationCommand.h"
#include "app/frame/StatusPanels.h"
#include "base/NumberMask.h"
// The meta-object compiler does not read the session's header: its enumerators are Japanese.
#ifndef Q_MOC_RUN
#include "navigation/ReviewNavigation.h"
#endif
#include "ui/sheets/BalanceSheetPage.h"
#include "ui/sheets/CompletedWorksSheet.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/EquityStaffChart.h"
#include "ui/journal/JournalWindow.h"
#include "ui/windows/NavigationLinesTab.h"
#include "ui/windows/NavigationSocialTab.h"
#include "ui/windows/PageCanvas.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/windows/ScoreChart.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/grid/StatementGrid.h"
#include "ui/grid/StepBox.h"
#include "ui/grid/SubWindow.h"

using dorvo::NaviLine;
using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::ReviewNavigationWindow;
using NW = dorvo::ui::ReviewNavigationWindow;
using W = dorvo::ui::DataEntryWindow;

namespace {

// Position of "100,000" in the works selector and the statement-lines selector alike, so both
// lists must keep that entry at index 5; the settings test stores it as 0, which makes it the last
// of six positions.
constexpr int kStep100000 = 5;  // position of "100,000" in the step selectors
// The amount one up-step at kStep100000 should move a box by; the reference session's StepWorks
// must return exactly this.
constexpr double kStep = 100000;

// Every expected score or amount goes through the same mask as the window's text, so the tests
// compare what is displayed rather than raw doubles.
QString Whole(double v) {
    return QString::fromStdString(dorvo::FormatMask(v, "###,###,##0"));
}

// Opening goes through the frame's menu action, as a user would; the window comes back from the
// command and may be null, which is why every caller checks it with QVERIFY.
ReviewNavigationWindow* OpenNavigation(DesktopHarness& h, FrameItem item = FrameItem::ButtonNABI_2) {
    h.Frame().Menus()->Action(item)->trigger();
    return h.Controller().ReviewNavigation().Window();
}

// A session on the dataset the sheets show, as the already-tested core opens it.
std::unique_ptr<dorvo::ReviewNavigation> Reference(DesktopHarness& h) {
    // Builds a second, independent session on the same loaded dataset, so a test can step it in
    // parallel with the window and read the scores the window ought to show.
    auto& s = h.Desktop().Services();
    dorvo::LoadedDataset& current = s.session.Current();
    // The plan is worked out on a copy of the record, while the session itself is opened on
    // current.record.
    dorvo::PeriodRecord planned = current.record;
    const auto plan = dorvo::PlanInForce(planned, current.selection.Title(),
                                         dorvo::VariantInForce(true, dorvo::ReadTaxLinkage(s.settings)));
    return std::make_unique<dorvo::ReviewNavigation>(
        dorvo::NavigationOpening{s.tables, current.record, s.options, plan});
}

// The base period's amount of a line of a statement grid, found by its caption.
double BaseAmount(dorvo::ui::SheetView* view, int periods, const char* caption) {
    // Scans the grid top to bottom and returns the first row whose column 0 matches the caption,
    // read at the base period's column; it returns -1 when no row matches.
    const dorvo::ui::SheetModel* m = view->Sheet();
    for (int row = 0; row < m->rowCount(); ++row) {
        if (m->Value(row, 0).toString() == QString::fromUtf8(caption))
            return m->Number(row, dorvo::ui::ColumnOfSlot(periods, 1));
    }
    return -1;
}

double CompletedWorks(DesktopHarness& h) {
    // The period count is the length of the record's income list; it decides which grid column
    // holds the base period.
    const int periods = static_cast<int>(h.Desktop().Session().Current().record.income.size());
    return BaseAmount(h.Sheets()->IncomeUpperView(), periods, "完成工事高");
}

double Receivables(DesktopHarness& h) {
    const int periods = static_cast<int>(h.Desktop().Session().Current().record.balance.size());
    // Receivables are the sum of three asset lines; a missing caption would add -1 instead of
    // failing outright.
    auto* assets = h.Sheets()->BalancePage()->AssetsView();
    return BaseAmount(assets, periods, "受取手形") + BaseAmount(assets, periods, "完成工事未収入金") +
           BaseAmount(assets, periods, "売掛金");
}

// Reads the work type's row at kFirstAmountColumn + periods − 1; with 3 periods that is two
// columns past kFirstAmountColumn.
double FirstWorksBase(DesktopHarness& h, int workType) {
    auto* works = h.Sheets()->WorksView();
    const dorvo::ui::SheetModel* sheet = works->Sheet();
    const int periods = static_cast<int>(h.Desktop().Session().Current().record.works.size());
    return sheet->Number(dorvo::ui::CompletedWorksSheet::RowOf(workType),
                         dorvo::ui::CompletedWorksSheet::kFirstAmountColumn + periods - 1);
}

// The boxes can be disabled while a change settles, so this waits until the box is enabled before
// stepping, then processes events so the window's slots have run before anything is asserted.
void Step(dorvo::ui::StepBox* box, int direction) {
    QTRY_VERIFY(box->isEnabled());
    box->stepBy(direction);
    QApplication::processEvents();
}

// Saves a PNG of the widget under /tmp/shots, creating the directory first if needed.
void Grab(QWidget* w, const QString& name) {
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    w->grab().save(QStringLiteral("/tmp/shots/") + name + QStringLiteral(".png"));
}

}  // namespace

// Each slot runs on a fresh harness with the same simulation opened, so steps and settings written
// by one test never carry into the next.
class ReviewNavigationWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        harness_ = std::make_unique<DesktopHarness>();
        QVERIFY(harness_->Start());
        // Every test starts from this simulation, which the reference sessions also read.
        harness_->Open("借入金圧縮案");
    }
    void cleanup() { harness_.reset(); }

    // The review navigation closes by its own 閉じる; with changes not reflected it asks first.
    void theReviewNavigationClosesByItsOwnButton() {
        auto& h = *harness_;
        dorvo::app::ReviewNavigationCommand& navigation = h.Controller().ReviewNavigation();
        // Stepping the equity leaves a change that has not been reflected, which is what makes 閉じる
        // ask before closing.
        navigation.Show();
        QVERIFY(navigation.Window());
        navigation.Window()->Session().StepEquity(1000);
        // The first confirmation is answered "no", so the window must still be there after the
        // first click.
        h.prompter.confirmations = {false};
        navigation.Window()->findChild<QPushButton*>(QStringLiteral("close"))->click();
        QCOMPARE(h.prompter.shown.back().text,
                 std::string("経審ナビの変更はデータベースに反映されていません。閉じますか？"));
        QVERIFY(navigation.Window());
        navigation.Window()->findChild<QPushButton*>(QStringLiteral("close"))->click();
        QTRY_VERIFY(!navigation.Window());
    }

    void opensFromEachCommandWithItsTabsAndOptions() {
        auto& h = *harness_;
        // Both menu entries must open the same window, with the same tabs and buttons.
        for (FrameItem item : {FrameItem::ReviewNavigation, FrameItem::ButtonNABI_2}) {
            ReviewNavigationWindow* w = OpenNavigation(h, item);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), QStringLiteral("経審ナビ"));
            // While it is open no other simulation window starts.
            QVERIFY(!h.Frame().Menus()->Action(FrameItem::ButtonNABI_2)->isEnabled());
            QVERIFY(h.Frame().Menus()->Action(FrameItem::WindowReviewNavigation)->isVisible());
            // The texts are compared exactly, including the trailing space on the first tab.
            const QStringList tabs = {QStringLiteral("工種別完工高 X1 "), QStringLiteral("技術職員数 Z"),
                                      QStringLiteral("自己資本・職員数 X2"), QStringLiteral("社会性 W"),
                                      QStringLiteral("経営状況 Y")};
            for (int t = 0; t < NW::TabCount; ++t)
                QCOMPARE(w->Tabs()->tabText(t), tabs[t]);
            QCOMPARE(w->ButtonOf(NW::Reflect)->text(), QStringLiteral("データベース\nに反映"));
            QCOMPARE(w->ButtonOf(NW::Undo)->toolTip(), QStringLiteral("表示データを初期値に戻します"));
            // Every scored work type but the last is offered, the first chosen.
            const auto& rows = w->Session().Result().workTypes;
            // The list holds one row fewer than the session's scored work types, and the first row
            // is selected.
            QCOMPARE(w->WorkTypes()->count(), static_cast<int>(rows.size()) - 1);
            QCOMPARE(w->WorkTypes()->currentRow(), 0);
            // On opening it shows exactly the review result of the sheets.
            const auto* review = h.Sheets()->ReviewPage()->WorkTypeGrid();
            // In the review grid, row 1 holds P in column 1 and X1 in column 2.
            QCOMPARE(w->ScoreText(NW::P), Whole(review->Number(1, 1)));
            QCOMPARE(w->ScoreText(NW::X1), Whole(review->Number(1, 2)));
            // The close must finish and re-enable the start action before the loop's next pass;
            // otherwise the next trigger would do nothing.
            dorvo::ui::CloseWindowOf(w);
            QTRY_VERIFY(!h.Controller().ReviewNavigation().IsOpen());
            QTRY_VERIFY(h.Frame().Menus()->Action(FrameItem::ButtonNABI_2)->isEnabled());
        }
    }

    void stepsMoveTheScoresReflectAndApproveReachTheSheets() {
        auto& h = *harness_;
        // These are the sheet figures taken before any step, so the changes approved later can be
        // checked as exact differences.
        const double worksBefore = CompletedWorks(h);
        const double receivablesBefore = Receivables(h);
        const std::size_t slipsBefore = h.Desktop().Session().Current().record.journal.size();
        auto expected = Reference(h);
        const int workType = expected->Selected();
        const double typeBefore = FirstWorksBase(h, workType);

        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        const QString x1Before = w->ScoreText(NW::X1), pBefore = w->ScoreText(NW::P);
        // With the 100,000 step chosen, one up-arrow raises the selected work type's base by
        // exactly kStep, and the reference session is stepped the same way.
        w->WorksStep()->setCurrentIndex(kStep100000);
        Step(w->WorksBox(), 1);
        QCOMPARE(expected->StepWorks(kStep), kStep);
        QCOMPARE(w->WorksText(0), Whole(typeBefore + kStep));
        QCOMPARE(w->ScoreText(NW::X1), Whole(expected->SelectedScore()->X1));
        QCOMPARE(w->ScoreText(NW::P), Whole(expected->SelectedScore()->P));
        QVERIFY(w->ScoreText(NW::X1) != x1Before);
        QVERIFY(w->ScoreText(NW::P) != pBefore);
        // The statements took the change and no longer balance: both totals stand on red.
        dorvo::ui::NavigationLinesTab* lines = w->LinesTab();
        // Raising the completed works alone leaves the statements out of balance, and both totals
        // are marked red.
        QVERIFY(lines->TotalsMarked());
        QCOMPARE(lines->AssetsTotal()->palette().color(QPalette::Base), QColor(Qt::red));

        // Raising receivables by the same 100,000 brings the two sides level again, as the
        // reference's Balanced confirms.
        lines->StepChoice()->setCurrentIndex(kStep100000);
        Step(lines->Line(NaviLine::受取勘定), 1);
        QVERIFY(expected->StepStatement(NaviLine::受取勘定, kStep));
        QVERIFY(expected->Balanced());
        QVERIFY(!lines->TotalsMarked());
        // The balancing change rests every statement line a moment, then they come back.
        QVERIFY(!lines->Line(NaviLine::兼業売上高)->isEnabled());
        QTRY_VERIFY(lines->Line(NaviLine::兼業売上高)->isEnabled());
        QCOMPARE(lines->AssetsTotal()->text(), lines->LiabilitiesTotal()->text());
        QCOMPARE(lines->AssetsTotal()->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(w->ScoreText(NW::Y), Whole(expected->Result().y.Y));
        QCOMPARE(w->ScoreText(NW::P), Whole(expected->SelectedScore()->P));
        const QString x1 = w->ScoreText(NW::X1), p = w->ScoreText(NW::P);
        // At this point the two steps are held as a single pending slip.
        QCOMPARE(w->Session().Postings().Slips().size(), std::size_t{1});

        // The notices are cleared first, so the empty check only sees what the reflect produces.
        h.prompter.shown.clear();
        w->ButtonOf(NW::Reflect)->click();
        QApplication::processEvents();
        // Only the slip changed: no message line, the slip appended and the journal open at it.
        QVERIFY(h.prompter.shown.empty());
        QCOMPARE(h.Desktop().Session().Current().record.journal.size(), slipsBefore + 1);
        dorvo::ui::JournalWindow* journal = h.Controller().Journal().Window();
        QVERIFY(journal);
        // Pages are zero-based, so the appended slip's page equals the slip count before it.
        QCOMPARE(journal->Page(), static_cast<int>(slipsBefore));
        QVERIFY(journal->InNavigation());
        QCOMPARE(QString::fromStdString(journal->Shown().title),
                 QStringLiteral("経審ナビ仕訳 受取勘定の増加 "));
        // The sheets only take the slip once it is approved; the comparisons that follow depend on
        // that.
        journal->Button(dorvo::ui::JournalWindow::Approve)->click();
        QApplication::processEvents();
        QVERIFY(journal->Shown().approved);

        QCOMPARE(CompletedWorks(h), worksBefore + kStep);
        QCOMPARE(FirstWorksBase(h, workType), typeBefore + kStep);
        QCOMPARE(Receivables(h), receivablesBefore + kStep);
        // Switches to the review tab before its grid is read for the new X1 and P.
        h.Controller().ShowTab(W::Review);
        const auto* review = h.Sheets()->ReviewPage()->WorkTypeGrid();
        QCOMPARE(Whole(review->Number(1, 2)), x1);
        QCOMPARE(Whole(review->Number(1, 1)), p);

        // When the journal window closes the navigation starts again from the approved statements.
        dorvo::ui::CloseWindowOf(journal);
        QTRY_VERIFY(!h.Controller().Journal().IsOpen());
        QCOMPARE(lines->Line(NaviLine::完成工事高)->Text(), Whole(worksBefore + kStep));
        QCOMPARE(w->ScoreText(NW::X1), x1);
        QVERIFY(!lines->TotalsMarked());
        QVERIFY(w->Session().Postings().Slips().empty());
    }

    void openingAndReflectingWritesNothingAndUndoStartsAgain() {
        auto& h = *harness_;
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        const QString x1 = w->ScoreText(NW::X1);
        h.prompter.shown.clear();
        // With nothing changed, reflecting must neither show a notice, nor open the journal, nor
        // mark the sheets changed.
        w->ButtonOf(NW::Reflect)->click();
        QVERIFY(h.prompter.shown.empty());
        QVERIFY(!h.Controller().Journal().IsOpen());
        QVERIFY(!h.Sheets()->HasChanges());

        w->WorksStep()->setCurrentIndex(kStep100000);
        Step(w->WorksBox(), 1);
        QVERIFY(w->ScoreText(NW::X1) != x1);
        // Undo must bring the score back, clear the red totals and drop the pending slip.
        w->ButtonOf(NW::Undo)->click();
        QCOMPARE(w->ScoreText(NW::X1), x1);
        QVERIFY(!w->LinesTab()->TotalsMarked());
        QVERIFY(w->Session().Postings().Slips().empty());
    }

    void staffAndSocialStepsMoveZAndWAsTheSessionComputes() {
        auto& h = *harness_;
        auto expected = Reference(h);
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // staff1[0] is the grade-1 count, and SetStaff(1, …) on the reference mirrors one up-step
        // on the Grade1 box.
        const std::int16_t grade1 = expected->SelectedScore()->staff1[0];
        Step(w->StaffBox(NW::Grade1), 1);
        expected->SetStaff(1, static_cast<std::int16_t>(grade1 + 1));
        QCOMPARE(w->StaffBox(NW::Grade1)->Text(), Whole(grade1 + 1));
        // Z is checked both in the staff tab's own figure and in the score row.
        QCOMPARE(w->ZText(), Whole(expected->SelectedScore()->Z));
        QCOMPARE(w->ScoreText(NW::Z), Whole(expected->SelectedScore()->Z));
        QCOMPARE(w->ScoreText(NW::P), Whole(expected->SelectedScore()->P));

        // ⑥ answered 有 (the sample answers 無): its points are the table's 有 value, and W follows.
        dorvo::ui::NavigationSocialTab* social = w->SocialTab();
        const QString wBefore = w->ScoreText(NW::W);
        // The combo is taken at index 4 while its points are read at row 5; findText needs the
        // exact text with three leading spaces, and a miss would give -1, which clears the choice.
        QComboBox* pension = social->Answer(4);
        pension->setCurrentIndex(pension->findText(QStringLiteral("   有")));
        // The reference gets the same answer and is told to rescore, so its W can be compared.
        expected->Social().企業年金制度導入の有無 = "有";
        expected->SocialChanged();
        auto& tables = h.Desktop().Services().tables;
        // The item's points must equal the table's 有 value, shown with one decimal place.
        QCOMPARE(social->ItemPointsText(5),
                 QString::fromStdString(dorvo::FormatMask(tables.企業年金有(), "#0.0")));
        QVERIFY(w->ScoreText(NW::W) != wBefore);
        QCOMPARE(social->FigureText(dorvo::ui::NavigationSocialTab::W), Whole(expected->Result().w.W));
        QCOMPARE(w->ScoreText(NW::W), Whole(expected->Result().w.W));
        QCOMPARE(w->ScoreText(NW::P), Whole(expected->SelectedScore()->P));
    }

    void optionFramesRescoreWithTheirChoiceAndRenameTheirLabels() {
        auto& h = *harness_;
        auto expected = Reference(h);
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // The dataset explorer stays disabled while the window is open.
        QVERIFY(!h.Frame().Explorer()->Tree()->isEnabled());  // no other dataset while it is open
        QCOMPARE(w->EquityCaption(), QStringLiteral("自己資本額評点(基準決算)"));
        QCOMPARE(w->StaffCaption(), QStringLiteral("職員数評点(基準決算)"));
        QCOMPARE(w->ZCaption(), QStringLiteral("評点 Z(基準決算)"));
        // Each option frame is switched to its second choice in the window and in the reference in
        // turn; the scores are compared after each switch.
        w->OptionButton(NW::AverageMode, 1)->click();
        expected->SetAverageMode(1);
        const auto* score = expected->SelectedScore();
        // The fifth works column follows this formula as written: for instance, year3 300, year2
        // 200 and year1 100 give (250·2 + 100)/3 = 200.
        QCOMPARE(w->WorksText(4), Whole(((score->year3 + score->year2) / 2 * 2 + score->year1) / 3));
        QCOMPARE(w->ScoreText(NW::X1), Whole(score->X1));
        w->OptionButton(NW::StaffBasis, 1)->click();
        expected->SetStaffBasis(1);
        // Switching the staff basis renames both the Z caption and the staff caption.
        QCOMPARE(w->ZCaption(), QStringLiteral("評点 Z(２年平均)"));
        QCOMPARE(w->StaffCaption(), QStringLiteral("職員数評点(２年平均)"));
        QCOMPARE(w->ZText(), Whole(expected->SelectedScore()->Z));
        w->OptionButton(NW::EquityBasis, 1)->click();
        expected->SetEquityBasis(1);
        QCOMPARE(w->EquityCaption(), QStringLiteral("自己資本額 評点(２年平均)"));
        QCOMPARE(w->ScoreText(NW::X2), Whole(expected->Result().x2.X2));
        QCOMPARE(w->ScoreText(NW::P), Whole(expected->SelectedScore()->P));
        // The settings keep their own options.
        QCOMPARE(h.Desktop().Services().options, dorvo::ReviewOptions{});
    }

    void chartClicksSetTheTargetsTheSessionWorksOut() {
        auto& h = *harness_;
        auto expected = Reference(h);
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // X1: the average under the mouse (億円, taken in whole thousands of yen) is the target.
        const QString baseBefore = w->WorksText(0);
        dorvo::ui::ScoreChart* x1 = w->X1Chart();
        // The click lands 5 pixels inside the plot's top-left corner.
        const QPoint left = x1->PlotArea().topLeft().toPoint() + QPoint(5, 5);
        QTest::mouseClick(x1, Qt::LeftButton, {}, left);
        const double base =
            expected->TargetAverage(dorvo::ReadBack(x1->ValueAt(left.x()) * 100000, "###,###,##0"));
        QCOMPARE(w->WorksText(0), Whole(base));
        QVERIFY(w->WorksText(0) != baseBefore);
        QCOMPARE(w->ScoreText(NW::X1), Whole(expected->SelectedScore()->X1));
        // X2: the points of the equity bracket under the mouse are the target.
        dorvo::ui::ScoreChart* equity = w->X2Chart()->Chart(dorvo::ui::EquityStaffChart::Equity);
        const QRectF area = equity->PlotArea();
        // A point 3 pixels inside the right edge at mid-height; its bracket points are read before
        // the click, so the click's own effect cannot change them.
        const QPoint right(static_cast<int>(area.right()) - 3, static_cast<int>(area.center().y()));
        const double points = equity->PointsAt(equity->ValueAt(right.x()));
        QTest::mouseClick(equity, Qt::LeftButton, {}, right);
        // The reference must find an equity that gives those points, and the box must show that
        // equity.
        QVERIFY(expected->TargetEquityPoints(points).found);
        QCOMPARE(w->EquityBox()->Text(), Whole(expected->EquityBase()));
        QCOMPARE(w->ScoreText(NW::X2), Whole(expected->Result().x2.X2));
        QCOMPARE(w->ScoreText(NW::P), Whole(expected->SelectedScore()->P));
    }

    void refusalsBeepAndShowTheirTextInTheStatusLine() {
        auto& h = *harness_;
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        const struct {
            std::function<void()> setUp;
            dorvo::ui::StepBox* box;
            const char* text;
        } cases[] = {
            {[w] { w->Session().SetEquity(999999999); }, w->EquityBox(),
             "自己資本額の上限（999,999,999千円）を超えるため変更できません。"},
            {[w] { w->Session().SetStaffCount(9999); }, w->StaffCountBox(),
             "職員数は0人から9,999人までです。"},
        };
        for (const auto& c : cases) {
            c.setUp();
            const QString shown = c.box->Text();
            // The status line is cleared first, so the text found afterwards comes from this step;
            // the message is in field 1.
            h.Frame().Status()->ShowMessage(QString());
            Step(c.box, 1);
            QCOMPARE(h.Frame().Status()->Text(1), QString::fromUtf8(c.text));
            // After the refusal the shown value is unchanged, and the box is enabled again rather
            // than left waiting.
            QCOMPARE(c.box->Text(), shown);  // nothing moved
            QVERIFY(c.box->isEnabled());     // and nothing waits
        }
    }

    // The amount boxes take a typed amount as well as the arrows: the works base, a statement line
    // and the equity move to what was typed, as a step of that size would move them; what the
    // session refuses is refused the same way.
    void typedAmountsMoveTheBoxesAsTheirStepsWould() {
        auto& h = *harness_;
        auto expected = Reference(h);
        const int workType = expected->Selected();
        const double typeBefore = FirstWorksBase(h, workType);
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // Selects the whole text so the typed digits replace it; Return commits the value, and
        // pending events are processed before checking.
        const auto type = [](dorvo::ui::StepBox* box, const QString& text) {
            QTRY_VERIFY(box->isEnabled());
            QLineEdit* edit = box->findChild<QLineEdit*>();
            QVERIFY(edit && !edit->isReadOnly());
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
            QApplication::processEvents();
        };
        // Typing base + 1234 must act like a step of 1234 on the reference.
        type(w->WorksBox(), QString::number(typeBefore + 1234));
        QCOMPARE(expected->StepWorks(1234), 1234.0);
        QCOMPARE(w->WorksText(0), Whole(typeBefore + 1234));
        QCOMPARE(w->ScoreText(NW::X1), Whole(expected->SelectedScore()->X1));

        dorvo::ui::StepBox* receivables = w->LinesTab()->Line(NaviLine::受取勘定);
        // Commas are removed before parsing, and 500 is added to the shown amount.
        const double before = dorvo::ParseLenient(receivables->Text().remove(u',').toStdString());
        // The 'f' format with 0 decimals types a whole number without separators.
        type(receivables, QStringLiteral("%1").arg(before + 500, 0, 'f', 0));
        QCOMPARE(receivables->Text(), Whole(before + 500));

        const double equity = expected->EquityBase();
        // Typing 2000 below the current equity must match StepEquity(-2000) on the reference.
        type(w->EquityBox(), QStringLiteral("%1").arg(equity - 2000, 0, 'f', 0));
        QVERIFY(expected->StepEquity(-2000));
        QCOMPARE(w->EquityBox()->Text(), Whole(expected->EquityBase()));
        QCOMPARE(w->ScoreText(NW::X2), Whole(expected->Result().x2.X2));
        h.Frame().Status()->ShowMessage(QString());
        // This is above the 999,999,999 limit, so it is refused with the same message, and the box
        // keeps the equity it had.
        type(w->EquityBox(), QStringLiteral("9999999999"));
        QCOMPARE(h.Frame().Status()->Text(1),
                 QStringLiteral("自己資本額の上限（999,999,999千円）を超えるため変更できません。"));
        QCOMPARE(w->EquityBox()->Text(), Whole(expected->EquityBase()));
    }

    void theStepSelectorsAreKeptInTheSettings() {
        auto& h = *harness_;
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // Not stored yet: "1,000" everywhere.
        QCOMPARE(w->WorksStep()->currentText(), QStringLiteral("1,000"));
        QCOMPARE(w->EquityStep()->currentText(), QStringLiteral("1,000"));
        QCOMPARE(w->LinesTab()->StepChoice()->currentText(), QStringLiteral("1,000"));
        w->EquityStep()->setCurrentIndex(0);
        // The equity step is stored at once, as (last position − position).
        QCOMPARE(h.Desktop().Settings().GetInteger("ChangValue", "KNavX2", -1), 5);
        w->WorksStep()->setCurrentIndex(kStep100000);
        w->LinesTab()->StepChoice()->setCurrentIndex(2);
        dorvo::ui::CloseWindowOf(w);
        QTRY_VERIFY(!h.Controller().ReviewNavigation().IsOpen());
        // The works and lines choices are only checked after the close: index 5 is stored as 0 and
        // index 2 as 3.
        QCOMPARE(h.Desktop().Settings().GetInteger("ChangValue", "KNavKouShu", -1), 0);
        QCOMPARE(h.Desktop().Settings().GetInteger("ChangValue", "KNav1", -1), 3);
        QTRY_VERIFY(h.Frame().Menus()->Action(FrameItem::ButtonNABI_2)->isEnabled());
        w = OpenNavigation(h);
        QVERIFY(w);
        // On reopening, each selector comes back at its stored position.
        QCOMPARE(w->WorksStep()->currentText(), QStringLiteral("100,000"));
        QCOMPARE(w->EquityStep()->currentText(), QStringLiteral("1"));
        QCOMPARE(w->LinesTab()->StepChoice()->currentText(), QStringLiteral("100"));
    }

    // The statement tab's radar is drawn alone on its page, at least 300 pixels high: its outer
    // circle (112 mm across a page 257 mm high) is at least 250 pixels across, where the whole
    // chart page gave it 140 of 257 mm of a shorter area.
    void theYRadarIsLargeEnoughToRead() {
        auto& h = *harness_;
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // The Y tab is made current and events processed before the canvas is measured.
        w->Tabs()->setCurrentIndex(NW::YTab);
        QApplication::processEvents();
        const dorvo::ui::PageCanvas* canvas = w->YChart();
        QVERIFY(canvas->height() >= 300);
        QVERIFY(canvas->Page());
        double outer = 0;
        for (const auto& item : canvas->Page()->items) {
            // A text item containing 項 would mean the bar table was drawn on the page.
            if (const auto* t = std::get_if<dorvo::reports::TextItem>(&item))
                QVERIFY2(t->text.find("項") == std::string::npos, "the bar table is left out");
            // Polylines with more than 12 points are treated as the radar's circles, and the
            // widest x-span among them is taken as the outer diameter in millimetres.
            if (const auto* circle = std::get_if<dorvo::reports::PolylineItem>(&item);
                circle && circle->points.size() > 12) {
                const auto [left, right] = std::minmax_element(
                    circle->points.begin(), circle->points.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
                outer = std::max(outer, right->first - left->first);
            }
        }
        // Scale is the drawn page width over the design width in mm; for example, at 2.25 pixels
        // per mm a 112 mm circle spans 252 pixels and passes.
        const double pixelsPerMm = canvas->PageRect().width() / dorvo::reports::kDesignWidth;
        QVERIFY2(outer * pixelsPerMm >= 250, qPrintable(QString::number(outer * pixelsPerMm)));
    }

    void screenshots() {
        auto& h = *harness_;
        ReviewNavigationWindow* w = OpenNavigation(h);
        QVERIFY(w);
        // The works are stepped once so the tabs are captured with a changed X1.
        w->WorksStep()->setCurrentIndex(kStep100000);
        Step(w->WorksBox(), 1);
        QTRY_VERIFY(w->WorksBox()->isEnabled());
        const char* names[] = {"navi_x1", "navi_z", "navi_x2", "navi_w", "navi_y"};
        for (int t = 0; t < NW::TabCount; ++t) {
            w->Tabs()->setCurrentIndex(t);
            QApplication::processEvents();
            Grab(w, QString::fromLatin1(names[t]));
        }
        // A statement step plus a staff change give reflect something to report.
        w->LinesTab()->StepChoice()->setCurrentIndex(kStep100000);
        Step(w->LinesTab()->Line(NaviLine::受取勘定), 1);
        w->Session().SetStaff(1, static_cast<std::int16_t>(w->Session().SelectedScore()->staff1[0] + 1));
        h.prompter.shown.clear();
        w->ButtonOf(NW::Reflect)->click();
        QVERIFY(!h.prompter.shown.empty());
        const dorvo::Notice& n = h.prompter.shown.back();
        QCOMPARE(QString::fromStdString(n.title), QStringLiteral("経審ナビ"));
        // The notice text starts with a newline.
        QCOMPARE(QString::fromStdString(n.text), QStringLiteral("\n技術員データを反映しました。"));
        // The notice is rebuilt in a real message box only so it can be captured as an image.
        QMessageBox box(QMessageBox::Information, QString::fromStdString(n.title),
                        QString::fromStdString(n.text));
        box.show();
        QApplication::processEvents();
        Grab(&box, QStringLiteral("navi_reflect_message"));
    }

  private:
    // Created anew in init and destroyed in cleanup for each test slot.
    std::unique_ptr<DesktopHarness> harness_;
};

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(ReviewNavigationWindowTest)
#include "ReviewNavigationWindowTest.moc"
