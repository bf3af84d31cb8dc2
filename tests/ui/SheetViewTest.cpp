// The grid used like a spreadsheet: keys, locked cells, frozen captions.
#include <QApplication>
#include <QClipboard>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

using dorvo::ui::SheetModel;
using dorvo::ui::SheetView;

namespace {

// A caption row and a caption column around a 10 × 3 block of amounts; column 2 is locked.
struct Grid {
    // Builds an 11 × 4 model. Row 0 and column 0 hold captions, and rows 1–10 of columns 1–3 hold
    // amounts. AmountCell gets true only for column 2.
    Grid() : model(11, 4) {
        for (int c = 0; c < 4; ++c)
            model.SetCell(0, c, dorvo::ui::CaptionCell());
        for (int r = 1; r < 11; ++r) {
            model.SetCell(r, 0, dorvo::ui::CaptionCell());
            for (int c = 1; c < 4; ++c)
                model.SetCell(r, c, dorvo::ui::AmountCell(c == 2));
        }
        dorvo::ui::SheetLayout layout;
        layout.columnWidths = {120, 100, 100, 100};
        layout.rowHeights.assign(11, 22);
        // One frozen row and one frozen column make row 0 and column 0 the captions that stay in
        // view while the rest scrolls.
        layout.frozenRows = 1;
        layout.frozenColumns = 1;
        view.SetSheet(&model, layout);
        // The layout needs 120 + 3 × 100 = 420 pixels of width and 11 × 22 = 242 of height. Both
        // exceed this 300 × 150 view, so it must scroll both ways, which the caption and
        // frozen-column tests depend on.
        view.resize(300, 150);
        view.show();
        // Key clicks in the tests go to the view, so it must hold the focus before the first one.
        view.setFocus();
    }
    SheetModel model;
    SheetView view;
};

// The first character goes to the view, which opens the cell's editor with that character. The
// rest goes to whatever widget has the focus afterwards, which must be that editor. The first
// character is sent by its Latin-1 code, which doubles as its key code only for characters such as
// digits.
void Type(SheetView& view, const QString& text) {
    QTest::keyClick(&view, text.at(0).toLatin1());
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the commit and the move to the next cell finish before the caller checks the model.
    QApplication::processEvents();
}

// The areas of a widget painted since the last Clear.
class PaintRecorder : public QObject {
  public:
    // Grows by the region of every paint event the filtered widget receives, from the moment the
    // filter is installed.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returns false so that the paint event still reaches the widget and it paints as usual.
        return false;
    }
};

// Subtracts the painted region from the rectangle; nothing left over means every pixel of the
// rectangle was repainted.
bool Covers(const QRegion& region, const QRect& rect) {
    return QRegion(rect).subtracted(region).isEmpty();
}

}  // namespace

