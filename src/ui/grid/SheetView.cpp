/*
 * A spreadsheet-like table view that keeps its leading caption rows and columns in view by laying
 * three focusless overlay views (top, left and corner) over its viewport. The overlays share its
 * model and selection model and follow its scroll bars. Each is shown only while the sheet has
 * scrolled past its frozen part. SetSheet must run first: it gives all four views the model, spans
 * and sizes, and later resizes and scrolls refit the columns and move the overlays again. Tab,
 * Enter, Delete, copy and paste are handled here, and every write goes through the model's
 * setData, so it passes the cell's rules as typed input does.
 */
#include "ui/grid/SheetView.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

#include "ui/grid/SheetDelegate.h"
#include "ui/grid/SheetModel.h"

namespace dorvo::ui {

SheetView::SheetView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new SheetDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(true);
    setWordWrap(true);
    // Every cell is ruled on all four sides in the button-text colour.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: palette(button-text); }"));
    // Built after the view's own settings; each overlay sends its viewport's mouse events to
    // eventFilter below.
    top_ = MakeOverlay();
    left_ = MakeOverlay();
    corner_ = MakeOverlay();
    // Only this view's scroll bars are visible, so the top band follows horizontal scrolling and
    // the left band follows vertical scrolling; PlaceOverlays pins the other axis of each.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(),
            &QScrollBar::setValue);
}

// Each overlay takes no focus, has no scroll bars or edit triggers, and starts hidden until
// PlaceOverlays shows it.
QTableView* SheetView::MakeOverlay() {
    auto* v = new QTableView(this);
    v->setFocusPolicy(Qt::NoFocus);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(ScrollPerPixel);
    v->setVerticalScrollMode(ScrollPerPixel);
    v->setFrameShape(QFrame::NoFrame);
    v->setEditTriggers(NoEditTriggers);
    // The frozen part never follows the current cell: it shows the leading rows and columns only.
    v->setAutoScroll(false);
    v->setItemDelegate(new SheetDelegate(v));  // its own: an overlay never edits
    v->setWordWrap(true);
    v->viewport()->installEventFilter(this);
    v->hide();
    return v;
}

// setSelectionModel must come after setModel, because setModel gives a view a new selection model;
// sharing this view's model makes the current and selected cells look the same in every band.
void SheetView::SetSheet(SheetModel* model, const SheetLayout& layout) {
    sheet_ = model;
    layout_ = layout;
    setModel(model);
    for (QTableView* v : {top_, left_, corner_}) {
        v->setModel(model);
        v->setSelectionModel(selectionModel());
        v->setFont(font());
    }
    // Drops the spans of a previous sheet from this view before the new ones are set on all four,
    // so merged captions line up across the bands.
    clearSpans();
    for (const CellSpan& s : model->Spans()) {
        for (QTableView* v : {static_cast<QTableView*>(this), top_, left_, corner_})
            v->setSpan(s.row, s.column, s.rows, s.columns);
    }
    ApplySizes();
    // The parent layout reads the size hints again, now computed from the new layout.
    updateGeometry();
}

int SheetView::DesignedWidth() const {
    return std::accumulate(layout_.columnWidths.begin(), layout_.columnWidths.end(), 0);
}

// Includes the frame on both the top and the bottom edge.
int SheetView::FullHeight() const {
    return std::accumulate(layout_.rowHeights.begin(), layout_.rowHeights.end(), 0) + 2 * frameWidth();
}

QSize SheetView::minimumSizeHint() const {
    const int frame = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // The height is capped at 120 px, so a tall sheet can shrink and scroll; for example, rows
    // that total 400 px give a minimum of 120.
    return {MinimumWidth() + frame, std::min(FullHeight(), 120)};
}

QSize SheetView::sizeHint() const {
    return {DesignedWidth() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(), FullHeight()};
}

void SheetView::FixToDesign() {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the width needs no room for a vertical scroll bar, unlike
    // sizeHint.
    setFixedSize(DesignedWidth() + 2 * frameWidth(), FullHeight());
}

