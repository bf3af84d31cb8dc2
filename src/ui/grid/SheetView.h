#pragma once
// The grid of a data-entry sheet on screen, used like a spreadsheet: typing over a cell replaces
// it, Enter moves down, Tab moves to the next cell that can be edited (locked cells are skipped),
// Delete clears, Ctrl+C and Ctrl+V copy and paste tab-separated cells. The leading caption rows
// and columns stay in view while the rest scrolls. Columns are never narrower than designed; they
// widen with the window.
#include <QTableView>
#include <vector>

namespace dorvo::ui {

class SheetModel;

struct SheetLayout {
    std::vector<int> columnWidths;  // designed, in pixels
    std::vector<int> rowHeights;    // in pixels
    int frozenRows = 0;
    int frozenColumns = 0;
};

// Sheet sizes are designed in twips; the screen shows 15 of them per pixel.
constexpr int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}

class SheetView : public QTableView {
    Q_OBJECT
  public:
    explicit SheetView(QWidget* parent = nullptr);

    void SetSheet(SheetModel* model, const SheetLayout& layout);
    SheetModel* Sheet() const { return sheet_; }
    // The height that shows every row without a scroll bar.
    int FullHeight() const;
    // The width of the designed columns.
    int DesignedWidth() const;
    // Never narrower than the designed columns and a vertical scroll bar; with frozen leading
    // columns, than those and one more column (the others scroll beside them).
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // A small grid that stands beside labels: exactly its designed columns and every row, without
    // scroll bars.
    void FixToDesign();
    // Brings a cell into view, never under the frozen rows or columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // A sheet whose rows are lines of one record (a slip): Tab past the last cell, Shift+Tab
    // before the first and Enter below the last row stay where they are and say so (EndReached)
    // instead of moving on to a cell of another line or column.
    void SetStopAtEnd(bool stop) { stopAtEnd_ = stop; }

  signals:
    void EndReached();

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

  private:
    QTableView* MakeOverlay();
    void ApplySizes();
    void FitColumns();
    void PlaceOverlays();
    int FrozenWidth() const;
    int MinimumWidth() const;
    int FrozenHeight() const;
    // The next cell that can be edited, row by row (forward) or backwards; `from` when none.
    QModelIndex NextEditable(const QModelIndex& from, bool forward) const;
    // The next editable cell below, else the first of the next columns.
    QModelIndex NextEditableDown(const QModelIndex& from) const;
    // Enter: the cell below, unless the sheet stops at its end.
    void MoveDown();
    void ClearSelection();
    void CopySelection() const;
    void Paste();
    bool OverlayMouse(QTableView* overlay, QEvent* event);
    // Focus passing between the grid and the editor of one of its cells changes only how the
    // current and selected cells and the frame look: repaints those, not the whole grid.
    void RepaintFocusedParts();

    SheetModel* sheet_ = nullptr;
    SheetLayout layout_;
    QTableView* top_ = nullptr;     // the frozen rows
    QTableView* left_ = nullptr;    // the frozen columns
    QTableView* corner_ = nullptr;  // where both meet
    bool closingEditor_ = false;    // the focus comes back from a cell's editor
    bool stopAtEnd_ = false;
};

}  // namespace dorvo::ui
