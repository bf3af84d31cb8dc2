#pragma once
// Laying a statement out on a sheet: the caption row ("勘定科目" and the period captions, oldest
// period first), the label column, typed and computed amount cells; and showing the record's
// period rows in it.
#include <QObject>
#include <vector>

#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "accounts/SheetLines.h"

namespace dorvo::ui {

// Period slot k (1 = 基準決算) sits in column 1 + periods − k: the oldest first, the base last.
inline int ColumnOfSlot(int periods, int slot) {
    return 1 + periods - slot;
}
inline int SlotOfColumn(int periods, int column) {
    return periods + 1 - column;
}

// Row heights and column widths of the statement sheets (label column and period columns).
SheetLayout StatementLayout(int lines, int periods);

template <class Row>
SheetModel* MakeStatementModel(const std::vector<StatementLine<Row>>& lines, int periods, CaptionStyle style,
                               QObject* parent) {
    auto* m = new SheetModel(static_cast<int>(lines.size()) + 1, periods + 1, parent);
    m->SetCell(0, 0, CaptionCell());
    m->SetValue(0, 0, QStringLiteral("勘定科目"));
    for (int k = 1; k <= periods; ++k) {
        m->SetCell(0, ColumnOfSlot(periods, k), CaptionCell());
        m->SetValue(0, ColumnOfSlot(periods, k), QString::fromStdString(PeriodCaption(style, k)));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        m->SetCell(row, 0, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        m->SetValue(row, 0, QString::fromUtf8(lines[i].label));
        for (int c = 1; c <= periods; ++c) {
            switch (lines[i].kind) {
                case LineKind::Input:
                    m->SetCell(row, c, AmountCell());
                    break;
                case LineKind::Total:
                    m->SetCell(row, c, AmountCell(true));
                    break;
                case LineKind::Heading:
                case LineKind::Blank:
                    m->SetCell(row, c, CaptionCell());
                    break;
            }
        }
    }
    return m;
}

// Writes every amount of the period rows (slot 1 first) into the sheet.
template <class Row>
void ShowStatement(SheetModel& m, const std::vector<StatementLine<Row>>& lines, const std::vector<Row>& rows,
                   int periods) {
    for (int k = 1; k <= periods && k <= static_cast<int>(rows.size()); ++k) {
        const Row& r = rows[static_cast<std::size_t>(k - 1)];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].field)
                m.SetValue(static_cast<int>(i) + 1, ColumnOfSlot(periods, k), r.*(lines[i].field));
        }
    }
}

}  // namespace dorvo::ui