int SheetView::MinimumWidth() const {
    const auto& widths = layout_.columnWidths;
    const auto frozen = static_cast<std::size_t>(std::max(0, layout_.frozenColumns));
    // With no frozen columns, or frozen columns that cover every column, nothing scrolls beside
    // them, so the whole designed width is needed.
    if (frozen == 0 || frozen >= widths.size())
        return DesignedWidth();
    // Beside frozen columns the others scroll: the frozen ones and the widest other one show.
    return std::accumulate(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(frozen), 0) +
           *std::max_element(widths.begin() + static_cast<std::ptrdiff_t>(frozen), widths.end());
}

// Uses the fitted widths (columnWidth), not the designed ones, so it matches what FitColumns set.
int SheetView::FrozenWidth() const {
    int w = 0;
    for (int c = 0; c < layout_.frozenColumns; ++c)
        w += columnWidth(c);
    return w;
}

int SheetView::FrozenHeight() const {
    int h = 0;
    for (int r = 0; r < layout_.frozenRows; ++r)
        h += rowHeight(r);
    return h;
}

// Row heights go to all four views, because each overlay has its own row sections; rows past
// rowHeights keep the default height.
void SheetView::ApplySizes() {
    for (std::size_t r = 0; r < layout_.rowHeights.size(); ++r) {
        for (QTableView* v : {static_cast<QTableView*>(this), top_, left_, corner_})
            v->setRowHeight(static_cast<int>(r), layout_.rowHeights[r]);
    }
    FitColumns();
}

void SheetView::FitColumns() {
    // The loop below sets widths on the overlays, so nothing is done before they exist.
    if (!corner_)
        return;
    const int designed = DesignedWidth();
    if (designed <= 0)
        return;
    const int available = viewport()->width();
    // Never narrower than designed: a narrow window scrolls instead.
    const double factor = std::max(1.0, static_cast<double>(available) / designed);
    int used = 0;
    const int n = static_cast<int>(layout_.columnWidths.size());
    for (int c = 0; c < n; ++c) {
        int w = static_cast<int>(layout_.columnWidths[static_cast<std::size_t>(c)] * factor);
        // The last column takes what truncation left over: max(129, 500 − 370) = 130, so the
        // columns fill the viewport exactly. At a factor of 1 nothing is added.
        if (c == n - 1 && factor > 1.0)
            w = std::max(w, available - used);
        used += w;
        for (QTableView* v : {static_cast<QTableView*>(this), top_, left_, corner_})
            v->setColumnWidth(c, w);
    }
    PlaceOverlays();
}

void SheetView::PlaceOverlays() {
    if (!corner_)
        return;  // still being built
    const QRect vp = viewport()->geometry();
    // A band is shown only after scrolling has moved its cells out of place; before that, this
    // view already shows them where they belong.
    const bool rowsScrolled = layout_.frozenRows > 0 && verticalScrollBar()->value() > 0;
    const bool columnsScrolled = layout_.frozenColumns > 0 && horizontalScrollBar()->value() > 0;
    top_->setGeometry(vp.x(), vp.y(), vp.width(), FrozenHeight());
    left_->setGeometry(vp.x(), vp.y(), FrozenWidth(), vp.height());
    corner_->setGeometry(vp.x(), vp.y(), FrozenWidth(), FrozenHeight());
    // Top stays on row 0 and left on column 0, and corner is pinned to both.
    top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    top_->verticalScrollBar()->setValue(0);
    left_->horizontalScrollBar()->setValue(0);
    left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    corner_->horizontalScrollBar()->setValue(0);
    corner_->verticalScrollBar()->setValue(0);
    top_->setVisible(rowsScrolled);
    left_->setVisible(columnsScrolled);
    corner_->setVisible(rowsScrolled && columnsScrolled);
    // The corner covers the area where the top and left bands overlap.
    corner_->raise();
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // FitColumns also places the overlays again for the new viewport size.
    FitColumns();
}

void SheetView::updateGeometries() {
    QTableView::updateGeometries();
    // A viewport or scroll-range change moves the frozen bands, so they are placed again.
    PlaceOverlays();
}

void SheetView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Every scroll step can show or hide a band and moves its content.
    PlaceOverlays();
}

