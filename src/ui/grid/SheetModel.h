#pragma once
// The grid of a data-entry sheet: a table of typed cells. Number cells take only numbers within
// their limits (kept at their decimals, as shown); list cells one of their texts; locked cells
// nothing. What the user enters is announced by CellChanged, so that the sheet's rules run; what
// the program writes with SetValue is not, so that filling a sheet fires no rule.
#include <QAbstractTableModel>
#include <QVariant>
#include <vector>

#include "ui/grid/SheetCell.h"

namespace dorvo::ui {

struct CellSpan {
    int row = 0, column = 0, rows = 1, columns = 1;
};

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    SheetModel(int rows, int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetCell(int row, int column, const SheetCell& spec);
    const SheetCell& Cell(int row, int column) const;
    void SetLocked(int row, int column, bool locked);
    void SetFore(int row, int column, std::optional<QColor> fore);
    // The stored value (a double for number cells) and the text the sheet shows.
    QVariant Value(int row, int column) const;
    // A number cell's value; 0 when empty.
    double Number(int row, int column) const;
    QString DisplayText(int row, int column) const;
    // Writes a value as the program does: no limits, no lock, no CellChanged.
    void SetValue(int row, int column, const QVariant& value);

    // Cells spanning several rows or columns (a caption over the columns of a period).
    void AddSpan(const CellSpan& span) { spans_.push_back(span); }
    const std::vector<CellSpan>& Spans() const { return spans_; }

    // The selected work-type row, coloured from `fromColumn` on; -1 for none.
    void SetHighlightRow(int row, int fromColumn);
    int HighlightRow() const { return highlightRow_; }

    bool IsLocked(int row, int column) const { return Cell(row, column).locked; }

  signals:
    // A value was entered by the user, after it passed the cell's rules.
    void CellChanged(int row, int column);
    // An entry was refused; `reason` says why, in the user's words.
    void EntryRefused(int row, int column, const QString& reason);

  private:
    struct Slot {
        SheetCell spec;
        QVariant value;
    };
    Slot& At(int row, int column);
    const Slot& At(int row, int column) const;
    QVariant Background(int row, int column) const;
    QVariant Foreground(int row, int column) const;
    bool AcceptNumber(const QModelIndex& index, const QVariant& value, QVariant& stored);
    bool AcceptListItem(const QModelIndex& index, const QVariant& value, QVariant& stored);
    void Refresh(int row, int column);

    int rows_;
    int columns_;
    std::vector<Slot> slots_;
    std::vector<CellSpan> spans_;
    int highlightRow_ = -1;
    int highlightFrom_ = 0;
};

}  // namespace dorvo::ui
