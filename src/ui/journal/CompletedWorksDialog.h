#pragma once
// The completed-works dialog (建設工事の種類別完成工事高): a slip line on 完成工事高... changes the
// completed works, and this dialog spreads that change J over the work types of the base period,
// by hand (for the types applied for) or automatically in proportion to their amounts. OK takes
// the chosen column only when its total equals J; the journal window keeps it with the line and
// resets the line's amount when the dialog is cancelled.
#include <QDialog>
#include <optional>

#include "base/Prompter.h"
#include "journal/WorksDistribution.h"
#include "storage/Records.h"

class QRadioButton;
class QPushButton;

namespace dorvo::ui {

class SheetModel;
class SheetView;

class CompletedWorksDialog : public QDialog {
    Q_OBJECT
  public:
    enum Column {
        Code,
        Name,
        Applied,
        Current,
        ManualChange,
        ManualResult,
        AutoChange,
        AutoResult,
        ColumnCount
    };
    // Rows 1 to 32 are the work types (その他 last), row 33 the total.
    static constexpr int kTotalRow = kWorkTypeCount + 1;
    static int RowOf(int workType) { return workType + 1; }

    // `base` is the base period's completed-works section; `journalAmount` the posted change
    // (negative for a debit to 完成工事高...).
    CompletedWorksDialog(const WorkTypeRow& base, double journalAmount, Prompter& prompter,
                         QWidget* parent = nullptr);

    SheetModel* Grid() const { return grid_; }
    SheetView* GridView() const { return view_; }
    QRadioButton* ManualChoice() const { return manual_; }
    QRadioButton* AutomaticChoice() const { return automatic_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // The change per work type of the column taken by OK; nothing while the dialog is open or
    // after it was cancelled.
    const std::optional<WorkTypeAmounts>& Changes() const { return changes_; }

    // (&O)OK with its checks and questions.
    void accept() override;

  private:
    void Fill(const WorkTypeRow& base);
    void ShowResults();
    WorkTypeAmounts ColumnAmounts(int column) const;

    double journal_;
    Prompter& prompter_;
    SheetModel* grid_;
    SheetView* view_;
    QRadioButton* manual_;
    QRadioButton* automatic_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::optional<WorkTypeAmounts> changes_;
};

}  // namespace dorvo::ui