void SheetView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    // A frozen cell is shown where it belongs: the sheet scrolls back to it.
    if (index.row() < layout_.frozenRows)
        verticalScrollBar()->setValue(0);
    if (index.column() < layout_.frozenColumns)
        horizontalScrollBar()->setValue(0);
    QTableView::scrollTo(index, hint);
    // A cell that scrolled in under the frozen rows or columns is moved out from under them.
    const QRect r = visualRect(index);
    if (index.row() >= layout_.frozenRows && verticalScrollBar()->value() > 0 && r.top() < FrozenHeight())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (FrozenHeight() - r.top()));
    if (index.column() >= layout_.frozenColumns && horizontalScrollBar()->value() > 0 &&
        r.left() < FrozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (FrozenWidth() - r.left()));
}

QModelIndex SheetView::NextEditable(const QModelIndex& from, bool forward) const {
    if (!sheet_ || !from.isValid())
        return from;
    const int columns = sheet_->columnCount();
    const int cells = sheet_->rowCount() * columns;
    // Cells are walked as row-major positions, at most once each, skipping locked cells and hidden
    // rows and columns.
    int pos = from.row() * columns + from.column();
    for (int step = 1; step < cells; ++step) {
        // Going back adds cells − 1 instead of subtracting 1, so the modulo never sees a negative
        // number; with 3 columns, going back from (0,0) reaches the last cell.
        pos = (pos + (forward ? 1 : cells - 1)) % cells;
        const int r = pos / columns;
        const int c = pos % columns;
        if (!sheet_->IsLocked(r, c) && !isRowHidden(r) && !isColumnHidden(c))
            return sheet_->index(r, c);
    }
    return from;
}

QModelIndex SheetView::NextEditableDown(const QModelIndex& from) const {
    if (!sheet_ || !from.isValid())
        return from;
    // Scans column by column: the rest of this column below `from`, then each later column from
    // row 0, with no wrap.
    for (int c = from.column(); c < sheet_->columnCount(); ++c) {
        for (int r = c == from.column() ? from.row() + 1 : 0; r < sheet_->rowCount(); ++r) {
            if (!sheet_->IsLocked(r, c))
                return sheet_->index(r, c);
        }
    }
    return from;
}

QModelIndex SheetView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Only Tab and Shift+Tab are replaced; arrow keys and other moves keep the table's behaviour.
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return QTableView::moveCursor(cursorAction, modifiers);
    const bool forward = cursorAction == MoveNext;
    const QModelIndex from = currentIndex();
    const QModelIndex next = NextEditable(from, forward);
    if (stopAtEnd_ && from.isValid()) {
        const int columns = sheet_ ? sheet_->columnCount() : 1;
        // The signed distance in row-major positions. With 3 columns, going forward from (2,1) to
        // (0,1) gives −6, which is a wrap. When there is no other editable cell, next equals from
        // and the distance is 0.
        const int step = (next.row() - from.row()) * columns + (next.column() - from.column());
        if (forward ? step <= 0 : step >= 0) {
            // Going on would wrap round to the other end of the sheet.
            emit EndReached();
            return QModelIndex();
        }
    }
    return next;
}

void SheetView::MoveDown() {
    const QModelIndex from = currentIndex();
    const QModelIndex next = NextEditableDown(from);
    // Stops when there is no editable cell below in this column, whether NextEditableDown stayed
    // put or jumped to the next column.
    if (stopAtEnd_ && (next == from || next.column() != from.column())) {
        emit EndReached();
        return;
    }
    setCurrentIndex(next);
}

void SheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter in a cell moves down, as in a spreadsheet.
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    // Closing the editor gives focus back to this view, and focusInEvent must know that this is
    // why.
    closingEditor_ = true;
    // Passing NoHint keeps the base view from acting on the Enter hint; MoveDown runs only after
    // the editor is gone.
    QTableView::closeEditor(editor, enter ? QAbstractItemDelegate::NoHint : hint);
    closingEditor_ = false;
    if (enter)
        MoveDown();
}

void SheetView::focusInEvent(QFocusEvent* event) {
    if (!closingEditor_) {
        QTableView::focusInEvent(event);
        return;
    }
    // What the item view does on focus besides repainting: input methods go to an editable cell.
    const QModelIndex current = currentIndex();
    // Every other arrival of focus goes through the base handler above.
    setAttribute(Qt::WA_InputMethodEnabled, current.isValid() && (current.flags() & Qt::ItemIsEditable));
    RepaintFocusedParts();
}

