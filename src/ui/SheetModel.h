#pragma once
// The grid of a data-entry sheet: a table of typed cells. Number cells take only numbers within
// their limits; locked cells take nothing. Values are kept as typed (double for numbers).
#include <QAbstractTableModel>
#include <QVariant>
#include <vector>

#include "ui/SheetCell.h"

namespace dorvo::ui {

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
    // The stored value (a double for number cells) and the text the sheet shows.
    QVariant Value(int row, int column) const;
    QString DisplayText(int row, int column) const;

signals:
    // A value was changed by the user or by code, after it passed the cell's rules.
    void CellChanged(int row, int column);

private:
    struct Slot {
        SheetCell spec;
        QVariant value;
    };
    Slot& At(int row, int column);
    const Slot& At(int row, int column) const;
    int rows_;
    int columns_;
    std::vector<Slot> slots_;
};

}  // namespace dorvo::ui
