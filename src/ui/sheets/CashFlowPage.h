#pragma once
// The キャッシュ・フロー tab: the simple cash-flow statement of the dataset's own column (the
// simulation result for a simulation, else the base period) from the record's base and previous
// periods, and its written diagnosis beside it. The status line shows the difference between the
// statement's closing cash and the balance sheet's; after a click on a line it shows that line's
// definition for a while instead.
#include <QWidget>

#include "accounts/CashFlowStatement.h"
#include "dataset/PeriodRecord.h"

class QLabel;
class QPlainTextEdit;

namespace dorvo::ui {

class SheetModel;
class SheetView;

class CashFlowPage : public QWidget {
    Q_OBJECT
  public:
    enum Column { CaptionColumn, AmountColumn, ColumnCount };
    // Ticks of the balance watch a clicked line's definition stays in the status line.
    static constexpr int kDefinitionTicks = 10;

    explicit CashFlowPage(QWidget* parent = nullptr);

    // Computes the column of the dataset shown from the record as it stands.
    void Show(const PeriodRecord& record, bool simulation);
    const CashFlowStatement& Statement() const { return statement_; }
    CashFlowColumn ShownColumn() const { return column_; }

    // The status line at one tick of the balance watch: the definition of the line clicked last
    // while its ticks last, otherwise "C/F 差異　= " and the difference.
    QString NextStatus();

    SheetModel* Grid() const { return grid_; }
    SheetView* View() const { return view_; }
    QPlainTextEdit* Comment() const { return comment_; }
    // The grid row of line `line` (0 to 34).
    static int RowOfLine(int line) { return line + 1; }

  private:
    void OnClicked(int row);

    SheetModel* grid_;
    SheetView* view_;
    QLabel* heading_;
    QPlainTextEdit* comment_;
    CashFlowStatement statement_{};
    CashFlowColumn column_ = CashFlowColumn::Base;
    QString definition_;
    int definitionTicks_ = 0;
};

}  // namespace dorvo::ui