void SheetView::focusOutEvent(QFocusEvent* event) {
    QWidget* next = QApplication::focusWidget();
    // Focus that moves into the viewport while editing goes to the cell's editor, so only the
    // focus-dependent parts are repainted.
    if (state() != EditingState || !next || !viewport()->isAncestorOf(next)) {
        QTableView::focusOutEvent(event);
        return;
    }
    RepaintFocusedParts();
}

void SheetView::RepaintFocusedParts() {
    // The frame is the widget's rect minus its contents rect; the cells are repainted in viewport
    // coordinates.
    update(QRegion(rect()).subtracted(QRegion(contentsRect())));
    QRegion cells = visualRegionForSelection(selectionModel()->selection());
    cells += visualRect(currentIndex());
    viewport()->update(cells);
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    // These keys are taken only outside editing, so an open editor gets Enter, Delete, copy and
    // paste itself; other keys start an edit through AnyKeyPressed.
    if (state() != EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            MoveDown();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            ClearSelection();
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            CopySelection();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            Paste();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void SheetView::ClearSelection() {
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) {
        // Locked and already empty cells are skipped; the others get an empty string through
        // setData, as a user entry would.
        if (!sheet_->IsLocked(i.row(), i.column()) && sheet_->Value(i.row(), i.column()).isValid())
            sheet_->setData(i, QString(), Qt::EditRole);
    }
}

void SheetView::CopySelection() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return;
    // The bounding rectangle of the selection; with ContiguousSelection this is the selection
    // itself.
    int top = cells.front().row(), bottom = top, leftmost = cells.front().column(), right = leftmost;
    for (const QModelIndex& i : cells) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        leftmost = std::min(leftmost, i.column());
        right = std::max(right, i.column());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = leftmost; c <= right; ++c)
            fields << sheet_->DisplayText(r, c).remove(u',');
        lines << fields.join(u'\t');
    }
    QApplication::clipboard()->setText(lines.join(u'\n'));
}

void SheetView::Paste() {
    const QModelIndex start = currentIndex();
    if (!start.isValid())
        return;
    // Empty lines are dropped, so a trailing newline adds no row.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    for (int dr = 0; dr < lines.size(); ++dr) {
        const QStringList fields = lines[dr].split(u'\t');
        for (int dc = 0; dc < fields.size(); ++dc) {
            const int r = start.row() + dr;
            const int c = start.column() + dc;
            if (r >= sheet_->rowCount() || c >= sheet_->columnCount() || sheet_->IsLocked(r, c))
                continue;
            // Trimming also removes the \r of CRLF text. For example, "1\t2\r\n3\t4\r\n" pasted at
            // (2,1) fills (2,1), (2,2), (3,1) and (3,2); cells past the sheet's edges and locked
            // cells are skipped, and the other fields are still written.
            sheet_->setData(sheet_->index(r, c), fields[dc].trimmed(), Qt::EditRole);
        }
    }
}

bool SheetView::OverlayMouse(QTableView* overlay, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = overlay->indexAt(mouse->position().toPoint());
    if (overlay != left_) {
        // The caption rows are never edited: a click selects and is announced where it is.
        if (event->type() == QEvent::MouseButtonPress && index.isValid()) {
            setFocus();
            setCurrentIndex(index);
            emit clicked(index);
        }
        // Returning true keeps the overlay from handling any mouse event itself; a release or
        // double-click on these bands does nothing.
        return true;
    }
    // A frozen column may hold lists that are edited: the sheet scrolls back so that the cell is
    // itself in view, and the click goes to it.
    horizontalScrollBar()->setValue(0);
    QMouseEvent forwarded(mouse->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                          mouse->button(), mouse->buttons(), mouse->modifiers());
    QApplication::sendEvent(viewport(), &forwarded);
    return true;
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                       type == QEvent::MouseButtonRelease;
    // Only presses, double-clicks and releases on an overlay's viewport are diverted; everything
    // else goes to the base filter.
    if (mouse) {
        for (QTableView* v : {top_, left_, corner_}) {
            if (watched == v->viewport())
                return OverlayMouse(v, event);
        }
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace dorvo::ui
