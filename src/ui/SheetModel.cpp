/*
 * Serves a fixed-size grid to Qt views, each cell holding a SheetCell specification and a QVariant
 * value in one slot. Display text, alignment and colours are derived from the specification on
 * each data call. Edits through setData are checked against the cell's kind, lock and limits
 * before they are stored. SetCell replaces only the specification, so a value already entered
 * stays.
 */
#include "ui/SheetModel.h"

#include "base/LenientNumber.h"
#include "base/NumberMask.h"

namespace dorvo::ui {

SheetModel::SheetModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns), slots_(static_cast<std::size_t>(rows * columns)) {}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

SheetModel::Slot& SheetModel::At(int row, int column) {
    // Slots are row-major: with 3 columns, cell (1, 2) is slot 5; at() throws for a slot outside
    // the grid.
    return slots_.at(static_cast<std::size_t>(row * columns_ + column));
}
const SheetModel::Slot& SheetModel::At(int row, int column) const {
    return slots_.at(static_cast<std::size_t>(row * columns_ + column));
}

void SheetModel::SetCell(int row, int column, const SheetCell& spec) {
    At(row, column).spec = spec;
    emit dataChanged(index(row, column), index(row, column));
}

const SheetCell& SheetModel::Cell(int row, int column) const { return At(row, column).spec; }

QVariant SheetModel::Value(int row, int column) const { return At(row, column).value; }

QString SheetModel::DisplayText(int row, int column) const {
    const Slot& s = At(row, column);
    if (!s.value.isValid()) return {};
    if (s.spec.kind != CellKind::Number) return s.value.toString();
    std::string mask = s.spec.grouping ? "###,###,##0" : "#0";
    // Two decimals with grouping give "###,###,##0.00"; one decimal without grouping gives "#0.0".
    if (s.spec.decimals > 0) mask += "." + std::string(static_cast<std::size_t>(s.spec.decimals), '0');
    return QString::fromStdString(FormatMask(s.value.toDouble(), mask));
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Slot& s = At(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole: return DisplayText(index.row(), index.column());
        case Qt::EditRole: return s.value;
        case Qt::TextAlignmentRole:
            // Numbers are always right-aligned; the spec's alignment applies only to text and list
            // cells.
            return s.spec.kind == CellKind::Number ? QVariant(int(Qt::AlignVCenter | Qt::AlignRight))
                                                   : QVariant(int(s.spec.alignment));
        case Qt::BackgroundRole: return s.spec.back ? QVariant(*s.spec.back) : QVariant();
        case Qt::ForegroundRole: return s.spec.fore ? QVariant(*s.spec.fore) : QVariant();
        default: return {};
    }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    Slot& s = At(index.row(), index.column());
    if (s.spec.locked) return false;
    QVariant stored = value;
    if (s.spec.kind == CellKind::Number) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            // Empty text clears the cell to an invalid QVariant, which displays as nothing.
            stored = QVariant();
        } else {
            const auto number = ParsePlainNumber(text.toStdString());
            // A text that is no number, or that lies outside the inclusive limits, is refused and
            // the old value stays.
            if (!number) return false;
            if ((s.spec.min && *number < *s.spec.min) || (s.spec.max && *number > *s.spec.max)) return false;
            stored = *number;
        }
    } else if (s.spec.kind == CellKind::List) {
        // An empty string is accepted and stored as given, clearing the choice; anything else must
        // be one of the items.
        if (!value.toString().isEmpty() && !s.spec.items.contains(value.toString())) return false;
    }
    s.value = stored;
    emit dataChanged(index, index);
    emit CellChanged(index.row(), index.column());
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Locked cells stay selectable; setData also refuses them, so a programmatic edit cannot
    // change them either.
    if (!At(index.row(), index.column()).spec.locked) f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace dorvo::ui
