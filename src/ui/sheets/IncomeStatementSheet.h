#pragma once
// The 損益計算書 tab's two grids over the record's income-statement periods: what is typed goes into
// the record at once, the totals follow from the statutory rules, and every period after the
// oldest brings forward the previous period's 次期繰越利益.
#include <QObject>
#include <vector>

#include "storage/Records.h"
#include "ui/grid/SheetModel.h"

namespace dorvo::ui {

class IncomeStatementSheet : public QObject {
    Q_OBJECT
  public:
    explicit IncomeStatementSheet(QObject* parent = nullptr);

    SheetModel* Upper() const { return upper_; }
    SheetModel* Lower() const { return lower_; }
    int Slots() const { return slots_; }

    // Lays the grids out for the record's periods and shows them; the rows are edited in place.
    void Show(std::vector<IncomeStatementRow>& rows);
    // With the completed-works linkage the 完成工事高 cells take the completed-works totals and are
    // locked (base period first).
    void LinkCompletedWorks(bool linked, const std::vector<double>& totals);
    // 引当金増減額 of the base period, as the balance sheet gives it.
    void SetProvisionChange(double amount);

  signals:
    void Edited();
    // 当期未処分利益 of period slot `slot` (1 = base) changed.
    void UnappropriatedProfitChanged(int slot, double amount);
    void EntryRefused(const QString& reason);

  private:
    void OnCellChanged(SheetModel* model, int row, int column);
    // Totals and the profit brought forward, oldest period first; reports what moved.
    void Recompute();
    void ShowTotals();

    SheetModel* upper_ = nullptr;
    SheetModel* lower_ = nullptr;
    std::vector<IncomeStatementRow>* rows_ = nullptr;
    int slots_ = 0;
};

}  // namespace dorvo::ui
