#pragma once
// The account drop-downs of the journal grids: the account lists of the slip rules one after the
// other, their "----------" separators shown as lines that cannot be chosen.
#include <QStringList>
#include <string>
#include <vector>

#include "ui/grid/SheetCell.h"
#include "ui/grid/SheetDelegate.h"

namespace dorvo::ui {

// The lists joined, a separator between two lists unless one of them already has it there.
QStringList AccountItems(const std::vector<const std::vector<std::string>*>& lists);
// The lists of a slip line: income statement, balance sheet, appropriation.
QStringList SlipAccountItems();

// A list cell of accounts; a label that is none of them is refused.
SheetCell AccountCell(const QStringList& items);

bool IsSeparator(const QString& item);

// The editors of the sheet, the separators of an account list drawn as lines.
class AccountDelegate : public SheetDelegate {
    Q_OBJECT
  public:
    using SheetDelegate::SheetDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

}  // namespace dorvo::ui
