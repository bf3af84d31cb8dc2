#pragma once
// The editors of a data-entry sheet: number cells take only the keys of a number (digits, "-",
// "." and ",") with the input method off; list cells offer their texts and take a typed one.
#include <QStyledItemDelegate>

namespace dorvo::ui {

class SheetDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace dorvo::ui
