#pragma once
// The 分析決算書 tab: the analytic statements of the previous period and of the base period side by
// side, each line with its amount and its share. The left grid holds the income-statement lines
// (shares of revenue, of cost or of sales), the right grid the balance-sheet lines (shares of the
// balance-sheet total). Computed afresh from the record each time the tab is entered.
#include <QWidget>

#include "accounts/AnalyticStatement.h"
#include "dataset/PeriodRecord.h"

namespace dorvo::ui {

class SheetModel;
class SheetView;

class AnalyticPage : public QWidget {
    Q_OBJECT
  public:
    enum Column { CaptionColumn, PreviousAmount, PreviousPercent, BaseAmount, BasePercent, ColumnCount };
    // Two caption rows (the periods, then 金　額 and 構成比) above the lines.
    static constexpr int kHeadRows = 2;
    // The left grid holds the income-statement lines, the right one the balance-sheet lines.
    static constexpr int kIncomeLines = kAnalyticIncomeRows;
    static constexpr int kBalanceLines = kAnalyticRows - kAnalyticIncomeRows;

    explicit AnalyticPage(QWidget* parent = nullptr);

    // The statements of slot 2 (previous) and slot 1 (base) as the record holds them.
    void Show(const PeriodRecord& record);

    SheetModel* IncomeGrid() const { return income_; }
    SheetModel* BalanceGrid() const { return balance_; }
    SheetView* IncomeView() const { return incomeView_; }
    SheetView* BalanceView() const { return balanceView_; }

  private:
    SheetModel* income_;
    SheetModel* balance_;
    SheetView* incomeView_;
    SheetView* balanceView_;
};

}  // namespace dorvo::ui
