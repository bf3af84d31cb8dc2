#pragma once
// The 現行基準 tab's grid: per work type the prime-contract completed works (元請完成工事高) of
// the base period and the two before it, and the technical staff in the six value classes of the
// current review scheme. Only the work types applied for on the completed-works sheet take
// figures; the others are locked.
#include <QObject>
#include <vector>

#include "storage/CurrentSchemeRow.h"
#include "storage/Records.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

class CurrentWorksSheet : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCaptionRows = 2;
    static constexpr int kAppliedColumn = 2;
    static constexpr int kFirstPrimeColumn = 3;   // 当期, 前期, 前々期
    static constexpr int kFirstStaffColumn = 6;   // the six value classes
    static constexpr int kColumns = kFirstStaffColumn + 6;
    static constexpr int kWorkTypes = kWorkTypeCount - 1;  // その他 has no staff

    explicit CurrentWorksSheet(QObject* parent = nullptr);

    SheetModel* Model() const { return model_; }
    static SheetLayout Layout();
    static int RowOf(int workType) { return workType + kCaptionRows; }

    // Shows `row`'s figures; `works` tells which work types are applied for.
    void Show(CurrentSchemeRow& row, const std::vector<WorkTypeRow>& works);
    // Takes the applications of the completed-works sheet over (locks the others).
    void RefreshApplications();

  signals:
    void Edited();
    void EntryRefused(const QString& reason);

  private:
    void OnCellChanged(int row, int column);

    SheetModel* model_ = nullptr;
    CurrentSchemeRow* row_ = nullptr;
    const std::vector<WorkTypeRow>* works_ = nullptr;
};

}  // namespace dorvo::ui
