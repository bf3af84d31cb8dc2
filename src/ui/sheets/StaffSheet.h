#pragma once
// The 技術職員 tab's grid: first-grade, second-grade and other technical staff per work type for
// the review date and the period before. Only the work types applied for on the completed-works
// sheet take counts; a parent work type's counts are copied to its sub-type.
#include <QObject>
#include <vector>

#include "storage/Records.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

class StaffSheet : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCaptionRows = 2;
    static constexpr int kAppliedColumn = 2;
    static constexpr int kFirstCountColumn = 3;
    static constexpr int kWorkTypes = kWorkTypeCount - 1;  // その他 has no staff line

    explicit StaffSheet(QObject* parent = nullptr);

    SheetModel* Model() const { return model_; }
    static SheetLayout Layout(int periods);

    // Shows the staff of the first `periods` work-type periods.
    void Show(std::vector<WorkTypeRow>& works, int periods);
    // Takes the applications of the completed-works sheet over: "申請" and open counts for the
    // work types applied for, locked counts for the others.
    void RefreshApplications();
    static int RowOf(int workType) { return workType + kCaptionRows; }
    static int WorkTypeOf(int row) {
        return row >= kCaptionRows && row < kCaptionRows + kWorkTypes ? row - kCaptionRows : -1;
    }
    // Column of grade g (0 first grade, 1 second grade, 2 other) of slot k (1 = review date).
    int ColumnOf(int slot, int grade) const { return kFirstCountColumn + 3 * (slots_ - slot) + grade; }
    void Highlight(int row);

  signals:
    void Edited();
    void EntryRefused(const QString& reason);

  private:
    void OnCellChanged(int row, int column);
    std::int16_t& Count(int slot, int workType, int grade);

    SheetModel* model_ = nullptr;
    std::vector<WorkTypeRow>* works_ = nullptr;
    int slots_ = 0;
};

}  // namespace dorvo::ui
