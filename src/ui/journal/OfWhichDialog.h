#pragma once
// The of-which dialog of a slip line: the part of a parent account's amount that belongs to its
// sub-item (say "（うち土地）" of "有形固定資産"), beside the sub-item's current balance. A part
// below 0 or above the line's amount is refused and kept in the box to be mended; an amount that
// would make the sub-item negative is refused with the system's message and the box shows "0"
// again. Enter presses OK, Escape cancels.
#include <QDialog>
#include <functional>
#include <optional>

#include "base/Notice.h"
#include "base/Prompter.h"

class QDialogButtonBox;
class QLabel;

namespace dorvo::ui {

class NumericBox;

class OfWhichDialog : public QDialog {
    Q_OBJECT
  public:
    using Check = std::function<std::optional<Notice>(double ofWhich)>;

    OfWhichDialog(const QString& parentAccount, double parentAmount, const QString& subItem, double balance,
                  Check check, Prompter& prompter, QWidget* parent = nullptr);

    NumericBox* AmountBox() const { return amount_; }
    QLabel* BalanceLabel() const { return balance_; }
    // The part taken (0 until OK accepted one).
    double Amount() const { return taken_; }

    // OK: the amount checked and, unless refused, taken.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    double parentAmount_;
    Check check_;
    Prompter& prompter_;
    NumericBox* amount_;
    QLabel* balance_;
    double taken_ = 0;
};

}  // namespace dorvo::ui
