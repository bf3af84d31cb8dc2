#pragma once
// The 完工高 tab's grid over the record's work-type periods: permit (許可) and application (申請) of
// the base period, and the completed amount of every work type and period, oldest period first,
// with their total. On real data a work type not applied for is locked; a parent work type passes
// its permit and application on to its sub-type. Amounts are never below zero, and a typed mark
// that is none of its list's is refused.
#include <QObject>
#include <vector>

#include "storage/Records.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

class CompletedWorksSheet : public QObject {
    Q_OBJECT
  public:
    static constexpr int kPermitColumn = 2;
    static constexpr int kAppliedColumn = 3;
    static constexpr int kFirstAmountColumn = 4;
    static constexpr int kTotalRow = kWorkTypeCount + 1;

    explicit CompletedWorksSheet(QObject* parent = nullptr);

    SheetModel* Model() const { return model_; }
    static SheetLayout Layout(int periods);

    // Lays the grid out for the periods and shows them; on a simulation the application column
    // does not lock amounts.
    void Show(std::vector<WorkTypeRow>& works, bool simulation);
    // The total of every period slot, base period first.
    std::vector<double> Totals() const;
    // The sheet row of a work type, and back (-1 outside the work-type rows).
    static int RowOf(int workType) { return workType + 1; }
    static int WorkTypeOf(int row) { return row >= 1 && row <= kWorkTypeCount ? row - 1 : -1; }
    int ColumnOfSlot(int slot) const { return kFirstAmountColumn + slots_ - slot; }
    // Highlights a work type's row when its amounts are open.
    void Highlight(int row);

  signals:
    void Edited();
    // The total of the base period changed.
    void TotalsChanged();
    void EntryRefused(const QString& reason);

  private:
    void OnCellChanged(int row, int column);
    void SetPermit(int workType, const QString& text);
    void SetApplied(int workType, const QString& text);
    void LockAmounts(int workType);
    void ShowTotals();

    SheetModel* model_ = nullptr;
    std::vector<WorkTypeRow>* works_ = nullptr;
    int slots_ = 0;
    bool simulation_ = false;
};

}  // namespace dorvo::ui
