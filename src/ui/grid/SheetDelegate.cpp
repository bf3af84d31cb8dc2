#include "ui/grid/SheetDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "ui/grid/NumberKeys.h"
#include "ui/grid/SheetModel.h"

namespace dorvo::ui {

namespace {

const SheetCell* SpecOf(const QModelIndex& index) {
    const auto* model = qobject_cast<const SheetModel*>(index.model());
    return model ? &model->Cell(index.row(), index.column()) : nullptr;
}

// A number as it is typed: plain digits, no grouping, no trailing ".0".
QString PlainNumber(const QVariant& value) {
    if (!value.isValid())
        return {};
    return QString::number(value.toDouble(), 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

}  // namespace

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    const SheetCell* spec = SpecOf(index);
    if (spec && spec->kind == CellKind::List) {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(spec->items);
        box->setInsertPolicy(QComboBox::NoInsert);
        // A list of marks takes the keys of a number cell; a list of labels takes any text.
        if (!spec->anyText)
            NumberKeys::Install(box->lineEdit(), false, false);
        return box;
    }
    // A plain line editor for numbers too: the typed text is checked by the sheet, not by a spin box.
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    if (spec && spec->kind == CellKind::Number) {
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        NumberKeys::Install(line, true, false);
    }
    return line;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const SheetCell* spec = SpecOf(index);
    const QVariant value = index.data(Qt::EditRole);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // However the cell was entered, what is typed replaces the mark, as in a spreadsheet.
        box->setCurrentText(value.toString());
        box->lineEdit()->selectAll();
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(spec && spec->kind == CellKind::Number ? PlainNumber(value) : value.toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentText().trimmed() != index.data(Qt::EditRole).toString().trimmed())
            model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // An unchanged text is no entry: nothing runs, nothing is marked as changed.
        if (line->isModified())
            model->setData(index, line->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace dorvo::ui
