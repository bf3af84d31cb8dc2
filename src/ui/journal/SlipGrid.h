#pragma once
// The grid of a slip's lines, as the journal window and the profit-appropriation dialog show
// them: debit account and amount, credit account and amount, description, one row per line below
// the captions, with the running debit and credit totals and their difference underneath.
#include <QWidget>
#include <vector>

#include "journal/Slip.h"

class QLabel;

namespace dorvo::ui {

class SheetModel;
class SheetView;

class SlipGrid : public QWidget {
    Q_OBJECT
  public:
    enum Column { DebitAccount, DebitAmount, CreditAccount, CreditAmount, Memo, ColumnCount };
    enum TotalLine { DebitTotal, CreditTotal, Difference, TotalLineCount };

    explicit SlipGrid(int lines, QWidget* parent = nullptr);

    SheetModel* Model() const { return model_; }
    SheetView* View() const { return view_; }
    int LineCount() const { return lines_; }
    // The sheet row of a line (from 0), and back (-1 on the captions).
    static int RowOf(int line) { return line + 1; }
    static int LineOf(int row) { return row - 1; }
    static bool IsAccountColumn(int column) { return column == DebitAccount || column == CreditAccount; }
    static bool IsAmountColumn(int column) { return column == DebitAmount || column == CreditAmount; }
    static Side SideOf(int column) { return column <= DebitAmount ? Side::Debit : Side::Credit; }

    // Shows the lines (the rows beyond them empty) as the program writes them: no rule runs.
    void Show(const std::vector<SlipLine>& lines);
    // Accounts, amounts and description of a line as the grid holds them.
    SlipLine Line(int line) const;
    // Every line up to the last one that holds anything.
    std::vector<SlipLine> Lines() const;
    // Locked and shaded (an approved slip), or open to typing.
    void SetLocked(bool locked);
    bool IsLocked() const { return locked_; }
    // The totals and their difference as shown ("###,###,##0").
    QString TotalText(TotalLine line) const;
    void ShowTotals();

  signals:
    // The user entered a value in a cell of a line.
    void LineEdited(int line, int column);

  private:
    int lines_;
    bool locked_ = false;
    SheetModel* model_;
    SheetView* view_;
    QLabel* totals_[TotalLineCount];
};

}  // namespace dorvo::ui
