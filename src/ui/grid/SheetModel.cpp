/*
 * Builds the cell descriptions the sheets use and implements the sheet model on them. Cells sit in
 * one row-major vector of slots, each pairing a SheetCell with its value. Views read value,
 * formatted text, colours, alignment and font through data. Edits come through setData, which
 * refuses locked cells, checks number and list cells, then stores the value and emits dataChanged
 * and CellChanged. SetValue and the other code setters skip those checks and emit only
 * dataChanged.
 */
#include "ui/grid/SheetModel.h"

#include <QApplication>
#include <QPalette>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"

namespace dorvo::ui {

namespace {

constexpr double kAmountLimit = 999999999;
constexpr double kCountLimit = 9999;

// Limits appear grouped in the refusal messages, e.g. 9999 as "9,999".
QString LimitText(double limit) {
    return QString::fromStdString(FormatMask(limit, "###,###,##0"));
}

}  // namespace

QString TooLargeText(double limit) {
    return LimitText(limit) + QStringLiteral(" 以下の値を入力して下さい。");
}

QString TooSmallText(double limit) {
    return LimitText(limit) + QStringLiteral(" 以上の値を入力して下さい。");
}

QFont CaptionFont() {
    return QFont(QStringLiteral("IPAPGothic"), 10);
}

// Number cells default to no decimals and to grouping, so an amount is a grouped whole number
// between −999,999,999 and 999,999,999.
SheetCell AmountCell(bool locked) {
    SheetCell c;
    c.kind = CellKind::Number;
    c.min = -kAmountLimit;
    c.max = kAmountLimit;
    c.locked = locked;
    return c;
}

SheetCell UnsignedAmountCell() {
    SheetCell c = AmountCell();
    c.min = 0;
    return c;
}

// Built from AmountCell to keep its other settings; only the limits change, to 0 through 9,999.
SheetCell CountCell(bool locked) {
    SheetCell c = AmountCell(locked);
    c.min = 0;
    c.max = kCountLimit;
    return c;
}

SheetCell CaptionCell(Qt::Alignment alignment) {
    SheetCell c;
    c.kind = CellKind::Caption;
    c.locked = true;
    c.alignment = alignment;
    return c;
}

// A Text cell that is locked: it shows a value but never takes an edit.
SheetCell LabelCell() {
    SheetCell c;
    c.locked = true;
    return c;
}

SheetCell FigureCell(int decimals) {
    SheetCell c = AmountCell(true);
    c.decimals = decimals;
    // An explicit background outranks the light green that Background gives locked cells.
    c.back = kEditableBack;
    return c;
}

SheetCell FigureTextCell() {
    SheetCell c = LabelCell();
    c.back = kEditableBack;
    c.alignment = Qt::AlignVCenter | Qt::AlignRight;
    return c;
}

SheetCell ListCell(const QStringList& items, std::optional<QString> fallback) {
    SheetCell c;
    c.kind = CellKind::List;
    c.items = items;
    c.fallback = std::move(fallback);
    c.alignment = Qt::AlignCenter;
    return c;
}

SheetCell OpenListCell(const QStringList& items) {
    // Without a fallback, AcceptListItem reaches the anyText case and keeps the typed text.
    SheetCell c = ListCell(items);
    c.anyText = true;
    c.alignment = Qt::AlignVCenter | Qt::AlignLeft;
    return c;
}

// One slot per cell; every value starts invalid, which shows as an empty cell.
SheetModel::SheetModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(rows),
      columns_(columns),
      slots_(static_cast<std::size_t>(rows * columns)) {}

int SheetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int SheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

SheetModel::Slot& SheetModel::At(int row, int column) {
    // Row-major index: with 3 columns, cell (2, 1) is slot 7; at() throws std::out_of_range past
    // the last slot.
    return slots_.at(static_cast<std::size_t>(row * columns_ + column));
}
const SheetModel::Slot& SheetModel::At(int row, int column) const {
    return slots_.at(static_cast<std::size_t>(row * columns_ + column));
}

void SheetModel::Refresh(int row, int column) {
    emit dataChanged(index(row, column), index(row, column));
}

void SheetModel::SetCell(int row, int column, const SheetCell& spec) {
    At(row, column).spec = spec;
    Refresh(row, column);
}

const SheetCell& SheetModel::Cell(int row, int column) const {
    return At(row, column).spec;
}

void SheetModel::SetLocked(int row, int column, bool locked) {
    At(row, column).spec.locked = locked;
    Refresh(row, column);
}

void SheetModel::SetFore(int row, int column, std::optional<QColor> fore) {
    At(row, column).spec.fore = fore;
    Refresh(row, column);
}

QVariant SheetModel::Value(int row, int column) const {
    return At(row, column).value;
}

double SheetModel::Number(int row, int column) const {
    const QVariant& v = At(row, column).value;
    return v.isValid() ? v.toDouble() : 0.0;
}

void SheetModel::SetValue(int row, int column, const QVariant& value) {
    At(row, column).value = value;
    Refresh(row, column);
}

void SheetModel::SetHighlightRow(int row, int fromColumn) {
    const int previous = highlightRow_;
    highlightRow_ = row;
    highlightFrom_ = fromColumn;
    // Both the old and the new row are repainted so the old highlight goes away; a row of -1 or
    // beyond rows_ is skipped.
    for (int r : {previous, row}) {
        if (r >= 0 && r < rows_)
            emit dataChanged(index(r, 0), index(r, columns_ - 1));
    }
}

QString SheetModel::DisplayText(int row, int column) const {
    const Slot& s = At(row, column);
    // A cell with no value shows nothing, even a number cell, rather than 0.
    if (!s.value.isValid())
        return {};
    if (s.spec.kind != CellKind::Number)
        return s.value.toString();
    // A grouped number cell with 2 decimals uses "###,###,##0.00"; one without grouping or
    // decimals uses "#0".
    std::string mask = s.spec.grouping ? "###,###,##0" : "#0";
    if (s.spec.decimals > 0)
        mask += "." + std::string(static_cast<std::size_t>(s.spec.decimals), '0');
    return QString::fromStdString(FormatMask(s.value.toDouble(), mask));
}

QVariant SheetModel::Background(int row, int column) const {
    const SheetCell& c = At(row, column).spec;
    // The order decides which colour wins: explicit, caption, locked, highlight, white. A locked
    // cell inside the highlighted row therefore stays light green.
    if (c.back)
        return *c.back;
    if (c.kind == CellKind::Caption)
        return QApplication::palette().color(QPalette::Button);
    if (c.locked)
        return kLockedBack;
    if (row == highlightRow_ && column >= highlightFrom_)
        return kHighlightBack;
    return kEditableBack;
}

QVariant SheetModel::Foreground(int row, int column) const {
    const Slot& s = At(row, column);
    if (s.spec.fore)
        return *s.spec.fore;
    // Negative numbers turn red unless the cell sets its own foreground.
    if (s.spec.kind == CellKind::Number && s.value.isValid() && s.value.toDouble() < 0)
        return QColor(Qt::red);
    return QColor(Qt::black);
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Slot& s = At(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return DisplayText(index.row(), index.column());
        case Qt::EditRole:
            // The raw stored value, a double for numbers, which SheetDelegate reads to fill its
            // editor.
            return s.value;
        case Qt::TextAlignmentRole:
            // Number cells are always right-aligned, whatever their alignment field says.
            return s.spec.kind == CellKind::Number ? QVariant(int(Qt::AlignVCenter | Qt::AlignRight))
                                                   : QVariant(int(s.spec.alignment));
        case Qt::BackgroundRole:
            return Background(index.row(), index.column());
        case Qt::FontRole:
            // An invalid QVariant leaves non-caption cells in the view's font.
            return s.spec.kind == CellKind::Caption ? QVariant(CaptionFont()) : QVariant();
        case Qt::ForegroundRole:
            return Foreground(index.row(), index.column());
        default:
            return {};
    }
}

bool SheetModel::AcceptNumber(const QModelIndex& index, const QVariant& value, QVariant& stored) {
    const SheetCell& spec = At(index.row(), index.column()).spec;
    // Digits typed in full width through the input method count as the digits they are.
    const QString text = value.toString().normalized(QString::NormalizationForm_KC).trimmed();
    // Clearing a number cell is accepted and leaves it without a value, which Number reads as 0.
    if (text.isEmpty()) {
        stored = QVariant();
        return true;
    }
    const auto number = ParsePlainNumber(text.toStdString());
    if (!number) {
        emit EntryRefused(index.row(), index.column(), QStringLiteral("数値を入力して下さい。"));
        return false;
    }
    // The cell keeps what it shows: an amount without decimals is a whole number.
    const double kept = RoundHalfAwayFromZero(*number, spec.decimals);
    // The limits are compared with the rounded value, so they hold for what the cell will store
    // rather than for the typed text.
    if (spec.max && kept > *spec.max) {
        emit EntryRefused(index.row(), index.column(), TooLargeText(*spec.max));
        return false;
    }
    if (spec.min && kept < *spec.min) {
        emit EntryRefused(index.row(), index.column(), TooSmallText(*spec.min));
        return false;
    }
    stored = kept;
    return true;
}

bool SheetModel::AcceptListItem(const QModelIndex& index, const QVariant& value, QVariant& stored) {
    const SheetCell& spec = At(index.row(), index.column()).spec;
    const QString typed = value.toString().trimmed();
    for (const QString& item : spec.items) {
        if (item.trimmed() == typed) {
            // The list's own item is stored, so a typed text with extra blanks stores the item as
            // listed.
            stored = item;
            return true;
        }
    }
    // The fallback is checked before the empty case, so clearing a cell that has a fallback stores
    // the fallback, not nothing.
    if (spec.fallback) {
        stored = *spec.fallback;
        return true;
    }
    // Open lists keep the trimmed typed text.
    if (spec.anyText && !typed.isEmpty()) {
        stored = typed;
        return true;
    }
    if (typed.isEmpty()) {
        stored = QVariant();
        return true;
    }
    emit EntryRefused(index.row(), index.column(), QStringLiteral("一覧の中から選択して下さい。"));
    return false;
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    Slot& s = At(index.row(), index.column());
    // A locked cell is refused without a message.
    if (s.spec.locked)
        return false;
    // Text cells store the value as given.
    QVariant stored = value;
    if (s.spec.kind == CellKind::Number && !AcceptNumber(index, value, stored))
        return false;
    if (s.spec.kind == CellKind::List && !AcceptListItem(index, value, stored))
        return false;
    s.value = stored;
    // dataChanged repaints first; CellChanged then tells listeners the accepted value is in place.
    emit dataChanged(index, index);
    emit CellChanged(index.row(), index.column());
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Locked cells stay selectable but not editable, so views open no editor on them.
    if (!At(index.row(), index.column()).spec.locked)
        f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace dorvo::ui
