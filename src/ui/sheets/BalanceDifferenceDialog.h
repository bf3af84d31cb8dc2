#pragma once
// The question before a balance sheet's rounding difference is booked (貸借対照表の 借方/貸方
// 端数の調整): the period, its two totals, the difference and where it would go.
#include <QDialog>

#include "accounts/BalanceCheck.h"

namespace dorvo::ui {

class BalanceDifferenceDialog : public QDialog {
    Q_OBJECT
  public:
    // `row` does not balance. はい accepts, いいえ or closing rejects.
    BalanceDifferenceDialog(const BalanceSheetRow& row, BalancePeriod period, QWidget* parent = nullptr);
};

}  // namespace dorvo::ui