class SheetViewTest : public QObject {
    Q_OBJECT
  private slots:
    // From (1,1), Tab skips the locked (1,2) and lands on (1,3). Tab then wraps past the caption
    // column to (2,1), and Backtab goes back across the row boundary to (1,3).
    void tabSkipsLockedCellsAndWrapsToTheNextRow() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        g.view.setCurrentIndex(g.model.index(1, 1));
        QTest::keyClick(&g.view, Qt::Key_Tab);
        QCOMPARE(g.view.currentIndex(), g.model.index(1, 3));
        QTest::keyClick(&g.view, Qt::Key_Tab);
        QCOMPARE(g.view.currentIndex(), g.model.index(2, 1));
        QTest::keyClick(&g.view, Qt::Key_Backtab);
        QCOMPARE(g.view.currentIndex(), g.model.index(1, 3));
    }

    // Opening and closing a cell's editor moves the focus between the grid and the editor; only the
    // cells concerned are painted again, not the whole grid, and input methods still reach the
    // editable cell the grid goes on to.
    void editingACellRepaintsOnlyTheCellsConcerned() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        g.view.setCurrentIndex(g.model.index(2, 1));
        // Lets the paints caused by moving to the cell finish before recording starts, so the
        // recorder sees only those caused by editing.
        QTest::qWait(20);
        PaintRecorder recorder;
        g.view.viewport()->installEventFilter(&recorder);
        const QRect whole = g.view.viewport()->rect();

        QTest::keyClick(&g.view, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != &g.view);
        QApplication::processEvents();
        // Opening the editor must not repaint the whole viewport.
        QVERIFY(!Covers(recorder.painted, whole));
        QTest::keyClicks(editor, QStringLiteral("12"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(g.model.Number(2, 1), 12.0);
        QCOMPARE(QApplication::focusWidget(), &g.view);
        // Committing must repaint something, but still not the whole viewport.
        QVERIFY(!recorder.painted.isEmpty());
        QVERIFY(!Covers(recorder.painted, whole));
        // Input methods stay enabled on the view after the focus comes back from the editor.
        QVERIFY(g.view.testAttribute(Qt::WA_InputMethodEnabled));
    }

    void typingReplacesTheCellAndEnterMovesDown() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        // The cell starts at 5, so a result of 42 rather than 542 shows that typing replaces the
        // contents instead of appending to them.
        g.model.SetValue(1, 1, 5.0);
        g.view.setCurrentIndex(g.model.index(1, 1));
        Type(g.view, QStringLiteral("42"));
        QCOMPARE(g.model.Number(1, 1), 42.0);
        QCOMPARE(g.view.currentIndex(), g.model.index(2, 1));
        // Letters never reach a number cell.
        Type(g.view, QStringLiteral("7x8"));
        // The x is dropped, leaving 7 and 8, which gives 78.
        QCOMPARE(g.model.Number(2, 1), 78.0);
        // At the bottom of a column Enter goes on at the top of the next one that can be edited.
        g.view.setCurrentIndex(g.model.index(10, 1));
        QTest::keyClick(&g.view, Qt::Key_Return);
        // From the bottom of column 1, Enter skips the locked column 2 and the caption row 0,
        // reaching (1,3).
        QCOMPARE(g.view.currentIndex(), g.model.index(1, 3));
    }

    void aListCellTakesATypedChoice() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        g.model.SetCell(
            2, 3, dorvo::ui::ListCell({QStringLiteral(" 9"), QStringLiteral(" 0")}, QStringLiteral(" 0")));
        g.view.setCurrentIndex(g.model.index(2, 3));
        Type(g.view, QStringLiteral("9"));
        QCOMPARE(g.model.Value(2, 3).toString(), QStringLiteral(" 9"));
        g.view.setCurrentIndex(g.model.index(2, 3));
        Type(g.view, QStringLiteral("5"));
        // A typed 5 matches neither choice, and the cell ends up holding " 0", the value passed as
        // the third argument.
        QCOMPARE(g.model.Value(2, 3).toString(), QStringLiteral(" 0"));
    }

    void aDoubleClickedListCellTakesWhatIsTypedAndRefusesTheRest() {
        Grid g;
        // Waits for the window to be active, not merely exposed, before the mouse clicks open the
        // editor.
        g.view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.view));
        g.model.SetCell(2, 3, dorvo::ui::ListCell({QStringLiteral(" 9"), QStringLiteral(" 0")}));
        g.model.SetValue(2, 3, QStringLiteral(" 0"));
        QSignalSpy refused(&g.model, &SheetModel::EntryRefused);
        const struct {
            const char* typed;
            const char* kept;
        } cases[] = {{"9", " 9"}, {"5", " 9"}, {"0", " 0"}};
        for (const auto& c : cases) {
            const QPoint at = g.view.visualRect(g.model.index(2, 3)).center();
            // A double click: press and release, then the second press and its release.
            QTest::mouseClick(g.view.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(g.view.viewport(), Qt::LeftButton, {}, at);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != &g.view);
            QTest::keyClicks(editor, QString::fromUtf8(c.typed));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            QCOMPARE(g.model.Value(2, 3).toString(), QString::fromUtf8(c.kept));
        }
        QCOMPARE(refused.count(), 1);
        // Argument 2 of the refusal signal carries the message shown to the user.
        QCOMPARE(refused[0][2].toString(), QStringLiteral("一覧の中から選択して下さい。"));
    }

    void deleteClearsOnlyCellsThatCanBeEdited() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        for (int c = 1; c < 4; ++c)
            g.model.SetValue(1, c, 9.0);
        // Selects all three amount cells of row 1, including the locked one in column 2.
        g.view.selectionModel()->select(QItemSelection(g.model.index(1, 1), g.model.index(1, 3)),
                                        QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&g.view, Qt::Key_Delete);
        QVERIFY(!g.model.Value(1, 1).isValid());
        QCOMPARE(g.model.Number(1, 2), 9.0);
        QVERIFY(!g.model.Value(1, 3).isValid());
    }

    void copyAndPasteGoThroughTheCellsRules() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        g.model.SetValue(1, 1, 1234.0);
        g.view.setCurrentIndex(g.model.index(1, 1));
        QTest::keyClick(&g.view, Qt::Key_C, Qt::ControlModifier);
        // The copied amount has no grouping and no decimals.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1234"));
        // Overwrites the system clipboard. Each tab moves one column and each newline one row,
        // starting from the current cell (3,1).
        QApplication::clipboard()->setText(QStringLiteral("5\t6\t7\n8\tx\t9"));
        g.view.setCurrentIndex(g.model.index(3, 1));
        QTest::keyClick(&g.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(g.model.Number(3, 1), 5.0);
        // The locked column uses up its value rather than passing it on, so the 6 is dropped
        // instead of shifting the 7 into column 2. The same happens to the x on the next row.
        QVERIFY(!g.model.Value(3, 2).isValid());  // locked: skipped
        QCOMPARE(g.model.Number(3, 3), 7.0);
        QCOMPARE(g.model.Number(4, 1), 8.0);
        QCOMPARE(g.model.Number(4, 3), 9.0);
    }

    void theCaptionsStayInViewWhileTheRestScrolls() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        auto overlays = [&] {
            int shown = 0;
            // Every QTableView child counts as an overlay, and only the visible ones are added up.
            for (QTableView* v : g.view.findChildren<QTableView*>())
                shown += v->isVisible();
            return shown;
        };
        QCOMPARE(overlays(), 0);  // nothing scrolled: the sheet shows its captions itself
        g.view.setCurrentIndex(g.model.index(10, 3));
        QVERIFY(g.view.verticalScrollBar()->value() > 0);
        QVERIFY(g.view.horizontalScrollBar()->value() > 0);
        QCOMPARE(overlays(), 3);  // caption row, caption column and their corner
        for (QTableView* v : g.view.findChildren<QTableView*>()) {
            const QModelIndex topLeft = v->indexAt(QPoint(3, 3));
            // Only overlays starting at column 0 may be narrower than 200 pixels, given the
            // 120-pixel caption column. Only overlays starting at row 0 may be shorter than 30
            // pixels, given the 22-pixel caption row.
            QCOMPARE(topLeft.column() == 0, v->width() < 200);  // the caption column and the corner
            QCOMPARE(topLeft.row() == 0, v->height() < 30);     // the caption row and the corner
        }
        // Moving up to a cell just below the caption row keeps it clear of the caption.
        g.view.setCurrentIndex(g.model.index(1, 3));
        // The view scrolls fully back up, so row 1 is not hidden behind the frozen caption row.
        QCOMPARE(g.view.verticalScrollBar()->value(), 0);
    }

    void aClickOnTheFrozenColumnReachesTheCellUnderIt() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        // Gives the frozen column one editable cell, so that a click there has somewhere to go.
        g.model.SetCell(5, 0, dorvo::ui::AmountCell());  // an entry in the frozen column
        g.view.setCurrentIndex(g.model.index(5, 3));
        QVERIFY(g.view.horizontalScrollBar()->value() > 0);
        QTableView* column = nullptr;
        for (QTableView* v : g.view.findChildren<QTableView*>()) {
            // The caption column is the only tall overlay; the caption row and the corner are
            // about one 22-pixel row high.
            if (v->isVisible() && v->height() > 100)
                column = v;
        }
        QVERIFY(column);
        const QPoint at = column->visualRect(g.model.index(5, 0)).center();
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, at);
        // The click is passed on to the sheet, which selects the cell and scrolls back to the
        // first column.
        QCOMPARE(g.view.horizontalScrollBar()->value(), 0);
        QCOMPARE(g.view.currentIndex(), g.model.index(5, 0));
    }

    void columnsWidenWithTheViewButNeverShrinkBelowTheirDesign() {
        Grid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.view));
        QCOMPARE(g.view.columnWidth(0), 120);
        g.view.resize(900, 300);
        // Waits, because the columns are only widened once the resize has been laid out.
        QTRY_VERIFY(g.view.columnWidth(0) > 120);
        int total = 0;
        for (int c = 0; c < 4; ++c)
            total += g.view.columnWidth(c);
        // The widened columns fill the viewport exactly, with no gap and no overflow.
        QCOMPARE(total, g.view.viewport()->width());
    }
};

QTEST_MAIN(SheetViewTest)
#include "SheetViewTest.moc"
