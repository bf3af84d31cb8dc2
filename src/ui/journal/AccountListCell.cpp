/*
 * Builds the item lists of the journal grids' account cells, and an editor that shows separator
 * entries as combo-box separators instead of as items that can be chosen.
 */
#include "ui/journal/AccountListCell.h"

#include <QComboBox>

#include "journal/AccountRules.h"
#include "ui/journal/JournalTexts.h"
#include "ui/grid/SheetModel.h"

namespace dorvo::ui {

bool IsSeparator(const QString& item) {
    return item == QString::fromUtf8(journal::kSeparator);
}

QStringList AccountItems(const std::vector<const std::vector<std::string>*>& lists) {
    QStringList items;
    for (const auto* list : lists) {
        // A separator goes in only between two non-empty lists and never doubles one: lists {A, B}
        // and {C} give A, B, separator, C, while a list that starts with the separator adds none.
        if (!items.isEmpty() && !list->empty() && !IsSeparator(items.back()) &&
            !IsSeparator(QString::fromStdString(list->front())))
            items << QString::fromUtf8(journal::kSeparator);
        for (const std::string& label : *list)
            items << QString::fromStdString(label);
    }
    return items;
}

QStringList SlipAccountItems() {
    return AccountItems({&IncomeStatementAccounts(), &BalanceSheetAccounts(), &AppropriationAccounts()});
}

SheetCell AccountCell(const QStringList& items) {
    SheetCell c = ListCell(items);
    c.alignment = Qt::AlignVCenter | Qt::AlignLeft;
    return c;
}

QWidget* AccountDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    const auto* model = qobject_cast<const SheetModel*>(index.model());
    // Cells of other kinds, or a model that is not a SheetModel, keep the base editor.
    if (!model || model->Cell(index.row(), index.column()).kind != CellKind::List)
        return SheetDelegate::createEditor(parent, option, index);
    // Account labels are typed as text (the input method on), unlike the marks of other lists.
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // NoInsert keeps a typed label from being added to the item list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(24);
    for (const QString& item : model->Cell(index.row(), index.column()).items) {
        if (IsSeparator(item))
            box->insertSeparator(box->count());
        else
            box->addItem(item);
    }
    return box;
}

}  // namespace dorvo::ui
