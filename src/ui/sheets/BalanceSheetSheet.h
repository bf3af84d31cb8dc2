#pragma once
// The 貸借対照表 tab's two grids (assets; liabilities and equity) over the record's balance-sheet
// periods: what is typed goes into the record at once and the totals follow from the statutory
// rules. Allowances and own shares are entered as zero or below; a positive amount is kept but
// warned about. 当期未処分利益 follows the income statement and is never typed here.
#include <QObject>
#include <vector>

#include "base/Notice.h"
#include "storage/Records.h"
#include "ui/grid/SheetModel.h"

namespace dorvo::ui {

class BalanceSheetSheet : public QObject {
    Q_OBJECT
  public:
    explicit BalanceSheetSheet(QObject* parent = nullptr);

    SheetModel* Assets() const { return assets_; }
    SheetModel* Liabilities() const { return liabilities_; }
    int Slots() const { return slots_; }

    void Show(std::vector<BalanceSheetRow>& rows);
    // 当期未処分利益 of slot `slot` as the income statement gives it.
    void TakeUnappropriatedProfit(int slot, double amount);
    // Shows the rows again after they were changed outside the grids.
    void ShowAmounts();
    // Marks the caption cells of a period: the period caption, or the text given (in red).
    void MarkPeriod(int slot, const QString& unbalancedCaption);

  signals:
    void Edited();
    void Warning(const Notice& notice);
    void EntryRefused(const QString& reason);

  private:
    void OnCellChanged(SheetModel* model, int row, int column);
    void Recompute();

    SheetModel* assets_ = nullptr;
    SheetModel* liabilities_ = nullptr;
    std::vector<BalanceSheetRow>* rows_ = nullptr;
    int slots_ = 0;
};

}  // namespace dorvo::ui
